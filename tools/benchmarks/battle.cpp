/*
 * Times battle frames and scene loads in a game run by the playtest driver. The benchmarks share
 * one fixture, which writes a team into the prefs, starts the battle and gathers both sides'
 * units. Its frame() refills everyone before the game advances, so the fight goes on for as long
 * as a benchmark needs.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "battle/battle_manager_cntr.h"
#include "data/item.h"
#include "data/keys.h"
#include "playtest/driver.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

// Five princesses against three enemies, none of whom can fall.
class Skirmish {
 public:
  Skirmish() {
    using enum PrincessType;
    driver.run(
        "start Main\nset Day int 1000\nset DungeonType text UNLIMITED\nset DungeonClearCount_UNLIMITED_Max int 40");
    int slot = 0;
    for (const PrincessType type : {G, J, K, I, A}) driver.prefs().setString(keys::teamSlot(++slot), teamToken(type));
    driver.run("start Battle\nwait 1.5");
    team = &TeamControl_Manager_Cntr::in(driver.scene());
    units_ = team->everyone();
    std::ranges::copy(team->enemies().everyone(), std::back_inserter(units_));
    // Five princesses and three enemies. Another count would change the load and make the timings
    // hard to compare.
    if (units_.size() != 8) throw std::logic_error("the floor no longer begins with three enemies");
  }

  void frame() {
    // Raised before each frame, so no blow within one frame has to be survived on what the last
    // one left.
    for (Unit* unit : units_) unit->HP = unit->HP_MAX = 1e9f;
    driver.frame();
  }

  void renewMarks() {
    for (Unit* unit : units_) {
      for (const Mark mark : allOf<Mark>()) unit->marks.put(mark, 1);
    }
  }

  playtest::Driver driver;
  TeamControl_Manager_Cntr* team = nullptr;

 private:
  std::vector<Unit*> units_;
};

void BattleFrameWithAllMarks(benchmark::State& state) {
  Skirmish skirmish;
  int frames = 0;
  for (auto _ : state) {
    // Frame 0 puts the marks on, and each 120th frame after it renews them.
    if (frames++ % 120 == 0) skirmish.renewMarks();
    skirmish.frame();
  }
}
BENCHMARK(BattleFrameWithAllMarks)->Unit(benchmark::kMillisecond);

// Three floors, the orbital laser and a rain of meteors, over and over.
void BusiestBattleFrame(benchmark::State& state) {
  // The effects are cast anew at frames 0, 660, 1320 and so on, counted by the times gathered so
  // far.
  constexpr size_t kFramesOfARound = 11 * 60;
  Skirmish skirmish;
  DrawList list;
  std::vector<double> times;
  std::vector<double> objectsByRound;
  for (auto _ : state) {
    if (times.size() % kFramesOfARound == 0) {
      // Counts the graphics before this round's casts, so the number shows what earlier rounds
      // have left in the scene.
      skirmish.driver.scene().root().each<Graphic>([&count = objectsByRound.emplace_back()](Graphic&) { ++count; });
      for (const auto& [number, kind] :
           {std::pair{2, "IceFloor"}, {3, "TargetFloor"}, {4, "BloodFloor"}, {1, "Orbital"}}) {
        Princess_Cntr& caster = *skirmish.team->princess(number);
        caster.Behavior = 9;
        caster.Buff(kind);
      }
      static_cast<Enemy_Cntr*>(skirmish.team->enemies().unit(1))->AniEffect("Meteo");
    }
    // A clock of its own, begun after the casts, gives a time for each single frame, from which
    // the percentile is taken. The benchmark's own time includes the casts.
    const auto began = std::chrono::steady_clock::now();
    skirmish.frame();
    skirmish.driver.game().draw(list);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
  }
  std::ranges::sort(times);
  // Needs the sorted times: of 400000, the one at index 396000.
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  // If this and the count at the end differ much, graphics are piling up from round to round.
  state.counters["graphics_halfway"] = objectsByRound[objectsByRound.size() / 2];
  state.counters["graphics_at_end"] = objectsByRound.back();
}
BENCHMARK(BusiestBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(400000);

// The first load of a launch, when nothing has been read yet.
void SceneLoad(benchmark::State& state, const char* name) {
  Skirmish skirmish;
  for (auto _ : state) {
    state.PauseTiming();
    skirmish.driver.start("Splash");
    skirmish.driver.game().loadScene(name);
    state.ResumeTiming();
    // Only this frame is timed; the return to Splash and the request for the scene are not.
    skirmish.driver.frame();
  }
}
BENCHMARK_CAPTURE(SceneLoad, Main, "Main")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, Loading, "Loading")->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(SceneLoad, Battle, "Battle")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

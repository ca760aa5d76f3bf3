/*
 * Judges a running battle from its public state and reports to a tally, or throws once something
 * has lasted too long. Each look feeds the same few conditions to watch, which keeps a clock for
 * each and restarts it when the state changes or the condition does not count. Once the result
 * window has been seen, ended_ stops all of these clocks.
 */
#include "soak/battle_watch.h"

#include "data/keys.h"
#include "playtest/driver.h"

namespace qv::soak {
namespace {

std::string kindOf(const Sortie& sortie, const Prefs& prefs) {
  if (sortie.dungeon == Dungeon::UNLIMITED) return sortie.mode == 0 ? "endless" : fmt::format("timed {}", sortie.mode);
  if (sortie.chapter == 0) return "chapter 1";
  return prefs.getString(keys::TeamType) == "B" ? "chapter 2 B" : "chapter 2 A";
}

}  // namespace

BattleWatch::BattleWatch(Scene& scene, Tally& tally)
    : scene_(scene),
      tally_(tally),
      battle_(Battle_Manager_Cntr::in(scene)),
      team_(TeamControl_Manager_Cntr::in(scene)),
      enemies_(EnemyTeamControl_Manager_Cntr::in(scene)),
      result_(scene["CanvasResult/DungeonResultWindow"]),
      dialogue_(scene["ChatWindow"]),
      question_(scene["SelectWindow"]),
      kind_("battles, " + kindOf(battle_.sortie, scene.game().prefs())) {
  tally_.add(kind_ + ": begun");
}

void BattleWatch::look(bool blowsMustTell) {
  // The exchange runs only while the window is shown, so the outcome is tallied once, at the first
  // such look.
  if (result_.shown() && !std::exchange(ended_, true)) {
    const bool stands =
        std::ranges::any_of(team_.everyone(), [](Unit* her) { return !her->dead() && inLine(her->place()); });
    tally_.add(kind_ + (stands ? ": won" : ": lost"));
  }
  const bool playing = !ended_ && !dialogue_.shown() && !question_.shown();
  const bool fighting = playing && !battle_.battleEnded();
  // The attack's number is the state, so a lock that passes straight from one attack to another
  // gets its full 20 seconds again.
  watch(teamLock_, team_.TeamAttack_No, fighting && team_.TeamAttack_Status);
  watch(enemyLock_, enemies_.EnemyTeamAttack_No, fighting && enemies_.attacking());
  watch(ending_, 0, playing && battle_.battleEnded());
  if (scene_.clock().frame % 30 == 0) watch(standstill_, health(), fighting && blowsMustTell);
}

void BattleWatch::watch(Patience& patience, double state, bool counts) {
  const double now = scene_.clock().now;
  // The exchange comes first so that the new state is kept even when it does not count. A state
  // that holds from second 10 has waited 21 at second 31, which is too long for a lock.
  if (std::exchange(patience.state, state) != state || !counts) patience.since = now;
  const double waited = now - patience.since;
  if (waited > 1) tally_.add(fmt::format("most seconds that {}", patience.what), static_cast<int64_t>(waited));
  if (waited > patience.seconds)
    throw playtest::Failure(fmt::format("{} for {:.0f} s ({})", patience.what, waited, kind_));
}

float BattleWatch::headway() const {
  constexpr int kMoreThanAWave = 10;
  float standing = 0;
  for (const Unit* enemy : enemies_.everyone()) standing += std::max(enemy->HP, 0.0f) / enemy->HP_MAX;
  // Each living enemy takes off at most 1. In wave 2, three enemies at half health give (2 + 1) *
  // 10 - 1.5 = 28.5; the sum stays below 30 until the last one falls and it drops to 0.
  return standing > 0 ? static_cast<float>((battle_.Wave + 1) * kMoreThanAWave) - standing : 0;
}

double BattleWatch::health() const {
  // Starting from the wave makes a new wave count as a change.
  double sum = battle_.Wave;
  for (const LineUp* side : std::initializer_list<const LineUp*>{&team_, &enemies_}) {
    for (const Unit* unit : side->everyone()) sum += static_cast<double>(unit->HP);
  }
  return sum;
}

}  // namespace qv::soak

#include "soak/session.h"

#include <fmt/ranges.h>
#include <malloc.h>

#include "shell/scene_flow.h"
#include "soak/coverage.h"

namespace qv::soak {
namespace {

using playtest::Failure;

constexpr size_t kOperationsRemembered = 30;
constexpr int kFramesOfALoad = 4;
constexpr int kFramesBetweenCounts = 10, kFramesBetweenDrawings = 47;
constexpr float kSecondsToGetOut = 90;
constexpr float kLongestBattle = 600, kLongestStalemate = 300;
constexpr int kWarmingRounds = 2, kMeasuredRounds = 6;
constexpr int64_t kMostGrowthOfARound = 1024;

// Nothing under the sanitizers, whose own leak check stands in.
int64_t heapBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

}  // namespace

Session::Session(const Options& options, int seed, Tally& tally)
    : options_(options),
      tally_(tally),
      seed_(static_cast<uint64_t>(seed)),
      registry_(overheardComponents([this](const std::string& operation) { hear(operation); })),
      driver_({.seed = seed_, .baked = options.content, .registry = &registry_}) {}

void Session::watch(const std::string& save, const std::function<void()>& play) {
  driver_.watcher = [this] { look(); };
  try {
    play();
  } catch (const DamagedContent&) {
    throw;
  } catch (const std::exception& error) {
    leaveEvidence();
    throw Failure(fmt::format("{}\n  from: {}\n  at: {:.0f} s\n  after: {}", error.what(), save,
                              driver_.device().elapsed.count(), fmt::join(lastOperations_, " ")));
  }
  driver_.watcher = nullptr;
  tally_.add("game seconds", static_cast<int64_t>(driver_.device().elapsed.count()));
}

void Session::leaveEvidence() {
  if (options_.evidence.empty() || !driver_.running()) return;
  const std::string stem = (options_.evidence / std::to_string(seed_)).string();
  driver_.shot(stem + ".png");
  writeFile(stem + ".txt", playtest::describeTree(driver_.scene().root()));
}

void Session::hear(const std::string& operation) {
  tally_.add(std::string(kRanPrefix) + operation);
  // What a discard may take is judged by where things lay at that very moment.
  if (operation.starts_with("Throw") && counting()) checkBelongings();
  belongings_.hear(operation);
  if (operation.starts_with("Load") && operation.ends_with("Step_2")) settling_ = kFramesOfALoad;
  if (lastOperations_.empty() || lastOperations_.back() != operation) lastOperations_.push_back(operation);
  if (lastOperations_.size() > kOperationsRemembered) lastOperations_.pop_front();
}

void Session::look() {
  if (!sceneRoot_) enterScene();
  for (const std::string& what : driver_.game().trouble().missed()) {
    const bool excused = damagedRecords_ && (what.starts_with("resource Sprite/") || what.starts_with("word "));
    if (!excused) throw Failure("missing: " + what);
  }
  if (battle_) battle_->look(!damagedRecords_);
  settling_ = std::max(settling_ - 1, 0);
  // Before the first lobby a new store is still being filled.
  const bool due = driver_.scene().clock().frame % kFramesBetweenCounts == 1 && driver_.scene().name() != "Splash";
  if (due && counting()) checkBelongings();
  if (driver_.scene().clock().frame % kFramesBetweenDrawings == 0) driver_.game().draw(picture_);
}

void Session::enterScene() {
  Scene& scene = driver_.scene();
  sceneRoot_ = scene.root();
  tally_.add("scenes entered");
  battle_.reset();
  if (isBattle(scene)) battle_.emplace(scene, tally_);
}

void Session::roam(float seconds) {
  const auto elapsed = [&] { return static_cast<float>(driver_.device().elapsed.count()); };
  for (const float end = elapsed() + seconds; elapsed() < end;) {
    const float pause = std::min(end, elapsed() + driver_.random().between(60, 400));
    while (elapsed() < pause || !driver_.running()) {
      monkey_.act();
      tally_.add("monkey's actions");
    }
    tallyBindings(driver_.scene(), tally_);
    if (battle_ && !damagedRecords_ && driver_.random().draw(0, 2) == 0) fightItOut();
    findTheWayOut();
  }
}

void Session::fightItOut() {
  const Handle<Object> battle = sceneRoot_;
  float last = 0, best = 0, lastGain = 0, lastBest = 0;
  for (float fought = 0; !playtest::fightFor(driver_, 1) && battle; ++fought) {
    const float headway = battle_.value().headway();
    if (headway > std::exchange(last, headway)) lastGain = fought;
    if (headway > std::exchange(best, std::max(best, headway))) lastBest = fought;
    if (fought - lastGain > kLongestStalemate) throw Failure("no blow brings the battle nearer to its end");
    // By the rules, a team too sturdy to fall may be too weak to win soon, or to outdo a healer. It can always leave.
    if (fought > kLongestBattle) {
      return tally_.add(fought - lastBest > kLongestStalemate ? "long battles left, healed as fast as hurt"
                                                              : "long battles left, still getting on");
    }
    // The battle may be running behind a window that the monkey has left open.
    if (fought < kSecondsToGetOut) monkey_.closeSomething();
  }
}

bool Session::standsInLobby() {
  Scene& scene = driver_.scene();
  return scene.name() == kMainScene && scene.timeScale() == 1 && !scene.camera()->blur &&
         driver_.control("OpenBattleDoor") && driver_.control("ButtonClick_OpenOptionWindow");
}

void Session::findTheWayOut() {
  const auto pressed = [&](std::string_view handler, std::optional<std::string_view> argument = {}) {
    Object* control = driver_.control(handler, argument);
    if (control) driver_.tap(*control);
    return control != nullptr;
  };
  constexpr float kPause = 0.4f;
  for (float waited = 0; !standsInLobby(); waited += kPause) {
    if (waited > kSecondsToGetOut) throw Failure("there is no way out of this screen");
    // A language menu, the title's or the option window's, covers the way on, and closes by the same control that
    // opens it. Team A's result in chapter 2 offers only team B's battle, which the pause window then leaves.
    if (!pressed("ButtonClick_GoToLobby") && !pressed("NextTeam") && !pressed("GameStart") &&
        !monkey_.closeSomething() && !pressed("OpenLangMenu") && !pressed("OpenLangMenu_2") &&
        !pressed("LobbyCameraMoveSet", "Center") && battle_) {
      pressed("ButtonClick_OpenOptionWindow");
    }
    driver_.wait(kPause);
  }
  tally_.add("ways out found");
}

// What is loaded once stays loaded, so only a round that is the same as the last shows a leak.
void Session::checkMemory() {
  tally_.add("most KiB of heap in the lobby", heapBytes() / 1024);
  const Prefs saved = driver_.prefs();
  const Random dice = driver_.game().random();
  driver_.watcher = nullptr;
  int64_t warm = 0;
  for (int round = -kWarmingRounds; round < kMeasuredRounds; ++round) {
    if (round == 0) warm = heapBytes();
    for (const auto& [key, value] : saved.all()) driver_.prefs().set(key, value);
    driver_.game().random() = dice;
    for (const char* scene : {kBattleScene, kMainScene}) {
      travelTo(driver_.game(), scene);
      driver_.wait(4);
    }
  }
  const int64_t growth = (heapBytes() - warm) / kMeasuredRounds;
  tally_.add("most bytes of growth in a round of scenes", growth);
  if (growth > kMostGrowthOfARound) throw Failure(fmt::format("memory grows by {} bytes a round of scenes", growth));
}

}  // namespace qv::soak

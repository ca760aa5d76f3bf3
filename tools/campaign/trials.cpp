#include "campaign/trials.h"

#include "battle/battle_manager_cntr.h"
#include "campaign/campaign.h"
#include "data/constants.h"
#include "data/keys.h"
#include "engine/core/files.h"

namespace qv::campaign {
namespace {

// A timed mode's clock runs out long before this.
constexpr float kLongestTimedBattle = 900;

// The endless dungeon's record ("37 / 37"), or a timed mode's ("1,234,567").
int64_t shownRecord(Driver& driver, int mode) {
  openEndlessMode(driver, mode);
  int64_t record = 0;
  for (const char digit : driver.object("Map_UNLIMITED/Txt_Progress_Value").text().get()) {
    if (digit == ' ') break;
    if (digit >= '0' && digit <= '9') record = record * 10 + (digit - '0');
  }
  pressSoon(driver, "ButtonClick_CloseDungeon");
  return record;
}

// The endless run, one wave after another, until the team falls or a wave is a stalemate, or the run has lasted its
// longest: false for the last two.
bool climb(Driver& driver, float reaction, Trial& trial) {
  const BattleState& field = Battle_Manager_Cntr::in(driver.scene());
  const auto end = driver.device().elapsed + std::chrono::duration<float>(kLongestEndlessRun);
  while (!showsResult(driver)) {
    if (driver.device().elapsed >= end) return false;
    const int wave = field.Wave;
    if (!fightToAResult(driver, field, reaction, [&] { return field.Wave != wave; })) {
      trial.stalemate = true;
      return false;
    }
  }
  return true;
}

}  // namespace

Trial tryTheMode(Driver& driver, int chapter, int mode, float reaction) {
  Trial trial{.chapter = chapter, .mode = mode};
  // The team that fought the chapter's last battles: in chapter 2, team A.
  setOut(driver, Dungeon::UNLIMITED, false, mode, chapter - 1);
  driver.frame();
  const auto began = driver.device().elapsed;
  bool ended = true;
  if (mode == 0) {
    ended = climb(driver, reaction, trial);
  } else {
    try {
      fight(driver, kLongestTimedBattle, reaction);
    } catch (const Failure&) {
      ended = false;
    }
  }
  if (!ended) {
    // Still standing: she leaves by the pause menu.
    trial.cutOff = true;
    pressSoon(driver, "ButtonClick_OpenOptionWindow");
  }
  trial.seconds = std::chrono::duration<float>(driver.device().elapsed - began).count();
  pressSoon(driver, "ButtonClick_GoToLobby");
  arriveInLobby(driver);
  trial.result = shownRecord(driver, mode);
  return trial;
}

std::vector<Trial> tryTheModes(Driver& driver, uint64_t seed, int chapter, float reaction) {
  const TemporaryFolder home;
  std::filesystem::copy(driver.device().home(), home.path(), std::filesystem::copy_options::recursive);
  Driver copy({.seed = seed, .home = home.path(), .baked = driver.baked()});
  copy.start();
  arriveInLobby(copy);
  std::vector<Trial> trials;
  for (int mode = 0; mode <= Max_Rank_Dungeon_Mode; ++mode) trials.push_back(tryTheMode(copy, chapter, mode, reaction));
  return trials;
}

std::vector<Trial> tryTheSave(const playtest::Setup& setup, float reaction) {
  const Failure noSave(fmt::format("there is no save in {}", setup.home.string()));
  if (!std::filesystem::exists(setup.home / Game::kStoreFile)) throw noSave;
  Driver driver(setup);
  if (!driver.prefs().has(keys::Day)) throw noSave;
  return tryTheModes(driver, setup.seed, std::max(chaptersOver(driver.prefs()), 1), reaction);
}

}  // namespace qv::campaign

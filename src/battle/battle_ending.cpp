// The battle manager from the result on: the three outcomes, and the ways out of the scene.
#include "battle/battle_manager_cntr.h"
#include "data/common.h"
#include "data/item.h"
#include "data/keys.h"
#include "engine/engine.h"
#include "services/admob_manager_cntr.h"
#include "shell/shell.h"

namespace qv {

// Waits a second, then opens the result window for one of three outcomes: a loss, a first team's
// win that hands over to the second team, or a full win. A Type other than "Win" counts as a loss.
Routine Battle_Manager_Cntr::IE_ShowResult(std::string Type) {
  if (BattleWinOrLoss != Outcome::Open) co_return;
  // Set before the first wait, so a second call during that second already finds the result
  // decided and stops.
  BattleWinOrLoss = Type == "Win" ? Outcome::Win : Outcome::Lose;
  co_await seconds(1);

  readSortie();
  result_.open(*this);
  scene().camera()->blur = true;
  // The timed counters too: the result says what they said.
  for (const char* part : {"Tager", "Support", "Stage", "Buff", "TimeLimit", "TotalDamage"})
    scene()["CanvasPad"][part].hide();
  if (BattleWinOrLoss == Outcome::Lose) {
    showLoss();
  } else if (sortie.chapter == 1 && prefs().getString(keys::TeamType) != "B") {
    // In chapter 1 the first team's win is only half the battle: nothing is paid or recorded, and
    // the one way on is NextTeam().
    result_.setRewardSlotsShown(false);
    result_.setGoldShown(false);
    result_.setTitle("BATTLE_TEAM_A_SUCCESS", Color::bytes(0, 100, 255));
    result_.offer({"Button_NextTeam"});
  } else {
    showWin();
  }
  // Comes after the branch above has read the team. NextTeam() stores "B" later, when its button
  // is pressed, so the value lasts for the second team's battle and falls back to "A" at its
  // result.
  prefs().setString(keys::TeamType, "A");
}

void Battle_Manager_Cntr::showLoss() {
  recordLoss(prefs(), sortie);
  result_.setGoldShown(false);
  result_.setRewardSlotsShown(false);
  result_.setTitle("BATTLE_RESULT_FAIL", {1, 0, 0, 1});
  result_.offer({"Button_Back", "Button_Restart"});
  fadeMusicOut();
  playGameSound(scene(), "Lose");
}

void Battle_Manager_Cntr::showWin() {
  const bool goesOn = hasNextFloor(sortie);
  result_.setRewardSlotsShown(!endless());
  // The endless dungeon pays no items; it shows the damage total instead.
  if (!endless()) GiveReward();
  if (endless()) result_.showScore(rank_.damageTotal());
  recordWin(prefs(), sortie);
  gold_.ClickRewardGold(prefs());

  result_.setTitle("BATTLE_RESULT_SUCCESS", kWhite);
  result_.offer({"Button_Back", goesOn ? "Button_NextStage" : "Button_Restart"});
  if (goesOn) scene()["CanvasOption/Option/Button_Retry"].button().setEnabled(false);
  scene()["CanvasResult/DungeonResultWindow/Celebration"].show();
  fadeMusicOut();
  playGameSound(scene(), "Victory");
}

void Battle_Manager_Cntr::GiveReward() {
  // Paid first, so that a fault in a picture can never cost a reward.
  payRewards(prefs(), readSortie());
  result_.showRewards(sortie);
}

void Battle_Manager_Cntr::fadeMusicOut() { play(tween::volume(musicSource(scene()), 0, 0.5f).ease(Ease::InExpo)); }

// Says whether another battle can begin, and shows a red message if not. Keys are tested first, so
// a player short of both keys and bag space is told about the keys.
bool Battle_Manager_Cntr::mayFightAgain() {
  const auto refuse = [this](std::string_view word) {
    toast(scene(), words().text(word), 2, TextColor::Red);
    return false;
  };
  if (KeyOnOff && prefs().getInt(keys::Key) < 1) return refuse("THERE_IS_NO_KEY");
  return hasRoomForRewards(prefs()) || refuse("THERE_IS_NO_EMPTY_1");
}

void Battle_Manager_Cntr::fightAgain() {
  clickOpen(scene());
  scene().setTimeScale(1);
  // fadeAway() sets leaving_, so once one way out is under way, a later press of another does
  // nothing.
  if (!leaving_) start("IE_ReStart", IE_ReStart());
}

void Battle_Manager_Cntr::ReStart() {
  if (!mayFightAgain()) return;
  AdMob_Manager_Cntr::in(scene()).ShowAdMob_Screen();
  fightAgain();
}

void Battle_Manager_Cntr::NextStage() {
  // ReStart() repeats the mayFightAgain() test, but no second message can follow, since a refusal
  // already returns here.
  if (!mayFightAgain() || BattleWinOrLoss != Outcome::Win) return;
  if (readSortie().clearCount < Common::getMaxStage(sortie.dungeon)) ReStart();
}

void Battle_Manager_Cntr::NextTeam() {
  // Goes straight to fightAgain(), without the key and bag tests: BattleStart_Slow() takes a key
  // only for team "A".
  prefs().setString(keys::TeamType, "B");
  fightAgain();
}

void Battle_Manager_Cntr::GoToLobby() {
  AdMob_Manager_Cntr::in(scene()).ShowAdMob_Screen();
  scene().setTimeScale(1);
  if (!leaving_) start("IE_GoToLobby", IE_GoToLobby());
}

// The first half of both ways out. The wait is as long as the fade, so the next scene loads behind
// a full cover. leaving_ is not set back, and it keeps CloseBlack() from lifting the cover again.
Routine Battle_Manager_Cntr::fadeAway() {
  leaving_ = true;
  result_.close();
  scene()["CanvasOption/Option"].hide();
  darkCover(scene()).catches = true;
  play(fadeCover(scene(), 1, 0.5f).ease(Ease::InExpo));
  co_await seconds(0.5f);
}

Routine Battle_Manager_Cntr::IE_ReStart() {
  co_await fadeAway();
  game().loadScene(kBattleScene);
}

Routine Battle_Manager_Cntr::IE_GoToLobby() {
  co_await fadeAway();
  travelTo(game(), kMainScene);
}

}  // namespace qv

// Drives one battle, from its set-up through the waves to the result and the way out.
#pragma once

#include "battle/battle_state.h"
#include "battle/forces.h"
#include "battle/rank_counters.h"
#include "battle/result_window.h"
#include "battle/rewards.h"
#include "battle/warm_up.h"
#include "shell/counters.h"
#include "shell/sound_manager_cntr.h"

namespace qv {

class Battle_Manager_Cntr : public Component, public BattleState, public BattleEndWitness {
 public:
  static void expose(Operations<Battle_Manager_Cntr>& ops);
  static Battle_Manager_Cntr& in(Scene& scene);

  void SetBattleBackGround(std::string_view Type);
  void TestMode(std::string_view) {}

  // The end of the opening story: the princesses begin to tick, and the first wave follows after that time.
  void BattleStart_Slow(float SlowTime);
  void CheckEnemyBabyCount() { forces_.CheckEnemyBabyCount(); }
  // What units report. A princess who falls is counted, and once she has gone the battle is lost if no fighter is left;
  // a fallen enemy may leave one last that grows angry, and the wave is over when all have gone.
  void princessFell(int number);
  void princessGone();
  void enemyFell();
  void enemyGone();
  // The wave is cleared.
  void NextWave();
  // No fighting princess is left.
  void BattleEnd();
  bool battleEnded() const override { return BattleState::battleEnded(); }
  // Runs once a battle; Type is "Win" or "Lose".
  Routine IE_ShowResult(std::string Type);

  void ReStart();
  void NextStage();
  void NextTeam();
  void GoToLobby();

 private:
  enum class Outcome { Open, Win, Lose };

  void onCreate() override;
  void onStart() override;
  const Sortie& readSortie();
  void showStageAndHints();
  void RewardGoldOnOff();

  void BattleStart();
  void BossAppear() { start("IE_BossAppear", IE_BossAppear()); }
  Routine IE_BossAppear();
  void StaminaRegen_Princess();
  void KeyTimeMinus() { stepKeyTimer(prefs()); }
  void CheckPotionBuff();
  void PotionBuffTimeMinus();
  void OpenBlack();
  void CloseBlack();
  void stopTheClock();
  void timeOut();

  void showLoss();
  void showWin();
  void GiveReward();
  void fadeMusicOut();
  bool mayFightAgain();
  void fightAgain();
  Routine IE_ReStart();
  Routine IE_GoToLobby();
  Routine fadeAway();

  std::string dungeonName() const { return sortie.dungeon ? nameOf(*sortie.dungeon) : ""; }
  bool endless() const { return sortie.dungeon == Dungeon::UNLIMITED; }

  Forces forces_{*this, *this};
  WarmUp warmUp_{*this};
  RankCounters rank_{*this, *this, [this] { timeOut(); }};
  std::optional<PotionIcons> potions_;
  ResultWindow result_;
  BonusGold gold_;
  Outcome BattleWinOrLoss = Outcome::Open;
  bool leaving_ = false;
};

}  // namespace qv

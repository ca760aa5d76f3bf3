// What the battle manager offers by name, to buttons, the dialogue and scripts. Its collaborators carry out much of it.
#include "battle/battle_manager_cntr.h"
#include "engine/engine.h"
#include "units/princess/team_control_manager_cntr.h"

namespace qv {

// Binds each name to a public or private method, or to a small lambda where the work belongs to a
// private collaborator or needs an argument the caller does not have. Operations called by name
// skip the tests their usual callers make, so each must bear being called out of turn.
void Battle_Manager_Cntr::expose(Operations<Battle_Manager_Cntr>& ops) {
  using Self = Battle_Manager_Cntr;

  // Setting up.
  ops.add("SetBattleBackGround", &Self::SetBattleBackGround);
  ops.add("TestMode", &Self::TestMode);
  // The manager supplies its own warm-up here, so a caller by name passes nothing.
  ops.add("SetBattlePrincess", [](Self& self) { self.forces_.SetBattlePrincess(self.warmUp_); });
  ops.add("SetBattleEnemy", [](Self& self) { self.forces_.SetBattleEnemy(); });
  ops.add("SetStoryPrincess", [](Self& self, const StoryCast& cast) { self.forces_.SetStoryPrincess(cast); });
  ops.add("SetStoryEnemy", [](Self& self, const StoryCast& cast) { self.forces_.SetStoryEnemy(cast); });
  ops.add("SetSupportPrincessActionMenu", [](Self& self, std::string_view letter) {
    auto& team = TeamControl_Manager_Cntr::in(self.scene());
    // A letter that names no princess type is ignored, here and in the preload below.
    if (const auto type = named<PrincessType>(letter)) team.SetSupportPrincessActionMenu(*type);
  });
  ops.add("ResourcePreLoad_Princess", [](Self& self, std::string_view letter) {
    if (const auto type = named<PrincessType>(letter)) self.warmUp_.ResourcePreLoad_Princess(*type);
  });
  ops.add("ResourcePreLoad_Enemy", [](Self& self, std::string_view code) { self.warmUp_.ResourcePreLoad_Enemy(code); });
  ops.add("ResourcePreLoad_Common",
          [](Self& self) { self.warmUp_.ResourcePreLoad_Common(self.forces_.comingWaves()); });
  // Reads the sortie again and may ready an advertisement, so it does more than switch a display.
  ops.add("RewardGoldOnOff", &Self::RewardGoldOnOff);

  // The waves.
  ops.add("SetBattleStartTime", [](Self& self, DateTime now) { self.BattleStartTime = now; });
  ops.add("BattleStart_Slow", &Self::BattleStart_Slow);
  ops.add("BattleStart", &Self::BattleStart);
  // This one starts the entrance as a named routine on the manager; the IE_ entry after it gives
  // the Routine itself.
  ops.add("BossAppear", &Self::BossAppear);
  ops.add("IE_BossAppear", &Self::IE_BossAppear);
  ops.add("CheckEnemyBabyCount", &Self::CheckEnemyBabyCount);
  // Does not look whether enemies are left: that test is in enemyGone(). Each call raises Wave by
  // one.
  ops.add("NextWave", &Self::NextWave);
  ops.add("OpenBlack", &Self::OpenBlack);
  ops.add("CloseBlack", &Self::CloseBlack);
  // Always leads to a loss. If a result has already been decided, IE_ShowResult() keeps it.
  ops.add("BattleEnd", &Self::BattleEnd);

  // Ticks and timers.
  ops.add("StaminaRegen_Princess", &Self::StaminaRegen_Princess);
  // The entries of this group that step a timer do the work of a single tick and start no timer
  // themselves.
  ops.add("StaminaRegen_Enemy", [](Self& self) { self.forces_.StaminaRegen_Enemy(); });
  ops.add("SettingFloorBuffMkar", [](Self& self) { self.floors.SettingFloorBuffMkar(); });
  ops.add("CheckFloorBuffMark", [](Self& self) { self.floors.CheckFloorBuffMark(); });
  ops.add("CheckPotionBuff", &Self::CheckPotionBuff);
  ops.add("PotionBuffTimeMinus", &Self::PotionBuffTimeMinus);
  ops.add("KeyTimeMinus", &Self::KeyTimeMinus);
  ops.add("SetTimeLimit", [](Self& self, float seconds) { self.rank_.SetTimeLimit(seconds); });
  ops.add("SetTotalDamage", [](Self& self) { self.rank_.SetTotalDamage(); });
  ops.add("TimeLimitMinus", [](Self& self) { self.rank_.TimeLimitMinus(); });
  ops.add("TotalDamagePlus", [](Self& self) { self.rank_.TotalDamagePlus(); });

  // The result and the ways out.
  ops.add("IE_ShowResult", &Self::IE_ShowResult);
  // Pays on each call. In the normal course showWin() calls it once, and not for the endless
  // dungeon.
  ops.add("GiveReward", &Self::GiveReward);
  ops.add("SetRewardItem", [](Self& self, std::string_view slot) { self.result_.SetRewardItem(slot); });
  ops.add("SetRewardMaterial",
          [](Self& self, std::string_view slot) { self.result_.SetRewardMaterial(slot, self.readSortie()); });
  // showWin() makes the same call after recording the win.
  ops.add("ClickRewardGold", [](Self& self) { self.gold_.ClickRewardGold(self.prefs()); });
  ops.add("ReStart", &Self::ReStart);
  ops.add("NextStage", &Self::NextStage);
  ops.add("NextTeam", &Self::NextTeam);
  ops.add("IE_ReStart", &Self::IE_ReStart);
  // The wrapper adds the click that GoToLobby() itself lacks. ReStart() and NextTeam() need none,
  // since fightAgain() already makes it.
  ops.add("ButtonClick_GoToLobby", clicking(clickOpen, &Self::GoToLobby));
  ops.add("GoToLobby", &Self::GoToLobby);
  ops.add("IE_GoToLobby", &Self::IE_GoToLobby);
}

}  // namespace qv

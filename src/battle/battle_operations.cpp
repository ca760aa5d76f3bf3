// What the battle manager offers by name, to buttons, the dialogue and scripts. Its collaborators carry out much of it.
#include "battle/battle_manager_cntr.h"
#include "engine/engine.h"
#include "units/princess/team_control_manager_cntr.h"

namespace qv {

void Battle_Manager_Cntr::expose(Operations<Battle_Manager_Cntr>& operations) {
  using Self = Battle_Manager_Cntr;

  // Setting up.
  operations.add("SetBattleBackGround", &Self::SetBattleBackGround);
  operations.add("TestMode", &Self::TestMode);
  operations.add("SetBattlePrincess", [](Self& self) { self.forces_.SetBattlePrincess(self.warmUp_); });
  operations.add("SetBattleEnemy", [](Self& self) { self.forces_.SetBattleEnemy(); });
  operations.add("SetStoryPrincess", [](Self& self, const StoryCast& cast) { self.forces_.SetStoryPrincess(cast); });
  operations.add("SetStoryEnemy", [](Self& self, const StoryCast& cast) { self.forces_.SetStoryEnemy(cast); });
  operations.add("SetSupportPrincessActionMenu", [](Self& self, std::string_view letter) {
    auto& team = TeamControl_Manager_Cntr::in(self.scene());
    if (const auto type = named<PrincessType>(letter)) team.SetSupportPrincessActionMenu(*type);
  });
  operations.add("ResourcePreLoad_Princess", [](Self& self, std::string_view letter) {
    if (const auto type = named<PrincessType>(letter)) self.warmUp_.ResourcePreLoad_Princess(*type);
  });
  operations.add("ResourcePreLoad_Enemy",
                 [](Self& self, std::string_view code) { self.warmUp_.ResourcePreLoad_Enemy(code); });
  operations.add("ResourcePreLoad_Common",
                 [](Self& self) { self.warmUp_.ResourcePreLoad_Common(self.forces_.waves()); });
  operations.add("RewardGoldOnOff", &Self::RewardGoldOnOff);

  // The waves.
  operations.add("SetBattleStartTime", [](Self& self, DateTime now) { self.BattleStartTime = now; });
  operations.add("BattleStart_Slow", &Self::BattleStart_Slow);
  operations.add("BattleStart", &Self::BattleStart);
  operations.add("BossAppear", &Self::BossAppear);
  operations.add("IE_BossAppear", &Self::IE_BossAppear);
  operations.add("CheckEnemyBabyCount", &Self::CheckEnemyBabyCount);
  operations.add("NextWave", &Self::NextWave);
  operations.add("OpenBlack", &Self::OpenBlack);
  operations.add("CloseBlack", &Self::CloseBlack);
  operations.add("BattleEnd", &Self::BattleEnd);

  // Ticks and timers.
  operations.add("StaminaRegen_Princess", &Self::StaminaRegen_Princess);
  operations.add("StaminaRegen_Enemy", [](Self& self) { self.forces_.StaminaRegen_Enemy(); });
  operations.add("SettingFloorBuffMkar", [](Self& self) { self.floors.SettingFloorBuffMkar(); });
  operations.add("CheckFloorBuffMark", [](Self& self) { self.floors.CheckFloorBuffMark(); });
  operations.add("CheckPotionBuff", &Self::CheckPotionBuff);
  operations.add("PotionBuffTimeMinus", &Self::PotionBuffTimeMinus);
  operations.add("KeyTimeMinus", &Self::KeyTimeMinus);
  operations.add("SetTimeLimit", [](Self& self, float seconds) { self.rank_.SetTimeLimit(seconds); });
  operations.add("SetTotalDamage", [](Self& self) { self.rank_.SetTotalDamage(); });
  operations.add("TimeLimitMinus", [](Self& self) { self.rank_.TimeLimitMinus(); });
  operations.add("TotalDamagePlus", [](Self& self) { self.rank_.TotalDamagePlus(); });

  // The result and the ways out.
  operations.add("IE_ShowResult", &Self::IE_ShowResult);
  operations.add("GiveReward", &Self::GiveReward);
  operations.add("SetRewardItem", [](Self& self, std::string_view slot) { self.result_.SetRewardItem(slot); });
  operations.add("SetRewardMaterial",
                 [](Self& self, std::string_view slot) { self.result_.SetRewardMaterial(slot, self.readSortie()); });
  operations.add("ClickRewardGold", [](Self& self) { self.gold_.ClickRewardGold(self.prefs()); });
  operations.add("ReStart", &Self::ReStart);
  operations.add("NextStage", &Self::NextStage);
  operations.add("NextTeam", &Self::NextTeam);
  operations.add("IE_ReStart", &Self::IE_ReStart);
  operations.add("ButtonClick_GoToLobby", &Self::ButtonClick_GoToLobby);
  operations.add("GoToLobby", &Self::GoToLobby);
  operations.add("IE_GoToLobby", &Self::IE_GoToLobby);
}

}  // namespace qv

// A running battle whose enemies the test puts on the field and ticks itself, against a team that cannot lose.
#pragma once

#include <gtest/gtest.h>

#include "battle/battle_manager_cntr.h"
#include "data/item.h"
#include "data/keys.h"
#include "playtest/driver.h"
#include "units/enemy/enemy_cntr.h"

namespace qv::test {

class EnemyField : public testing::Test {
 protected:
  static constexpr float kEndless = 1e6f;

  void SetUp() override {
    driver.start("Main");
    Prefs& prefs = driver.prefs();
    prefs.setInt(keys::Day, 1000);
    prefs.setString(keys::DungeonType, "A");
    prefs.setString(keys::TeamType, "A");
    using enum PrincessType;
    for (int slot = 1; const PrincessType type : {A, B, D, C, E})
      prefs.setString(keys::teamSlot(slot++), teamToken(type));
    driver.start("Battle");
    ASSERT_TRUE(driver.until(10, [&] { return battle().pending("StaminaRegen_Enemy"); }));
    battle().cancel("StaminaRegen_Enemy");
    battle().cancel("StaminaRegen_Princess");
    battle().TotalWaveCount = 9;
    for (Unit* princess : team().everyone()) princess->stats[Stat::Avoid_Percent] = princess->stats[Stat::Stun_Reg] = 0;
    refreshTeam();
  }
  void TearDown() override { EXPECT_EQ(driver.missingCount(), 0); }

  Battle_Manager_Cntr& battle() { return Battle_Manager_Cntr::in(driver.scene()); }
  EnemyTeamControl_Manager_Cntr& side() { return EnemyTeamControl_Manager_Cntr::in(driver.scene()); }
  LineUp& team() { return driver.object("TeamControl_Manager").require<LineUp>(); }
  Enemy_Cntr& enemy(int number = 1) { return *side().enemy(number); }

  void refreshTeam() {
    for (Unit* princess : team().everyone()) {
      princess->HP = princess->HP_MAX = kEndless;
      princess->Behavior = 2;
      princess->marks.ResetStatusMark();
    }
  }

  // Round numbers and no chances, and no points, so that they stand still.
  void wave(std::initializer_list<std::string_view> codes) {
    Object& parent = driver.object("EnemyTeam");
    parent.destroyChildren();
    side().InitAction();
    for (int number = 1; const std::string_view code : codes) {
      Object& made = driver.scene().instantiate(fmt::format("Enemy/Enemy_{}", code), &parent);
      made.name = fmt::format("Enemy_{}", number);
      made.position = standPoint(driver.scene(), made.name);
      Enemy_Cntr& unit = made.require<Enemy_Cntr>();
      unit.Enemy_Position = static_cast<BattlePosition>(number - 1);
      unit.Enemy_No = number++;
      unit.EnemyClass.stats[Stat::Max_HP] = 1000;
      unit.EnemyClass.stats[Stat::Physics_Damage] = 100;
      unit.EnemyClass.stats[Stat::Max_Behavior] = 5;
      unit.GetBattleStat();
    }
    side().CheckEnemyPosition();
    driver.frame();
  }

  // The numbers of the enemies from front to back, such as "231".
  std::string order() {
    std::string numbers;
    for (const BattlePosition place : allOf<BattlePosition>()) {
      if (side().at(place)) numbers += std::to_string(side().at(place)->number());
    }
    return numbers;
  }

  void tick(int times, int number = 1) {
    for (int n = 0; n < times; ++n) enemy(number).SliderUpdate();
  }

  playtest::Driver driver;
};

}  // namespace qv::test

// A running battle whose enemies the test puts on the field and ticks itself, against a team that cannot lose.
#pragma once

#include "support/battle.h"

namespace qv::test {

class EnemyField : public BattleTest {
 protected:
  static constexpr float kEndless = 1e6f;

  void SetUp() override {
    driver_.start(kMainScene);
    using enum PrincessType;
    for (int slot = 1; const PrincessType type : {A, B, D, C, E}) seat(slot++, type);
    startBattle();
    ASSERT_TRUE(driver_.until(10, [&] { return battle().pending("StaminaRegen_Enemy"); }));
    battle().cancel("StaminaRegen_Enemy");
    battle().cancel("StaminaRegen_Princess");
    battle().TotalWaveCount = 9;
    for (Unit* princess : team().everyone()) princess->stats[Stat::Avoid_Percent] = princess->stats[Stat::Stun_Reg] = 0;
    refreshTeam();
  }

  void refreshTeam() {
    for (Unit* princess : team().everyone()) {
      princess->HP = princess->HP_MAX = kEndless;
      princess->Behavior = 2;
      princess->marks.ResetStatusMark();
    }
  }

  // Round numbers and no chances, and no points, so that they stand still.
  void wave(std::initializer_list<std::string_view> codes) {
    Stats stats;
    stats[Stat::Max_HP] = 1000;
    stats[Stat::Physics_Damage] = 100;
    stats[Stat::Max_Behavior] = 5;
    enemyTeam().InitAction();
    placeEnemies(codes, stats);
    driver_.frame();
  }

  // The numbers of the enemies from front to back, such as "231".
  std::string order() {
    std::string numbers;
    for (const BattlePosition place : allOf<BattlePosition>()) {
      if (enemyTeam().at(place)) numbers += std::to_string(enemyTeam().at(place)->number());
    }
    return numbers;
  }

  void tick(int times, int number = 1) {
    for (int n = 0; n < times; ++n) enemy(number).SliderUpdate();
  }
};

}  // namespace qv::test

// A real battle that stands still: round numbers, no luck, three enemies that never act, and no tick but the test's
// own.
#pragma once

#include <gtest/gtest.h>

#include "battle/battle_manager_cntr.h"
#include "data/item.h"
#include "data/keys.h"
#include "playtest/driver.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv::test {

class Squad : public testing::Test {
 protected:
  static constexpr float kAttack = 1000, kHealth = 1000, kEnemyHealth = 100000, kPoints = 5;

  // The letters of the five slots; "-" leaves one empty.
  void muster(std::string_view letters) {
    Prefs& prefs = driver.prefs();
    prefs.setInt(keys::Day, 1000);
    prefs.setString(keys::DungeonType, "A");
    for (int slot = 0; slot < kTeamSize; ++slot) {
      const auto type = named<PrincessType>(letters.substr(static_cast<size_t>(slot), 1));
      prefs.setString(keys::teamSlot(slot + 1), type ? teamToken(*type) : "");
      if (type) prefs.setString(keys::princess(*type), freshPrincessRecord(*type, 1));
    }
    driver.start("Battle");
    ASSERT_TRUE(driver.until(2, [&] { return battle().pending("BattleStart"); }));
    for (const char* timer : {"BattleStart", "StaminaRegen_Princess"}) battle().cancel(timer);
    for (Princess_Cntr* each : team().princesses()) makePlain(*each);
    placeDummies();
    driver.wait(0.6f);
  }
  void TearDown() override { EXPECT_EQ(driver.missingCount(), 0); }

  Battle_Manager_Cntr& battle() { return Battle_Manager_Cntr::in(driver.scene()); }
  TeamControl_Manager_Cntr& team() { return TeamControl_Manager_Cntr::in(driver.scene()); }
  Princess_Cntr& princess(int number) { return *Handle<Princess_Cntr>(team().princess(number)); }
  Unit& enemy(int number) { return *Handle<Unit>(team().enemies().unit(number)); }
  // In multiples of her attack.
  float damageTo(int number) { return (kEnemyHealth - enemy(number).HP) / kAttack; }

  // The letters at the front, middle, back, support and reserve.
  std::string line() {
    std::string letters;
    for (const BattlePosition place : allOf<BattlePosition>()) {
      letters += team().at(place) ? nameOf(team().princessAt(place)->Princess_Type) : "-";
    }
    return letters;
  }
  void tick(int number, int runs = 1) {
    for (int n = 0; n < runs; ++n) {
      princess(number).StaminaRegen();
      princess(number).SliderUpdate();
    }
  }

  Object& menuOf(int number) { return (number == kSupportNo ? team().supportMenu : princess(number).menu()).object(); }
  void pressButton(int number, std::string_view button) {
    driver.tap(number == kSupportNo ? team().Support.object() : princess(number).object());
    driver.tap(menuOf(number)[button]);
  }
  void pressButton(int number, int slot) {
    pressButton(number, slot == 0 ? "Button_Attack" : fmt::format("Button_Skill_{}", slot));
  }
  static Object& targetMark(Unit& unit) { return unit.marks.panel()["Target_Mark"]; }

  playtest::Driver driver;

 private:
  static void makePlain(Princess_Cntr& princess) {
    Stats& stats = princess.PrincessClass.stats = {};
    stats[Stat::Physics_Damage] = kAttack;
    stats[Stat::Max_HP] = kHealth;
    stats[Stat::Max_Behavior] = stats[Stat::Start_Behavior] = kPoints;
    princess.PrincessClass.Skill_Level = {};
    princess.GetBattleStat();
  }

  void placeDummies() {
    Object& enemies = driver.object("EnemyTeam");
    enemies.destroyChildren();
    for (int number = 1; number <= 3; ++number) {
      auto& dummy = driver.scene().instantiate("Enemy/Enemy_A", &enemies).require<Enemy_Cntr>();
      dummy.object().name = fmt::format("Enemy_{}", number);
      dummy.object().position = standPoint(driver.scene(), dummy.object().name);
      dummy.Enemy_No = number;
      dummy.Enemy_Position = static_cast<BattlePosition>(number - 1);
      dummy.EnemyClass.stats[Stat::Max_HP] = kEnemyHealth;
      dummy.GetBattleStat();
    }
    team().enemies().regroup();
    // With the lock in nobody's hands they cannot answer a hit.
    EnemyTeamControl_Manager_Cntr::in(driver.scene()).takeLock(-1);
  }
};

}  // namespace qv::test

// A real battle that stands still: round numbers, no luck, three enemies that never act, and no tick but the test's
// own.
#pragma once

#include "support/battle.h"

namespace qv::test {

class Squad : public BattleTest {
 protected:
  static constexpr float kAttack = 1000, kHealth = 1000, kEnemyHealth = 100000, kPoints = 5;

  // The letters of the five slots; "-" leaves one empty.
  void muster(std::string_view letters) {
    for (int slot = 0; slot < kTeamSize; ++slot) {
      const auto type = named<PrincessType>(letters.substr(static_cast<size_t>(slot), 1));
      prefs().setString(keys::teamSlot(slot + 1), type ? teamToken(*type) : "");
      if (type) prefs().setString(keys::princess(*type), freshPrincessRecord(*type, 1));
    }
    startBattle();
    ASSERT_TRUE(driver_.until(2, [&] { return battle().pending("BattleStart"); }));
    for (const char* timer : {"BattleStart", "StaminaRegen_Princess"}) battle().cancel(timer);
    for (Princess_Cntr* each : team().princesses()) makePlain(*each);
    placeDummies();
    driver_.wait(0.6f);
  }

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
    driver_.tap(number == kSupportNo ? team().Support.object() : princess(number).object());
    driver_.tap(menuOf(number)[button]);
  }
  void pressButton(int number, int slot) {
    pressButton(number, slot == 0 ? "Button_Attack" : fmt::format("Button_Skill_{}", slot));
  }
  static Object& targetMark(Unit& unit) { return unit.marks.panel()["Target_Mark"]; }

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
    Stats stats;
    stats[Stat::Max_HP] = kEnemyHealth;
    placeEnemies({"A", "A", "A"}, stats);
    // With the lock in nobody's hands they cannot answer a hit.
    enemyTeam().takeLock(-1);
  }
};

}  // namespace qv::test

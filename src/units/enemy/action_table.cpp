/*
 * Holds the choices of the enemy codes as fixed rows, and finds the row for a code, the band for a
 * roll and the trigger for a skill. A roll selects one band of a row, and that band's need and
 * price then decide whether its skill starts. The rows stay unchanged once built, so pointers to
 * rows and bands can be kept.
 */
#include "units/enemy/action_table.h"

#include "engine/core/lookup.h"
#include "engine/core/strings.h"

namespace qv {

// The table is built on the first call and lives until the program ends. The bands of a row must
// stand in rising order of lastRoll, since bandOf() takes the first that fits; the distance from
// the band before sets the chance. In row A, 0 to 69 gives skill 1 and 70 to 99 gives skill 2. A
// roll whose need fails does not slide on to the next band: in row G, a roll of 45 away from the
// front chooses nothing.
std::span<const ActionRow> actionTable() {
  using enum Need;
  using enum ActionRow::Temper;
  // Names for bare flags that count by position: kRetested is the fifth value of a band,
  // kStepsBack the fifth of a row. Values before them must be written out, as Patient is for
  // Boss_C.
  constexpr bool kRetested = true, kStepsBack = true;
  // clang-format off
  static const ActionRow kRows[] = {
      //         {last roll, skill, points, need}..., then the skills that step
      {"A",      {{69, "1", 1}, {99, "2", 1, FoeNotStunned, kRetested}}, "1"},
      {"B",      {{49, "3", 1}, {74, "2", 1, FoeNotWeakened, kRetested}, {99, "1", 3}}, "13"},
      {"C",      {{49, "3", 1}, {74, "2", 2, NoAttackUp, kRetested}, {99, "1", 2}}, "13"},
      {"D",      {{69, "1", 2}, {99, "3", 1}}},
      {"E",      {{49, "3", 1}, {74, "4", 3}, {99, "5", 1, NoAttackUp}}, "34"},
      {"F",      {{29, "1", 1}, {59, "2", 1}, {79, "3", 3}, {99, "4", 2, NoDefenceUp}}, "123"},
      {"G",      {{39, "1", 1, FrontAndFoeNotStunned}, {49, "2", 1, Front}, {74, "3", 1, NotFront}, {99, "4", 2, NoAttackUp}}, "12"},
      {"H",      {{39, "1", 1, Front}, {59, "2", 2, NoStaminaUp}, {99, "3", 1, NotFront}}, "1"},
      {"I",      {{39, "1", 1}, {59, "2", 1, Hurt}, {99, "3", 2}}, "13"},
      {"J",      {{34, "1", 1}, {64, "2", 2}, {99, "3", 1}}, "123"},
      {"K",      {{39, kRaiseGuard, 0, Front}, {69, "1", 1}, {99, "2", 1}}, "12", Guarded},
      {"L",      {{34, "1", 1, Front}, {69, "2", 1, NotFront}, {99, "3", 1, NoAttackUp}}, "1"},
      {"M",      {{69, "3", 1}, {99, "4", 1, NoDefenceUp}}, "3"},
      {"N",      {{34, "1", 3}, {69, "2", 2, NoAttackUp}, {99, "3", 1}}, "13"},
      {"O",      {{49, "1", 1}, {59, "2", 1, Front}, {99, "3", 3}}, "2"},
      {"P",      {{34, "1", 3}, {64, "2", 1}, {99, "3", 1}}, "13"},
      {"Q",      {{39, "1", 1}, {69, "2", 2}, {99, "3", 1}}, "12"},
      {"R",      {{49, "1", 1}, {99, "2", 1, NoDefenceUp}}, "1"},
      {"S",      {{29, "1", 2, NoDefenceUp}, {69, "2", 1}, {99, "3", 3}}},
      {"T",      {{39, "1", 1}, {69, "2", 2}, {99, "3", 1, FoeNotStunned}}, "3"},
      {"U",      {{39, "1", 1}, {69, "2", 1}, {99, "3", 5}}},
      {"V",      {{39, "1", 5}, {69, "2", 2, Hurt}, {99, "3", 1, Front}}, "3"},
      {"W",      {{29, "1", 2, NoStaminaUp}, {69, "2", 2, Hurt}, {99, "3", 2, NoAttackUp}}},
      {"X",      {{34, "1", 1}, {69, "3", 1}, {99, "4", 1, NoAttackUp}}, "13"},
      {"Y",      {{34, "1", 1}, {64, "2", 2, FoeNotStunned}, {99, "3", 1, NoStaminaUp}}, "12"},
      {"Z",      {{49, "1", 1}, {99, "3", 1, NoAttackUp}}, "1"},
      {"AA",     {{29, "1", 1, Front}, {59, "2", 2, NoAttackUp}, {99, "3", 1, NotFront}}, "1", Fickle},
      {"AB",     {{49, "1", 2}, {79, "2", 2, Hurt}, {99, "3", 1, Front}}, "3"},
      {"AC",     {{29, "1", 1}, {59, "2", 1}, {99, "3", 2}}, "123"},
      {"AD",     {{32, "1", 2}, {65, "2", 2, NotInvincible}, {99, "3", 2, FoeBuffed}}},
      {"AE",     {{32, "1", 2, NotInvincible}, {65, "2", 1, Hurt}, {99, "3", 3}}},
      {"AF",     {{32, "1", 1, Front}, {65, "2", 1, Front}, {99, "3", 2, NotFront}}, "123"},
      {"AG",     {{32, "2", 1, NoAttackUp}, {65, "3", 1}, {99, "4", 2}}, "4"},
      {"AH",     {{32, "1", 1, NoStaminaUp}, {65, "2", 2, NoStaminaUp, false, 1}, {99, "3", 2}}, "3"},
      {"AI",     {{24, "1", 1}, {49, "2", 1}, {74, "3", 2}, {99, "4", 2, NoAttackUp}}, "123"},
      {"AJ",     {{24, "1", 1}, {49, "2", 1}, {74, "3", 2}, {99, "4", 2, FoeNotWeakened}}, "1234"},
      {"AK",     {{99, "2", 1}}},
      {"AL",     {{32, "1", 1, NoMiddlePrincess}, {65, "2", 2, MiddlePrincess}, {99, "3", 1, MiddlePrincess}}},
      {"AM",     {{32, "1", 2, HardlyInvincible}, {65, "2", 2, FoeHasPoints}, {99, "3", 1}}},
      {"Boss_A Boss_D", {{69, "1", 2}, {99, "2", 2, FoeNotStunned}}},
      {"Boss_B", {{69, "2", 1}, {99, "3", 1, Hurt}}, "2"},
      {"Boss_C", {{69, "1", 2}, {99, "2", 1, Hurt}}, "12", Patient, kStepsBack},
      {"Boss_E", {{49, "1", 1}, {74, "2", 2, FoeNotStunned}, {99, "3", 1, Hurt}}},
      {"Boss_F", {{34, "1", 1}, {69, "2", 1}, {99, "3", 1, NoStaminaUp}}, "12"},
      {"Boss_G", {{49, "2", 1}, {99, "3", 1, NoDefenceUp}}},
      {"Boss_H", {{49, "1", 1}, {69, "2", 2}, {99, "3", 1, NoAttackUp}}, "12"},
      {"Boss_I", {{34, "1", 1}, {69, "2", 1}, {99, "3", 1, NoAttackUp}}, "12"},
      {"Boss_Z", {{69, "1", 1}, {99, "2", 5}}},
      {"Boss_PA Boss_PB Boss_PE Boss_PG", {{49, "Attack", 1}, {99, "1", 2}}, "12"},
      {"Boss_PH", {{49, "Attack", 1}, {99, "1", 1}}, "12"},
      {"Boss_PJ", {{49, "Attack", 1}, {99, "1", 3}}, "12"},
      {"Boss_PC", {{32, "Attack", 1}, {65, "1", 2}, {99, "2", 2}}},
      {"Boss_PD", {{32, "Attack", 1}, {65, "1", 2}, {99, "2", 2}}, "12"},
      {"Boss_PF", {{32, "Attack", 1}, {65, "1", 1}, {99, "2", 2}}, "123"},
      {"Boss_PK", {{32, "Attack", 1}, {65, "1", 3}, {99, "2", 2}}},
  };
  // clang-format on
  return kRows;
}

// The code is compared with the separate words of a row's codes, so Boss_D finds the row it shares
// with Boss_A. An unknown code finds none, and callers must allow for that.
const ActionRow* actionRowOf(std::string_view code) {
  const std::span<const ActionRow> table = actionTable();
  return findIf(table, [&](const ActionRow& row) { return lists(splitWords(row.codes), code); });
}

// Only the end of each band is compared. In row AD, 32 is the last roll for skill 1 and 33 the
// first for skill 2, while 100 lies past the final 99.
const Band* ActionRow::bandOf(int roll) const {
  return findIf(bands, [&](const Band& one) { return roll <= one.lastRoll; });
}

// A skill of one character gets the prefix, so 1 becomes skill_1; longer names such as Attack or
// defensive_start are triggers as they stand.
std::string triggerOf(std::string_view skill) { return (skill.size() == 1 ? "skill_" : "") + std::string(skill); }

}  // namespace qv

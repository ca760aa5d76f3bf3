/*
 * Looks up what each further worn piece of a set adds, words that bonus for the player, and builds
 * and parses the codes by which pieces belong to a set. The bonuses rest on one table with a row
 * for each set, read through setBonus, which answers nothing for a set or piece outside it. The
 * codes go both ways: those built from a set number are taken apart again by setOfCode, which
 * accepts a number only in the form that setNumberText writes.
 */
#include "data/sets.h"

#include <fmt/core.h>

#include "data/common.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace qv {
namespace {

using enum Stat;

// By set, the bonus of the second, third, fourth and fifth piece.
// clang-format off
constexpr SetBonus kSetBonuses[SetCount][kLastBonusPiece - kFirstBonusPiece + 1] = {
    {{Physics_Damage, 5}, {Critical_Percent, 5}, {Blood_Percent, 8}, {Critical_Damage, 20}},  // 01
    {{Boss_Add_Damage, 5}, {Bleeding_Damage, 10}, {Max_Behavior, 1}, {Max_Behavior, 1}},  // 02
    {{Max_HP, 5}, {Physics_Defence, 10}, {Start_Behavior, 1}, {Bleeding_Percent, 10}},  // 03
    {{Avoid_Percent, 3}, {HP_Regen, 10}, {Stun_Reg, 8}, {Blood_Percent, 10}},  // 04
    {{STR, 5}, {DEX, 10}, {CON, 15}, {STR, 20}},  // 05
    {{Critical_Damage, 5}, {DEX, 10}, {STR, 15}, {CON, 20}},  // 06
    {{Physics_Damage, 5}, {Boss_Add_Damage, 10}, {Max_HP, 15}, {Physics_Damage, 20}},  // 07
    {{Avoid_Percent, 5}, {STR, 15}, {STR, 20}, {STR, 25}},  // 08
    {{Critical_Percent, 5}, {Bleeding_Damage, 15}, {Physics_Defence, 20}, {Bleeding_Damage, 25}},  // 09
    {{HP_Regen, 10}, {Physics_Defence, 15}, {CON, 20}, {STR, 25}},  // 10
    {{Blood_Percent, 8}, {Critical_Damage, 15}, {Max_Behavior, 2}, {Critical_Damage, 25}},  // 11
    {{Physics_Damage, 10}, {Boss_Add_Damage, 15}, {STR, 20}, {DEX, 25}},  // 12
    {{Start_Behavior, 1}, {Stun_Reg, 8}, {CON, 20}, {DEX, 25}},  // 13
    {{STR, 15}, {STR, 20}, {Avoid_Percent, 13}, {Start_Behavior, 2}},  // 14
    {{DEX, 20}, {Boss_Add_Damage, 25}, {Critical_Percent, 15}, {Blood_Percent, 18}},  // 15
    {{Max_HP, 20}, {CON, 20}, {STR, 25}, {DEX, 30}},  // 16
    {{Physics_Defence, 20}, {Max_HP, 25}, {CON, 30}, {Physics_Defence, 35}},  // 17
    {{Critical_Damage, 20}, {Critical_Percent, 13}, {STR, 30}, {DEX, 35}},  // 18
    {{STR, 20}, {Blood_Damage, 25}, {Bleeding_Percent, 15}, {Critical_Damage, 35}},  // 19
    {{Blood_Percent, 10}, {DEX, 25}, {Bleeding_Percent, 15}, {Critical_Damage, 35}},  // 20
    {{Max_Behavior, 2}, {CON, 25}, {Start_Behavior, 3}, {Critical_Damage, 35}},  // 21
    {{Blood_Percent, 13}, {Physics_Damage, 25}, {Physics_Damage, 30}, {Physics_Damage, 35}},  // 22
    {{HP_Regen, 25}, {Blood_Damage, 30}, {Bleeding_Percent, 18}, {Critical_Damage, 40}},  // 23
    {{Blood_Percent, 13}, {Avoid_Percent, 15}, {Max_HP, 35}, {Max_HP, 40}},  // 24
    {{Critical_Percent, 13}, {STR, 30}, {Boss_Add_Damage, 35}, {Max_HP, 40}},  // 25
    {{STR, 25}, {Start_Behavior, 3}, {STR, 35}, {CON, 40}},  // 26
    {{Avoid_Percent, 13}, {DEX, 30}, {Boss_Add_Damage, 35}, {Boss_Add_Damage, 40}},  // 27
    {{Max_Behavior, 3}, {Physics_Damage, 30}, {Physics_Defence, 35}, {Max_HP, 40}},  // 28
    {{Max_HP, 30}, {Physics_Defence, 35}, {Blood_Percent, 20}, {Physics_Damage, 45}},  // 29
    {{Physics_Damage, 30}, {HP_Regen, 35}, {Blood_Percent, 20}, {Critical_Damage, 45}},  // 30
    {{STR, 30}, {Avoid_Percent, 18}, {Max_HP, 40}, {Critical_Damage, 45}},  // 31
    {{Critical_Percent, 15}, {CON, 35}, {DEX, 40}, {STR, 45}},  // 32
    {{Critical_Damage, 30}, {Bleeding_Damage, 35}, {Bleeding_Percent, 20}, {Physics_Damage, 45}},  // 33
    {{Physics_Damage, 30}, {STR, 35}, {Boss_Add_Damage, 40}, {Physics_Damage, 45}},  // 34
    {{Bleeding_Damage, 35}, {Physics_Defence, 40}, {Max_HP, 45}, {Physics_Damage, 50}},  // 35
    {{Blood_Percent, 18}, {Blood_Damage, 40}, {Physics_Damage, 45}, {Bleeding_Percent, 25}},  // 36
    {{CON, 35}, {Max_HP, 40}, {Critical_Damage, 45}, {STR, 50}},  // 37
    {{Boss_Add_Damage, 35}, {Avoid_Percent, 20}, {STR, 45}, {HP_Regen, 50}},  // 38
    {{Blood_Damage, 35}, {Bleeding_Percent, 20}, {Critical_Percent, 23}, {Physics_Damage, 50}},  // 39
    {{Start_Behavior, 3}, {Avoid_Percent, 20}, {STR, 45}, {Max_HP, 50}},  // 40
    {{Max_HP, 35}, {Start_Behavior, 3}, {Max_Behavior, 3}, {Physics_Damage, 50}},  // 41
    {{Physics_Defence, 35}, {Physics_Defence, 40}, {Physics_Damage, 45}, {CON, 50}},  // 42
    {{HP_Regen, 35}, {Max_HP, 40}, {Boss_Add_Damage, 45}, {STR, 50}},  // 43
    {{Physics_Damage, 50}, {Start_Behavior, 3}},  // 44
    {{Physics_Damage, 50}, {Critical_Damage, 45}},  // 45
    {{Max_HP, 50}, {Max_HP, 50}},  // 46
};
// clang-format on

}  // namespace

std::optional<SetBonus> setBonus(int setNo, int pieces) {
  // Both numbers are checked before the table is indexed; a single worn piece, or a sixth, has no
  // bonus.
  if (!isSet(setNo) || pieces < kFirstBonusPiece || pieces > kLastBonusPiece) return std::nullopt;
  // Sets count from 1 and bonuses from the second piece: set 7 with 3 pieces reads row 6, column
  // 1, which is Boss_Add_Damage 10.
  const SetBonus bonus = kSetBonuses[setNo - 1][pieces - kFirstBonusPiece];
  // Sets 44 to 46 list two bonuses, and the language fills the rest of their rows with zeros. An
  // amount of 0 therefore means no bonus, so a real one must be above 0.
  return bonus.amount > 0 ? std::optional(bonus) : std::nullopt;
}

std::string GetSetApplyText(const Words& words, int setNo, int pieces) {
  const auto bonus = setBonus(setNo, pieces);
  if (!bonus) return "";
  const std::string name = Common::getOptionName(words, nameOf(bonus->stat));
  // This one bonus is worded without a plus.
  if (setNo == 15 && pieces == 3) return fmt::format("{} {} %", name, bonus->amount);
  // Amounts carry a percent sign too, since they grow by a share of themselves. Only points go
  // without: the fourth piece of set 2 ends in "+ 1", its second in "+ 5%".
  return fmt::format("{} + {}{}", name, bonus->amount, rowOf(bonus->stat).unit == StatUnit::Points ? "" : "%");
}

std::string setNumberText(int setNo) { return Common::ChangeToStringNumber(setNo, 2); }

int setOfCode(std::string_view code) {
  // "Set07_helmet" becomes "07_helmet" and then "07"; a code without an underscore is taken whole,
  // as find gives npos.
  const std::string bare = replaceAll(std::string(code), "Set", "");
  const std::string digits = bare.substr(0, bare.find('_'));
  // Text that is no number falls to 0, which isSet refuses.
  const int setNo = parseInt(digits).value_or(0);
  // Writing the number back and comparing refuses other spellings: "Set7_helmet" leaves "7", which
  // is not "07", and gives 0. Callers can use the result as a condition, since no set is numbered
  // 0.
  return isSet(setNo) && digits == setNumberText(setNo) ? setNo : 0;
}

std::string setPieceCode(int setNo, ItemKind kind) {
  // The suffix brings its own underscore, at which setOfCode cuts the number off.
  return fmt::format("Set{}{}", setNumberText(setNo), rowOf(kind).suffix);
}

std::string stoneCode(int setNo) { return "Set" + setNumberText(setNo) + "_material"; }

}  // namespace qv

// The item sets, numbered 1 to SetCount: their bonuses, the lines that describe them, and the codes of their pieces.
#pragma once

#include <optional>
#include <string>

#include "data/constants.h"
#include "data/item_kinds.h"
#include "data/stats.h"

namespace qv {

class Words;

inline constexpr int kFirstBonusPiece = 2;
inline constexpr int kLastBonusPiece = 5;

constexpr bool isSet(int setNo) { return setNo >= 1 && setNo <= SetCount; }

// A stat that is an amount grows by `amount` percent, rounded up; percentages and points grow by `amount` itself.
struct SetBonus {
  Stat stat;
  int amount;
};

// What the `pieces`-th worn piece of a set adds to the bonuses before it.
std::optional<SetBonus> setBonus(int setNo, int pieces);
// That bonus in the player's language, such as "Attack + 5%"; "" where there is none.
std::string GetSetApplyText(const Words& words, int setNo, int pieces);

std::string setNumberText(int setNo);                // "07"
std::string setPieceCode(int setNo, ItemKind kind);  // "Set07_helmet"
std::string stoneCode(int setNo);                    // "Set07_material"
int setOfCode(std::string_view code);                // 7 for both of those; 0 for a code of no set

}  // namespace qv

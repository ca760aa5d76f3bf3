// Turns a catalog entry into a piece of loot: its value, five options and its upgrade chances.
#pragma once

#include <optional>

#include "data/dungeons.h"
#include "items/catalog.h"

namespace qv {

// The bounds of an item's percentage draws; the ceiling is left out. The defaults are a box's.
struct RollRange {
  int floor = 0;
  int ceiling = 101;

  // Only the clear count is `dungeon`'s own: tier, difficulty and multiplier are those chosen on the map.
  static RollRange of(const Prefs& prefs, Dungeon dungeon);
  bool operator==(const RollRange&) const = default;
};

Item rollItem(Item entry, RollRange range, Random& random);

// A rolled item of that grade that the player's princesses can use, or nothing if the catalog has none.
// A box has no dungeon.
std::optional<Item> MakeItemByClass(const ItemCatalog& catalog, const Prefs& prefs, Random& random, Grade grade,
                                    std::optional<Dungeon> dungeon);

}  // namespace qv

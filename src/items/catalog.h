// Everything that can be found, as the item data file of one language lists it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/item.h"

namespace qv {

class Random;

class ItemCatalog {
 public:
  // Ordered, so that a seed draws the same items on every machine.
  using Table = std::map<std::string, Item, std::less<>>;

  Table HS_ItemList;       // equipment
  Table HS_SkillBookList;  // skill books
  Table HS_MaterialList;   // upgrade stones

  // Reads an ItemList up to its first faulty entry. Returns what was wrong, or "".
  [[nodiscard]] std::string load(std::string_view xml);

  // Each gives null when the catalog has no such entry.
  const Item* MakeItemByCode(std::string_view code) const;
  const Item* MakeSkillBoockByCode(PrincessType type) const;
  const Item* MakeMaterialByClass(Grade grade, Random& random) const;
  // The grade that the set's pieces and stone have; Normal for a set that the catalog lacks.
  Grade gradeOfSet(int setNo) const;

  // One of the entries that `eligible` accepts, each as likely as the next.
  static const Item* draw(const Table& table, Random& random, const std::function<bool(const Item&)>& eligible);
};

}  // namespace qv

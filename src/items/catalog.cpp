/*
 * Sorts the rows of an item list into three tables by a word in their codes, then finds entries by
 * code, set number or grade. The lookups return pointers into those tables, so a result lasts only
 * as long as its entry does. Nothing here changes a table once load has filled it.
 */
#include "items/catalog.h"

#include "data/sets.h"
#include "data/xml_rows.h"
#include "engine/core/lookup.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace qv {

std::string ItemCatalog::load(std::string_view xml) {
  return readXmlRows(xml, "ItemList", [this](XmlRow& row) {
    Item item;
    // Upgrades are earned, never listed.
    Item::fields(item, [&](std::string_view key, auto& field) {
      if (!key.starts_with("Upgrade")) row(key, field);
    });
    // Tested before the stones, so a code with both words counts as a book.
    if (contains(item.Code, "SkillBook")) return row.addTo(HS_SkillBookList, item);
    row.addTo(contains(item.Code, "material") ? HS_MaterialList : HS_ItemList, item);
  });
}

const Item* ItemCatalog::MakeItemByCode(std::string_view code) const { return findValue(HS_ItemList, code); }

const Item* ItemCatalog::MakeSkillBoockByCode(PrincessType type) const {
  return findValue(HS_SkillBookList, skillBookCode(type));
}

const Item* ItemCatalog::MakeMaterialByClass(Grade grade, Random& random) const {
  return draw(HS_MaterialList, random, [grade](const Item& stone) { return stone.Class == grade; });
}

Grade ItemCatalog::gradeOfSet(int setNo) const {
  const Item* stone = findValue(HS_MaterialList, stoneCode(setNo));
  return stone && stone->Class ? *stone->Class : Grade::Normal;
}

// Random is asked only when something was eligible, so a draw without candidates leaves its
// sequence where it was.
const Item* ItemCatalog::draw(const Table& table, Random& random, const std::function<bool(const Item&)>& eligible) {
  std::vector<const Item*> candidates;
  for (const auto& [code, item] : table) {
    if (eligible(item)) candidates.push_back(&item);
  }
  return candidates.empty() ? nullptr : random.pick(candidates);
}

}  // namespace qv

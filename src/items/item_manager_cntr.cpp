#include "items/item_manager_cntr.h"

#include "data/first_run.h"
#include "data/keys.h"
#include "data/loaded_table.h"
#include "items/grants.h"
#include "items/item_roll.h"
#include "items/reward_roll.h"

namespace qv {
namespace {

// A grant as an operation that takes a name and ignores one it does not know. It needs no creation step.
template <class Enum>
auto byName(void (*grant)(Prefs&, Enum)) {
  return [grant](Item_Manager_Cntr& self, std::string_view name) {
    if (const auto value = named<Enum>(name)) grant(self.prefs(), *value);
  };
}

}  // namespace

void Item_Manager_Cntr::expose(Operations<Item_Manager_Cntr>& ops) {
  ops.add("LoadItemXML", &Item_Manager_Cntr::LoadItemXML);
  ops.add("MakeItemByCode",
          [](Item_Manager_Cntr& self, std::string_view code) { self.catalog().MakeItemByCode(code); });
  ops.add("GetPrincess", byName(GetPrincess));
  ops.add("BugFixPrincess", byName(BugFixPrincess));
  ops.add("GetItemBox", byName(GetItemBox));
  ops.add("MakeRewardItem_Step_1", &Item_Manager_Cntr::onStart);
  ops.add("MakeRewardItem_Step_2", [](Item_Manager_Cntr& self, int chapter) {
    MakeRewardItem_Step_2(self.catalog(), self.prefs(), self.random(), chapter);
  });
}

std::optional<Item> Item_Manager_Cntr::MakeItemByClass(Grade grade, std::optional<Dungeon> dungeon) {
  return qv::MakeItemByClass(catalog(), prefs(), random(), grade, dungeon);
}

void Item_Manager_Cntr::onStart() { MakeRewardItem_Step_1(catalog(), prefs(), random()); }

void Item_Manager_Cntr::LoadItemXML() {
  // At the first start this may come before the language has been stored.
  const std::string_view language = prefs().has(keys::Lang) ? kLanguageColumns[static_cast<size_t>(words().language())]
                                                            : firstLanguage(game().device().language()).stored;
  catalog_ = &loadedTable<ItemCatalog>(resources(), fmt::format("XML/Item_{}", language));
}

}  // namespace qv

// A store and a word table for the tests of the rules.
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/item.h"
#include "data/keys.h"
#include "engine/core/random.h"
#include "engine/core/trouble.h"
#include "engine/core/words.h"
#include "engine/store/prefs.h"

namespace qv {

class RulesTest : public testing::Test {
 protected:
  RulesTest() { trouble.keepQuiet(); }

  // Each of these keys reads as itself in brackets.
  void knowWords(std::initializer_list<std::string_view> known) {
    std::string xml;
    for (const std::string_view key : known) xml += fmt::format(R"(<word ID="{0}" EN="[{0}]"/>)", key);
    words.load("<WordList>" + xml + "</WordList>");
  }

  void equip(PrincessType type, EquipSlot slot, const Item& item) {
    prefs.setString(keys::equipment(type, slot), item.GetItemInfoByString());
  }

  Prefs prefs;
  Trouble trouble;
  Words words{prefs, trouble};
  Random random{7};
};

}  // namespace qv

// What the player owns, and the only ways in which that may change.
#pragma once

#include <set>
#include <string>

#include "data/item.h"

namespace qv::soak {

// Every item in the bag or worn, without what a lock, a look or an upgrade changes.
using Items = std::multiset<std::string>;
Items itemsIn(const Prefs& prefs);

class Belongings {
 public:
  // Told of every call by name.
  void hear(std::string_view operation);
  // Throws Failure if an item has gone or come since the last look without a reason, or a princess has not one card.
  void check(const Prefs& prefs);

 private:
  void checkItems(const Prefs& prefs);

  std::vector<std::string> slots_;
  Items items_;
  int day_ = 0;
  int discards_ = 0;
  int gifts_ = 0;
  bool bulkDiscard_ = false;
  bool replaced_ = true;  // by a backup, or not looked at yet
};

}  // namespace qv::soak

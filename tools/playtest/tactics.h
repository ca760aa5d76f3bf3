// What a sensible player would do next in a battle. She judges by what the screen shows; the taps are in fight.cpp.
#pragma once

#include <optional>

#include "units/princess/princess_cntr.h"

namespace qv::playtest {

// One button of one princess's menu.
struct Order {
  Handle<Princess_Cntr> princess;
  std::optional<int> slot;  // none for the swap with the reserve
  Handle<Unit> target = {};
};

// None while it is better to wait.
std::optional<Order> nextOrder(TeamControl_Manager_Cntr& team);

}  // namespace qv::playtest

// Everything that a princess can cast, and what each kind does once her pose is over.
#pragma once

#include <functional>

#include "engine/scene/handle.h"
#include "units/unit.h"

namespace qv {

class Princess_Cntr;

// The targets are those that the team had chosen when the cast began; they may be gone by now.
struct Cast {
  Princess_Cntr& caster;
  std::string_view BuffType;
  int BuffLevel;
  Handle<Princess_Cntr> ally;
  Handle<Unit> enemy;
};

struct BuffKind {
  std::string_view name;
  int slot;                                     // of its cost and its level
  std::optional<std::string_view> voice;        // the ending of her cry
  std::function<void(const Cast&)> apply = {};  // an attack has a script instead
};

// None for any other name.
const BuffKind* buffKind(std::string_view name);

}  // namespace qv

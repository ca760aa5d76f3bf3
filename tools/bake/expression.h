// The ${...} expressions of content files. docs/content.md lists what they can say.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/strings.h"

namespace qv::bake {

// Named texts, falling back on an outer scope.
struct Scope {
  const Scope* outer = nullptr;
  StringMap<std::string> values;

  const std::string* find(std::string_view name) const;
};

// Both throw std::runtime_error for what they cannot read.
std::string evaluate(std::string_view expression, const Scope& scope);
std::string substitute(std::string_view text, const Scope& scope);

// Everything but "", "0" and "false".
bool isTrue(std::string_view value);

}  // namespace qv::bake

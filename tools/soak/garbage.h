// Ways to spoil a value or a file.
#pragma once

#include "engine/core/random.h"
#include "engine/store/prefs.h"

namespace qv::soak {

// Never the same bytes: cut short, overwritten in places, with a word or number changed, or plain noise.
std::string spoiled(std::string bytes, Random& random);
// Of any type, and often at the edge of its range.
Prefs::Value spoiledValue(const Prefs::Value& value, Random& random);

}  // namespace qv::soak

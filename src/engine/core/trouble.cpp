/*
 * Records each message before checking the quiet flag, so silenced ones still count.
 */
#include "engine/core/trouble.h"

#include <fmt/core.h>

namespace qv {

void Trouble::missing(std::string_view what) {
  if (missed_.emplace(what).second && !quiet_) fmt::print(stderr, "missing: {}\n", what);
}

}  // namespace qv

/*
 * Names the content folder set by the build, and keeps each alert besides printing it.
 */
#include "playtest/headless_device.h"

#include <fmt/core.h>

namespace qv::playtest {

std::filesystem::path bakedFolder() { return BAKED_FOLDER; }

void HeadlessDevice::alert(const std::string& message) {
  alerts.push_back(message);
  fmt::print(stderr, "alert: {}\n", message);
}

}  // namespace qv::playtest

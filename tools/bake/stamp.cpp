/*
 * Boils files down to a number from their paths, sizes and times of last writing, without reading
 * their contents, and compares it with a line kept in the baked folder. The inputs are summed up
 * once, at construction, but the baked folder at each call, so write() belongs after the last
 * baked file.
 */
#include "bake/stamp.h"

#include <fmt/core.h>

#include "engine/core/files.h"

namespace qv::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = ".stamp";

size_t stateOfFile(const fs::path& file) {
  return std::hash<std::string>{}(fmt::format("{} {} {}", file.string(), fs::file_size(file),
                                              fs::last_write_time(file).time_since_epoch().count()));
}

// A sum, so that the order of the listing does not matter.
size_t stateOfFolder(const fs::path& folder) {
  size_t sum = 0;
  // With an error code a missing folder lists as empty and sums to 0 instead of throwing.
  std::error_code noFolder;
  for (const auto& entry : fs::recursive_directory_iterator(folder, noFolder)) {
    // The stamp leaves itself out, as writing it would change the very state it records.
    if (entry.is_regular_file() && entry.path().filename() != kFile) sum += stateOfFile(entry.path());
  }
  return sum;
}

}  // namespace

Stamp::Stamp(const fs::path& content, const fs::path& program, fs::path baked)
    : inputs_(fmt::format("{:x} {:x}", stateOfFolder(content), stateOfFile(program))), baked_(std::move(baked)) {}

bool Stamp::holds() const { return readFile(baked_ / kFile) == text(); }

void Stamp::write() const { writeFile(baked_ / kFile, text()); }

std::string Stamp::text() const { return fmt::format("{} {:x}\n", inputs_, stateOfFolder(baked_)); }

}  // namespace qv::bake

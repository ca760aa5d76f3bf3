/*
 * Lists a hash for each XML, sprite and rig file in the baked folder, then checks files against
 * that list as they are needed. write makes the list, the constructor reads it back, and vouchFor
 * compares and remembers damage, which insist later turns into an exception.
 */
#include "engine/scene/checksums.h"

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/gfx/art.h"

namespace qv {
namespace {

// The bake and the game are built together, so they agree on the library's hash.
std::string sumOf(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = readFile(file);
  // No hexadecimal sum can equal "none", so a listed file that has since vanished counts as
  // changed.
  return bytes ? fmt::format("{:x}", std::hash<std::string>()(*bytes)) : "none";
}

}  // namespace

void Checksums::write(const std::filesystem::path& baked) {
  std::string lines;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(baked)) {
    const std::filesystem::path ending = entry.path().extension();
    if (ending != ".xml" && ending != kSpriteEnding && ending != kRigEnding) continue;
    // Relative, with forward slashes: the same form as the path and ending that vouchFor joins.
    lines += fmt::format("{}\t{}\n", entry.path().lexically_relative(baked).generic_string(), sumOf(entry.path()));
  }
  writeFile(baked / kFile, lines);
}

Checksums::Checksums(std::filesystem::path baked) : baked_(std::move(baked)) {
  const std::string lines = readFile(baked_ / kFile).value_or("");
  for (const std::string_view line : split(lines, '\n')) {
    if (const size_t tab = line.find('\t'); tab != std::string_view::npos)
      unchecked_.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
}

bool Checksums::vouchFor(std::string_view path, std::string_view ending) {
  const auto listed = unchecked_.find(std::string(path).append(ending));
  // Either never listed, or already checked and struck off below.
  if (listed == unchecked_.end()) return true;
  if (sumOf(baked_ / listed->first) == listed->second) return unchecked_.erase(listed), true;
  // The entry stays listed, so asking again fails again.
  damaged_ = listed->first;
  return false;
}

void Checksums::insist() const {
  if (!foundDamage()) return;
  throw DamagedContent(
      fmt::format("The game's file {} is damaged or gone. Your progress is safe. Delete the folder {} and run ./play "
                  "to make it anew.",
                  damaged_, baked_.string()));
}

}  // namespace qv

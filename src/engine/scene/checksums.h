// The bake's word on what its text files hold. The game takes rules and rewards from them and writes the results to the
// save, so one that has changed since must never be played. Pictures and sounds can do no such harm and are not listed.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/core/strings.h"

namespace qv {

struct DamagedContent : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Checksums {
 public:
  static constexpr const char* kFile = ".checksums";
  // Lists the folder's text files as they are now.
  static void write(const std::filesystem::path& baked);

  explicit Checksums(std::filesystem::path baked);

  // False for a listed file that has changed or gone. Each is looked at once, when it is first needed.
  bool vouchFor(std::string_view path, std::string_view ending);
  bool foundDamage() const { return !damaged_.empty(); }
  // Throws DamagedContent, with a message for the player, once a file has failed.
  void insist() const;

 private:
  std::filesystem::path baked_;
  StringMap<std::string> unchecked_;
  std::string damaged_;
};

}  // namespace qv

// Lets a bake with nothing to do end before it expands a single source.
#pragma once

#include <filesystem>
#include <string>

namespace qv::bake {

class Stamp {
 public:
  // Notes the state of the sources and of the baking program now, so that an edit during the bake is seen next time.
  Stamp(const std::filesystem::path& content, const std::filesystem::path& program, std::filesystem::path baked);

  // Whether sources, program and baked files are all as they were at the last write().
  bool holds() const;
  void write() const;

 private:
  std::string text() const;

  std::string inputs_;
  std::filesystem::path baked_;
};

}  // namespace qv::bake

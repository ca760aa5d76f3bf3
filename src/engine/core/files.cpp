/*
 * Reads and writes whole files as bytes and makes scratch folders.
 */
#include "engine/core/files.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace qv {

std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The draft lies beside the target, so the rename stays within one file system and a failed
  // write leaves the old file whole.
  const std::filesystem::path draft = file.string() + ".draft";
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  out.close();
  // Checked after close, since buffered bytes may fail only when flushed.
  if (!out) throw std::runtime_error("cannot write " + file.string());
  std::filesystem::rename(draft, file);
}

TemporaryFolder::TemporaryFolder() {
  std::random_device entropy;
  // create_directory gives false for a name already taken, which draws another.
  do {
    path_ = std::filesystem::temp_directory_path() / ("scratch-" + std::to_string(entropy()));
  } while (!std::filesystem::create_directory(path_));
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failure without throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace qv

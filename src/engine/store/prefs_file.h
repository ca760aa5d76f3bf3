// Carries the preferences to disk, so that whenever the game is killed the file holds the state of some commit.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/store/database.h"
#include "engine/store/prefs.h"
#include "engine/store/seal.h"

namespace qv {

struct StoreInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class PrefsFile {
 public:
  // `word` is the key of what to tell the player; `detail` names the file and the fault.
  using Alert = std::function<void(std::string_view word, const std::string& detail)>;

  // Loads the file into `prefs`; values set there and not yet saved win. A file that cannot be read is set aside and
  // said so. Throws StoreInUse while another copy has the file.
  PrefsFile(std::filesystem::path file, Prefs& prefs, Alert alert);

  // Writes what is unsaved as one transaction. A failure is said once, and the next call tries again.
  void commit();

 private:
  void open();
  void load();
  void setAside(const std::string& reason);
  void create();
  void write();

  std::filesystem::path file_;
  Prefs& prefs_;
  Alert alert_;
  std::optional<Database> database_;
  std::optional<Seal> seal_;
  bool failing_ = false;
};

}  // namespace qv

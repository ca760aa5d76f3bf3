// Where the engine reports what was asked for and not found. The game goes on; tests read the count.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

// Ends the running handler, timer or routine. The engine catches it and reports it as missing.
struct Missing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Trouble {
 public:
  // Prints each different message once, to standard error.
  void missing(std::string_view what);
  int missingCount() const { return static_cast<int>(missed_.size()); }
  const std::set<std::string, std::less<>>& missed() const { return missed_; }
  void keepQuiet() { quiet_ = true; }

  // Runs game code; whatever it throws is reported instead of ending the game.
  template <class Action>
  void guard(Action&& action) {
    try {
      action();
    } catch (const std::exception& error) {
      missing(error.what());
    }
  }

 private:
  std::set<std::string, std::less<>> missed_;
  bool quiet_ = false;
};

}  // namespace qv

// Obscures bytes, and tells on opening whether they were changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class Seal {
 public:
  static std::string randomKey();
  // Throws for a key that randomKey() cannot have made.
  explicit Seal(std::string key);

  std::string close(std::string_view plain) const;
  std::optional<std::string> open(std::string_view sealed) const;
  // A short stand-in for a text: always the same under one key, and telling nothing of it.
  std::string alias(std::string_view text) const;

 private:
  std::string key_;
};

}  // namespace qv

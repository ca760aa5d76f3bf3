// The base record of every enemy, by code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enemy.h"
#include "engine/core/strings.h"

namespace qv {

class EnemyTable {
 public:
  static constexpr std::string_view kPath = "XML/Enemy";

  // Reads an EnemyList up to its first faulty entry. Returns what was wrong, or "".
  [[nodiscard]] std::string load(std::string_view xml);

  // Null for an unknown code.
  const Enemy* MakeEnemyClass(std::string_view code) const;
  // Every code, in the file's order.
  const std::vector<std::string>& codes() const { return codes_; }

 private:
  StringMap<Enemy> HS_EnemyList;
  std::vector<std::string> codes_;
};

}  // namespace qv

// The base record of every enemy, by code.
#pragma once

#include <string>
#include <string_view>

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

 private:
  StringMap<Enemy> HS_EnemyList;
};

}  // namespace qv

#include "services/achievements.h"

#include <fmt/core.h>

#include <string_view>

namespace qv {
namespace {

struct Rule {
  Achievement::Kind kind;
  std::string_view pattern;
  std::string_view subjects;
  std::vector<int> goals;
};

std::vector<Achievement> listAchievements() {
  using enum Achievement::Kind;
  const Rule rules[] = {
      {Join, "Achievement_{}_Get", "BDEFGH", {0}},
      {Level, "Achievement_{}_Level_{}", "ABCDEFGH", {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}},
      {Kill, "Achievement_{}_Kill_{}", "ABCDEFGHIZ", {1, 5, 10, 20, 30, 40, 50, 60}},
  };
  std::vector<Achievement> table;
  for (const Rule& rule : rules) {
    for (const char subject : rule.subjects) {
      for (const int goal : rule.goals) {
        table.push_back({rule.kind, subject, goal, fmt::format(fmt::runtime(rule.pattern), subject, goal)});
      }
    }
  }
  return table;
}

}  // namespace

const std::vector<Achievement>& achievementTable() {
  static const std::vector<Achievement> kTable = listAchievements();
  return kTable;
}

}  // namespace qv

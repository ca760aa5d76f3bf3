#include "campaign/ledger.h"

#include <fmt/core.h>

#include <algorithm>

namespace qv::campaign {
namespace {

std::string row(std::string_view title, const Ledger& battles, auto belongs, bool withFloors) {
  Ledger own;
  std::ranges::copy_if(battles, std::back_inserter(own), belongs);
  if (own.empty()) return "";
  const Tally sum = tally(own);
  return fmt::format(
      "| {:9} | {:>6} | {:7} | {:4} ({:2.0f} %) | {:10} | {:5} | {:4.0f} ({:3.0f}-{:3.0f}) | {:4.0f} % |\n", title,
      withFloors ? std::to_string(sum.floors) : "", sum.battles, sum.losses, 100.0 * sum.losses / sum.battles,
      sum.mostTries, sum.level, sum.usualSeconds, sum.shortSeconds, sum.longSeconds, 100 * sum.wear);
}

}  // namespace

std::string Battle::line() const {
  return fmt::format("day {:3}  {} {:3} team {}  level {:3}  {}  {:3.0f} s  wear {:3.0f} %  {} fallen", day,
                     nameOf(dungeon), floor, nameOf(team), level, won ? "won " : "LOST", seconds, 100 * wear, fallen);
}

int lossesOn(const Ledger& battles, Dungeon dungeon, int floor) {
  int losses = 0;
  for (const Battle& battle : battles) {
    if (battle.dungeon != dungeon || battle.floor != floor) continue;
    if (battle.clearsFloor()) break;
    losses += !battle.won;
  }
  return losses;
}

Tally tally(const Ledger& battles) {
  Tally sum;
  std::vector<float> lengths;
  for (const Battle& battle : battles) {
    ++sum.battles;
    sum.losses += !battle.won;
    if (sum.level == 0) sum.level = battle.level;
    sum.wear += battle.wear / static_cast<float>(battles.size());
    sum.mostTries = std::max(sum.mostTries, lossesOn(battles, battle.dungeon, battle.floor) + battle.clearsFloor());
    if (battle.clearsFloor()) sum.floors = std::max(sum.floors, battle.floor);
    if (battle.won) lengths.push_back(battle.seconds);
  }
  if (lengths.empty()) return sum;
  std::ranges::sort(lengths);
  sum.shortSeconds = lengths[lengths.size() / 10];
  sum.usualSeconds = lengths[lengths.size() / 2];
  sum.longSeconds = lengths[lengths.size() * 9 / 10];
  return sum;
}

std::string table(const Ledger& battles) {
  std::string text =
      "| dungeon   | floors | battles |      losses | most tries | level |        seconds |   wear |\n"
      "|-----------|-------:|--------:|------------:|-----------:|------:|---------------:|-------:|\n";
  for (int chapter = 0; chapter < TotalChapterCount; ++chapter) {
    for (const Dungeon dungeon : chapter == 0 ? BossTypes : BossTypes_Chapter_2) {
      text += row(
          nameOf(dungeon), battles, [&](const Battle& it) { return it.dungeon == dungeon; }, true);
    }
    const auto inChapter = [&](const Battle& it) { return rowOf(it.dungeon).chapter == chapter; };
    text += row(fmt::format("chapter {}", chapter + 1), battles, inChapter, false);
  }
  return text;
}

}  // namespace qv::campaign

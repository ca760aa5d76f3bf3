/*
 * Adds up battles and trials and lays them out as text. Nothing here keeps state: each function
 * works from the ledgers it is given, whose order has to be the order of fighting, because the
 * counts of tries, the level on arrival and the place where she stopped depend on it. tally is the
 * common base. table filters one ledger by dungeon and chapter through row, while aims sets
 * several runs side by side, gathering cells from chapterRows and trialCell and handing them to
 * markdownTable.
 */
#include "campaign/ledger.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace qv::campaign {
namespace {

// Tallies just the battles that `belongs` accepts. With none it gives an empty string, so a
// dungeon never entered leaves no line in the table, and the division by the number of battles is
// never by zero.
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

// Indexed by a trial's mode, with the endless run at 0. aims takes its number of rows per chapter
// from the length of this list.
constexpr std::string_view kModeNames[] = {"endless dungeon, waves won", "timed, one boss, 30 s",
                                           "timed, one boss, 60 s", "timed, a crowd, 30 s", "timed, a crowd, 60 s"};

// The chapter counts from 0 here, as in rowOf, whereas a Trial counts from 1.
Ledger inChapter(const Ledger& battles, int chapter) {
  Ledger own;
  std::ranges::copy_if(battles, std::back_inserter(own),
                       [&](const Battle& it) { return rowOf(it.dungeon).chapter == chapter; });
  return own;
}

std::string share(int part, int whole) {
  return whole == 0 ? fmt::format("{} of 0", part)
                    : fmt::format("{} of {} ({:.0f} %)", part, whole, 100.0 * part / whole);
}

// The rows of one chapter's battles, a cell for each run.
std::vector<std::vector<std::string>> chapterRows(const std::vector<Pace>& runs, int chapter) {
  std::vector<std::vector<std::string>> rows;
  // Adds one row: the title, then a cell for each run in the order of `runs`, which has to match
  // the order of the heads in aims. A run without battles in this chapter gets a dash, so `cell`
  // never sees an empty ledger.
  const auto add = [&](std::string title, auto cell) {
    std::vector<std::string> cells{fmt::format("chapter {}: {}", chapter + 1, title)};
    for (const Pace& run : runs) {
      const Ledger own = inChapter(run.battles, chapter);
      cells.push_back(own.empty() ? "-" : cell(own, tally(own)));
    }
    rows.push_back(std::move(cells));
  };
  add("battles lost", [](const Ledger&, const Tally& sum) { return share(sum.losses, sum.battles); });
  add("most tries at a floor", [](const Ledger&, const Tally& sum) { return std::to_string(sum.mostTries); });
  if (chapter == 0) {
    add("first five floors without a loss", [](const Ledger& own, const Tally&) {
      constexpr int kFirstFloors = 5;
      int cleared = 0, lost = 0;
      for (const Battle& battle : own) {
        if (battle.dungeon != Dungeon::A || battle.floor > kFirstFloors) continue;
        lost += !battle.won;
        cleared += battle.clearsFloor();
      }
      // Five clears and two losses give "no, 2 lost"; three clears and one loss give "not reached
      // (1 lost)".
      if (cleared < kFirstFloors) return fmt::format("not reached ({} lost)", lost);
      return lost == 0 ? std::string("yes") : fmt::format("no, {} lost", lost);
    });
  }
  add("losses at bosses", [](const Ledger& own, const Tally& sum) {
    // Measured against the chapter's losses, not its battles: 4 losses of which 3 were at bosses
    // read "3 of 4 (75 %)".
    return share(static_cast<int>(std::ranges::count_if(own, [](const Battle& it) { return it.boss && !it.won; })),
                 sum.losses);
  });
  if (chapter == 1) {
    // Chapter 2's story meets each of its bosses on a floor or two: how many tries each took.
    add("tries at the bosses' floors", [](const Ledger& own, const Tally&) {
      std::vector<std::pair<Dungeon, int>> floors;
      for (const Battle& battle : own) {
        const std::pair place{battle.dungeon, battle.floor};
        // Each floor is listed once, in the order in which she first met its boss.
        if (battle.boss && std::ranges::find(floors, place) == floors.end()) floors.push_back(place);
      }
      std::string text;
      for (const auto& [dungeon, floor] : floors) {
        // lossesOn stops at the first clear, so the clearing try is added below: two losses and
        // then a clear read as 3. A floor still open shows its losses instead, so that it cannot
        // pass for one that was cleared.
        const int losses = lossesOn(own, dungeon, floor);
        const bool cleared = std::ranges::any_of(
            own, [&](const Battle& it) { return it.dungeon == dungeon && it.floor == floor && it.clearsFloor(); });
        text += fmt::format("{}{} {}: {}", text.empty() ? "" : ", ", nameOf(dungeon), floor,
                            cleared ? std::to_string(losses + 1) : fmt::format("{} lost, not cleared", losses));
      }
      return text.empty() ? std::string("none met") : text;
    });
  }
  add("usual battle", [](const Ledger&, const Tally& sum) {
    return fmt::format("{:.0f} s ({:.0f}-{:.0f})", sum.usualSeconds, sum.shortSeconds, sum.longSeconds);
  });
  return rows;
}

std::string where(const Ledger& battles) {
  if (battles.empty()) return "nowhere";
  // The last entry stands for where she stopped, which holds as long as battles are appended as
  // they are fought.
  const Battle& last = battles.back();
  return fmt::format("{} {}, day {}", nameOf(last.dungeon), last.floor, last.day);
}

// One run's result for a mode at the end of a chapter, counted from 1, or a dash if that trial was
// not made.
std::string trialCell(const Pace& run, int chapter, int mode) {
  const auto found = [&](int from) {
    return std::ranges::find_if(run.trials, [&](const Trial& it) { return it.chapter == from && it.mode == mode; });
  };
  const auto trial = found(chapter);
  if (trial == run.trials.end()) return "-";
  std::string cell = fmt::format("{}{}", trial->cutOff ? "at least " : "", trial->result);
  if (trial->stalemate) {
    // The result counts waves won, so the one that nobody could win is the next: 12 won means a
    // stalemate at wave 13.
    cell += fmt::format(" (a stalemate at wave {})", trial->result + 1);
  } else if (trial->cutOff && mode == 0) {
    cell += fmt::format(" (stopped after {:.0f} h)", trial->seconds / 3600);
  }
  const auto before = found(chapter - 1);
  // Growth is shown for the timed modes, whose results are damage: 3000 after 1200 gives "(x2.5)".
  // The first chapter has nothing before it, and an earlier result of 0 is left out because it
  // would be the divisor.
  if (mode > 0 && before != run.trials.end() && before->result > 0) {
    cell += fmt::format(" (x{:.1f})", static_cast<double>(trial->result) / static_cast<double>(before->result));
  }
  return cell;
}

}  // namespace

std::string Battle::line() const {
  std::string text = fmt::format(
      "day {:3}  {} {:3} team {}  level {:3}  {}  {:3.0f} s  wear {:3.0f} %  {} fallen  defence {:.0f}", day,
      nameOf(dungeon), floor, nameOf(team), level, won ? "won " : "LOST", seconds, 100 * wear, fallen, defence);
  if (!boss || won) return boss ? text + "  boss" : text;
  // Below 0 means that the boss never appeared, so the wave reached tells more than her health
  // would.
  if (bossKept < 0) return fmt::format("{}  boss, lost in wave {}", text, wave);
  return fmt::format("{}  boss, who kept {:.0f} % of her health", text, 100 * bossKept);
}

// The stalemate is tested first because such a trial can be marked as cut off as well. The mode
// must be a valid index into kModeNames.
std::string Trial::line() const {
  return fmt::format("after chapter {}  {}  {}{}  {:5.0f} s", chapter, kModeNames[mode], result,
                     stalemate ? ", a stalemate"
                     : cutOff  ? ", cut off"
                               : "",
                     seconds);
}

// Reads from the front and stops at the first clear, so losses in later replays do not count. For
// lost, lost, cleared, lost it gives 2. A win by team A in chapter 2 neither counts nor stops the
// search.
int lossesOn(const Ledger& battles, Dungeon dungeon, int floor) {
  int losses = 0;
  for (const Battle& battle : battles) {
    if (battle.dungeon != dungeon || battle.floor != floor) continue;
    if (battle.clearsFloor()) break;
    losses += !battle.won;
  }
  return losses;
}

// The same search from the back: lost, lost, cleared, lost gives 1 here.
int lossesSinceCleared(const Ledger& battles, Dungeon dungeon, int floor) {
  int losses = 0;
  for (const Battle& battle : battles | std::views::reverse) {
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
    // Keeps the first level that is not 0, which is the level on arrival since the ledger runs in
    // order.
    if (sum.level == 0) sum.level = battle.level;
    sum.wear += battle.wear / static_cast<float>(battles.size());
    // The clearing battle counts as a try itself. Two losses and a clear yield 2, 2 and 3, of
    // which the highest stays; a floor never cleared counts its losses alone.
    sum.mostTries = std::max(sum.mostTries, lossesOn(battles, battle.dungeon, battle.floor) + battle.clearsFloor());
    if (battle.clearsFloor()) sum.floors = std::max(sum.floors, battle.floor);
    if (battle.won) lengths.push_back(battle.seconds);
  }
  // Without a win the three lengths stay 0, and the indexing below needs at least one.
  if (lengths.empty()) return sum;
  std::ranges::sort(lengths);
  // Positions in the sorted lengths: with 20 wins these are the entries at 2, 10 and 18, counted
  // from 0. With a single win all three are that one.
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
    // A test for one battle, which hides the function of the same name in this scope. The
    // chapter's row leaves the floors blank, since the highest floor across several dungeons would
    // say little.
    const auto inChapter = [&](const Battle& it) { return rowOf(it.dungeon).chapter == chapter; };
    text += row(fmt::format("chapter {}", chapter + 1), battles, inChapter, false);
  }
  return text;
}

}  // namespace qv::campaign

namespace qv::campaign {

namespace {

// A table in Markdown under its head: the first column to the left, the others to the right, each as wide as its widest
// cell.
std::string markdownTable(const std::vector<std::string>& head, const std::vector<std::vector<std::string>>& rows) {
  // One width per head cell, so no row may have more cells than the head.
  std::vector<size_t> widths(head.size());
  for (const auto& cells : rows) {
    for (size_t column = 0; column < cells.size(); ++column)
      widths[column] = std::max(widths[column], cells[column].size());
  }
  for (size_t column = 0; column < head.size(); ++column)
    widths[column] = std::max(widths[column], head[column].size());
  const auto line = [&](const std::vector<std::string>& cells) {
    std::string text = "|";
    for (size_t column = 0; column < cells.size(); ++column) {
      text += column == 0 ? fmt::format(" {:<{}} |", cells[column], widths[column])
                          : fmt::format(" {:>{}} |", cells[column], widths[column]);
    }
    return text + "\n";
  };
  std::string text = line(head) + "|";
  // Matches the padded cells, which have a space on either side. At width 5 the first column gets
  // seven dashes, the others six and the colon that aligns them to the right.
  for (size_t column = 0; column < widths.size(); ++column) {
    text += std::string(column == 0 ? widths[column] + 2 : widths[column] + 1, '-') + (column == 0 ? "|" : ":|");
  }
  text += "\n";
  for (const auto& cells : rows) text += line(cells);
  return text;
}

}  // namespace

std::string aims(const std::vector<Pace>& runs) {
  std::vector<std::vector<std::string>> rows;
  // Each of these starts with its title and gains one cell per run, which keeps the columns in
  // step.
  std::vector<std::string> head{"figure"}, outcome{"how far she came"}, neglect{"who never equips or spends stops at"};
  for (const Pace& run : runs) {
    head.push_back(run.pace);
    outcome.push_back(run.cameThrough ? "all twelve, by " + where(run.battles) : "gave up at " + where(run.battles));
    neglect.push_back(where(run.neglected) + (run.neglectCameThrough ? ", and came through" : ""));
  }
  rows.push_back(outcome);
  for (int chapter = 0; chapter < TotalChapterCount; ++chapter)
    std::ranges::move(chapterRows(runs, chapter), std::back_inserter(rows));
  rows.push_back(neglect);
  // From 1, since trialCell compares this with the chapter stored in a Trial.
  for (int chapter = 1; chapter <= TotalChapterCount; ++chapter) {
    for (int mode = 0; mode < std::ssize(kModeNames); ++mode) {
      std::vector<std::string> cells{fmt::format("after chapter {}: {}", chapter, kModeNames[mode])};
      for (const Pace& run : runs) cells.push_back(trialCell(run, chapter, mode));
      rows.push_back(std::move(cells));
    }
  }
  return markdownTable(head, rows);
}

}  // namespace qv::campaign

// Chapter 2: 2,100 base floors a team, each drawn from a seed of its own, and lists that replay stretches of them.
#include "engine/core/random.h"
#include "tables/floor_lists.h"
#include "tables/floors.h"

namespace qv {
namespace {

using enum Dungeon;

// Changing this changes every floor of the chapter.
constexpr uint64_t kSeed = 0x4D4952524F52;
constexpr int kWavesPerFloor = 5;
constexpr int kEnemiesPerWave = 3;

// What the base floors are drawn from. Like the seed, this list is part of every floor: a new enemy joins floors of its
// own, never this list, or all 2,100 floors of each team would change.
constexpr std::string_view kPool[] = {"A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",
                                      "N",  "O",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",
                                      "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "AK", "AL", "AM"};

// In a team's list of `dungeon`, entries `first` to `last` are those of the list `source` from entry `from` on.
struct Replay {
  Dungeon dungeon;
  TeamType team;
  int first;
  int last;
  Dungeon source;
  int from;
  TeamType sourceTeam = team;
};

// clang-format off
constexpr Replay kReplays[] = {
    {R, TeamType::A, 0,   15,  Q, 30},
    {R, TeamType::A, 16,  44,  Q, 0},
    {R, TeamType::A, 45,  375, Q, 46},
    {R, TeamType::A, 376, 376, Q, 29},
    {R, TeamType::A, 377, 476, R, 0},
    {R, TeamType::A, 477, 899, Q, 377},
    {S, TeamType::A, 0,   99,  R, 76},
    {S, TeamType::A, 100, 100, R, 376},
    {S, TeamType::A, 101, 999, R, 0},
    {R, TeamType::B, 0,   100, R, 376, TeamType::A},
    {R, TeamType::B, 101, 120, Q, 69},
    {R, TeamType::B, 121, 188, Q, 0},
    {R, TeamType::B, 189, 899, Q, 89},
    {S, TeamType::B, 0,   99,  R, 72},
    {S, TeamType::B, 100, 100, R, 568},
    {S, TeamType::B, 101, 999, R, 0},
};

struct List {
  int baseFloors;         // a longer list starts over
  std::string_view boss;  // waits for team B
  int bossFloors;         // at the end of the list
};

// From J to S.
constexpr List kLists[] = {
    {100, "Boss_PA", 2}, {200, "Boss_PB", 2}, {300, "Boss_PC", 2}, {200, "Boss_PD", 2}, {250, "Boss_PE", 2},
    {300, "Boss_PF", 2}, {350, "Boss_PG", 2}, {400, "Boss_PH", 2}, {0,   "Boss_PK", 2}, {0,   "Boss_PJ", 1},
};
// clang-format on

const List& listOf(Dungeon dungeon) { return kLists[indexOf(dungeon) - indexOf(J)]; }

std::string baseFloor(Dungeon dungeon, TeamType team, int index) {
  Random random(kSeed ^ (uint64_t{indexOf(dungeon)} << 32 | indexOf(team) << 16 | static_cast<uint64_t>(index)));
  std::string floor;
  for (int place = 0; place < kWavesPerFloor * kEnemiesPerWave; ++place) {
    if (place > 0) floor += place % kEnemiesPerWave == 0 ? '*' : ':';
    const std::string_view code = random.pick(kPool);
    // In the Drowned Citadel team A meets a second wolf wherever a penguin would stand.
    floor += dungeon == P && team == TeamType::A && code == "S" ? "X" : code;
  }
  return floor;
}

std::string plainFloor(Dungeon dungeon, TeamType team, int index) {
  for (const Replay& replay : kReplays) {
    if (replay.dungeon == dungeon && replay.team == team && index >= replay.first && index <= replay.last) {
      return plainFloor(replay.source, replay.sourceTeam, replay.from + index - replay.first);
    }
  }
  return baseFloor(dungeon, team, index % listOf(dungeon).baseFloors);
}

}  // namespace

std::string secondChapterFloor(Dungeon dungeon, TeamType team, int index) {
  const List& list = listOf(dungeon);
  std::string floor = plainFloor(dungeon, team, index);
  if (team == TeamType::B && index >= rowOf(dungeon).floors - list.bossFloors) floor.append("*").append(list.boss);
  return floor;
}

}  // namespace qv

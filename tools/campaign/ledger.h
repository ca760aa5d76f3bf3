// Every battle of a campaign, and what they add up to.
#pragma once

#include <string>
#include <vector>

#include "data/dungeons.h"
#include "data/princess_types.h"

namespace qv::campaign {

struct Battle {
  Dungeon dungeon;
  int floor;  // from 1
  TeamType team;
  int day;
  int level = 0;      // of the team's best, going in
  float defence = 0;  // the team's on the average, going in
  bool won = false;
  float seconds = 0;
  int fallen = 0;
  float wear = 0;       // the damage that the team took, as a share of all its health
  bool boss = false;    // the floor ends with one
  int wave = 0;         // the last one reached, from 1
  float bossKept = -1;  // the share of her health that a boss still had at the end, or below 0 if she never came

  // In chapter 2 team A's win is only half of the floor.
  bool clearsFloor() const { return won && (rowOf(dungeon).chapter == 0 || team == TeamType::B); }
  std::string line() const;
};

struct Tally {
  int floors = 0;  // the highest that was cleared
  int battles = 0;
  int losses = 0;
  int mostTries = 0;  // that a floor took until it was first cleared
  int level = 0;      // on arrival
  // The length of won battles: the median, and what all but the tenth at either end stay within.
  float shortSeconds = 0, usualSeconds = 0, longSeconds = 0;
  float wear = 0;  // on average
};

using Ledger = std::vector<Battle>;

// What a team did in the endless dungeon, or in one of its timed modes.
struct Trial {
  int chapter;             // at whose end, from 1
  int mode;                // 0 for the endless run, else the timed mode
  int64_t result = 0;      // the waves won, or the damage dealt
  bool cutOff = false;     // left by the pause menu, the team still standing
  bool stalemate = false;  // for that: a wave that nobody won in the longest battle, though somebody acted
  float seconds = 0;

  std::string line() const;
};

// A whole campaign at one pace.
struct Pace {
  std::string pace;
  Ledger battles;
  bool cameThrough = false;  // all twelve joined
  Ledger neglected;          // the campaign of one who never equips or spends, at the same pace
  bool neglectCameThrough = false;
  std::vector<Trial> trials;
};

Tally tally(const Ledger& battles);
// The losses on that floor before it was first cleared.
int lossesOn(const Ledger& battles, Dungeon dungeon, int floor);
// The losses on that floor since it was last cleared: the tries that count toward giving up on it.
int lossesSinceCleared(const Ledger& battles, Dungeon dungeon, int floor);
// A row for each dungeon and each chapter, in Markdown.
std::string table(const Ledger& battles);
// The figures that the balance is judged by, with a column for each run, in Markdown.
std::string aims(const std::vector<Pace>& runs);

}  // namespace qv::campaign

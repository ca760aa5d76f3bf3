// Plays the story through as a sensible player does: she reads the game as she would its screen, and acts only by
// taps and drags. docs/balance.md has the results.
#pragma once

#include <functional>

#include "battle/battle_state.h"
#include "campaign/ledger.h"
#include "campaign/lobby.h"

namespace qv::campaign {

struct Plan {
  // She stops in the lobby on that day of that chapter, or when all twelve have joined.
  int chapter = TotalChapterCount;  // from 1
  std::optional<int> day;
  bool toTheEnd = false;  // on from there, to the last floor of the last dungeon
  float reaction = playtest::kReaction;
  bool neglectful = false;  // she never equips or spends anything, and only keeps her bag empty
  std::function<void(const Battle&)> onBattle;
  // In the lobby, as soon as a chapter is over (from 1); the end of the last is when all twelve have joined.
  std::function<void(Driver&, int chapter)> onChapterEnd;
};

// From one tap to the next, for someone who takes her time.
inline constexpr float kSlowReaction = 1;
// She gives up on a floor that she has lost this many times since she last cleared it.
inline constexpr int kMostTries = 10;

// From the splash on, with whatever the driver's store holds. False if she gave up.
// Throws Failure where the game does not let her through; the ledger keeps what she had fought by then.
bool play(Driver& driver, const Plan& plan, Ledger& ledger);

// How many chapters that save has finished: the last is over when all twelve have joined.
int chaptersOver(const Prefs& prefs);

// Fights on until the battle ends, or until `enough` holds: true. False for a stalemate, such as a last princess
// against a healer: nobody wins within the longest battle, though somebody acts. A battle in which nobody acts is a
// Failure.
bool fightToAResult(Driver& driver, const BattleState& field, float reaction, const std::function<bool()>& enough = {});

// Fights the battle that has just begun. A stalemate counts as lost, and leaves the pause menu open.
Battle fightBattle(Driver& driver, float reaction = playtest::kReaction);

}  // namespace qv::campaign

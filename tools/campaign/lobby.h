// The ways through the lobby, taken by taps and drags.
#pragma once

#include "data/dungeons.h"
#include "data/princess_types.h"
#include "playtest/driver.h"

namespace qv::campaign {

using playtest::Driver;
using playtest::Failure;

// Waits for the lobby and lets its story pass.
void arriveInLobby(Driver& driver);
// Her status screen, with the bag beside it; from the lobby or from another's screen.
void showPrincess(Driver& driver, PrincessType type);
void closeStatus(Driver& driver);
// Through the door, the map and the formation, until the battle scene is there. The mode is the endless dungeon's;
// the seating is that of the story's chapter unless another is given.
void setOut(Driver& driver, Dungeon dungeon, bool fromFirstFloor, int mode = 0, std::optional<int> seating = {});
// Opens the map on the endless dungeon, turned to that mode.
void openEndlessMode(Driver& driver, int mode);

// Everyone who has joined.
std::vector<PrincessType> roster(const Prefs& prefs);
// Whom she wants in each team slot.
using Seats = std::array<std::optional<PrincessType>, kTeamSlots>;
Seats seats(const Prefs& prefs, std::optional<int> chapter = {});

// Presses a control as soon as it can be reached.
void pressSoon(Driver& driver, std::string_view handler, std::optional<std::string_view> argument = {});

}  // namespace qv::campaign

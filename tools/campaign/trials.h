// The endless dungeon and its timed modes, tried by the team that has just finished a chapter.
#pragma once

#include "campaign/ledger.h"
#include "campaign/lobby.h"

namespace qv::campaign {

// The endless run is cut off after that much time in battle, if the team still stands.
inline constexpr float kLongestEndlessRun = 4 * 3600;

// From the lobby, on the driver's own save: one mode, with the team of that chapter (from 1). The endless run is left
// by the pause menu at a wave that is a stalemate, as a story battle is, or when it has lasted its longest.
Trial tryTheMode(Driver& driver, int chapter, int mode, float reaction);
// Every mode from the lobby, on a copy of the player's save, so that nothing won there changes the rest of her
// campaign. Each result is read off the map afterwards, as she would read her records.
std::vector<Trial> tryTheModes(Driver& driver, uint64_t seed, int chapter, float reaction);
// The same from the save in the setup's home, by the team of the chapter it has finished (or of the first). Throws
// Failure, and makes nothing, where there is no save.
std::vector<Trial> tryTheSave(const playtest::Setup& setup, float reaction);

}  // namespace qv::campaign

// Performs a score: gives each player its notes, and mixes them.
#pragma once

#include <array>

#include "bake/music_score.h"

namespace qv::bake {

std::vector<Note> notesFor(const Player& player, const Score& score, const Notation& notation);

// Left and right, as a seamless loop at the loudness that all music shares.
std::array<Signal, 2> perform(const Score& score);

}  // namespace qv::bake

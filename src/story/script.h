// What the dialogue player plays (docs/story.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/speech.h"

namespace qv {

// Entries in order. Each is a row of items joined by "|"; an item is a command word and its values joined by ":".
using Script = std::vector<std::string>;

// Who stands where in a staged scene: the argument of "SetStoryPrincess" and "SetStoryEnemy".
struct StoryActor {
  std::string type;   // a princess's letter or an enemy's code
  std::string point;  // a child of "PositionPoint"
};
using StoryCast = std::vector<StoryActor>;

// How long a line stays up, from the start of its typing.
float readingTime(std::string_view text);

}  // namespace qv

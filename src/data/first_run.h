// What a new player starts with.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "data/joinings.h"
#include "data/princess_types.h"

namespace qv {

class Prefs;

// Gives every missing key its default, so it is safe at every start. `grant` makes a princess the player's; `story` is
// when the story brings each princess in.
void SetBasicData(Prefs& prefs, const std::function<void(PrincessType)>& grant, std::span<const Joining> story);

struct FirstLanguage {
  std::string_view announced;  // as the game names it to the localization facility
  std::string_view stored;     // under keys::Lang
};

// The language of a player who has not chosen one: the device's, or else English.
FirstLanguage firstLanguage(std::string_view deviceLanguage);

}  // namespace qv

// What a princess is called in scenes, and where her pictures lie in each of her skins. Skin 0 is her own dress.
#pragma once

#include <string>
#include <string_view>

#include "data/princess_types.h"

namespace qv {

class Prefs;

// The skin that she wears; 0 also when the store names one that was never made for her.
int wornSkin(const Prefs& prefs, PrincessType type);

// The name of her portrait, and of her body under "Team" in the lobby and in a staged scene.
std::string actorName(PrincessType type);
// One layer of an actor's portrait: her body ("Idle"), a face, or her cut-in ("Skill").
std::string portraitSprite(std::string_view actor, std::string_view layer);

std::string cardSprite(PrincessType type, int skin, bool grey = false);
// Makes her card blink.
std::string cardController(PrincessType type, int skin);
// The folder of her controllers and her casting pose, with its last slash.
std::string motionFolder(PrincessType type, int skin);

}  // namespace qv

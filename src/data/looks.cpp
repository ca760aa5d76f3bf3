/*
 * Turns a princess and a skin number into resource paths. Only wornSkin checks the number against
 * the skins made for her; the path builders use whatever they are given.
 */
#include "data/looks.h"

#include <fmt/core.h>

#include "data/keys.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

std::string skinSuffix(int skin) { return skin == 0 ? "" : fmt::format("_Skin_{}", skin); }

}  // namespace

int wornSkin(const Prefs& prefs, PrincessType type) {
  const int skin = prefs.getInt(keys::skin(type));
  return madeFor(type, skin) ? skin : 0;
}

std::string actorName(PrincessType type) { return "Princess_" + nameOf(type); }

std::string portraitSprite(std::string_view actor, std::string_view layer) {
  return fmt::format("Sprite/Princess/Portrait/{}_{}", actor, layer);
}

// The grey mark comes before the skin: "Princess_A_Off_Skin_1".
std::string cardSprite(PrincessType type, int skin, bool grey) {
  return fmt::format("Sprite/Item/Princess/{}{}{}", actorName(type), grey ? "_Off" : "", skinSuffix(skin));
}

std::string cardController(PrincessType type, int skin) {
  return fmt::format("Controller/Pad/Ani_{}{}", actorName(type), skinSuffix(skin));
}

// Unlike the cards, her own dress is spelled out here, as "Skin_0".
std::string motionFolder(PrincessType type, int skin) {
  return fmt::format("Sprite/Princess/Motion/{}/Skin_{}/", actorName(type), skin);
}

}  // namespace qv

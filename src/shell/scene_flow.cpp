/*
 * Leaves the destination in the preferences before loading "Loading", because that scene reads it
 * there to know where to go.
 */
#include "shell/scene_flow.h"

#include "data/keys.h"
#include "engine/scene/scene.h"

namespace qv {

void travelTo(Game& game, std::string_view targetScene) {
  game.prefs().setString(keys::TargetScene, targetScene);
  releaseMemory(game);
  game.loadScene(kLoadingScene);
}

bool isBattle(const Scene& scene) { return scene.name() == kBattleScene; }

}  // namespace qv

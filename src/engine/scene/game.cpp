#include "engine/scene/game.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/store/prefs_file.h"

namespace qv {
namespace {
// After a stall the game slows down rather than leaping ahead.
constexpr float kLongestFrame = 1.0f / 3;
}  // namespace

Game::Game(Device& device, const Registry& registry, const std::filesystem::path& baked, uint64_t seed)
    : device_(device),
      registry_(registry),
      prefsFile_(std::make_unique<PrefsFile>(device.home() / kStoreFile, prefs_,
                                             [&device](const std::string& message) { device.alert(message); })),
      random_(seed),
      resources_(baked, trouble_) {
  words_.load(resources_.text("XML/Lang"));
}

Game::~Game() {
  if (scene_) scene_->quit();
  prefsFile_->commit();
}

void Game::start(std::string sceneName) {
  if (sceneName.empty()) sceneName = resources_.setting("FirstScene");
  loadScene(sceneName);
  enterNextScene();
  if (!scene_) throw Missing("the scene '" + sceneName + "' is missing or damaged in " + resources_.folder().string());
}

void Game::step(float realSeconds) {
  for (const auto& [name, service] : services_) trouble_.guard([&] { service->update(); });
  scene_->step(std::clamp(realSeconds, 0.0f, kLongestFrame));
  if (nextScene_) enterNextScene();
  prefsFile_->commit();
}

void Game::draw(DrawList& list) { scene_->stage().draw(list); }

void Game::enterNextScene() {
  const std::string name = *std::exchange(nextScene_, std::nullopt);
  if (!resources_.document("Scene/" + name)) return;
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, name);
  scene_->begin();
}

}  // namespace qv

/*
 * Runs the game frame by frame: services, scene, change of scene, check for damaged content, and
 * last the store's commit. insist throws before the commit, which keeps a damaged frame out of the
 * save. start must have succeeded before step or draw, which use the scene unchecked.
 */
#include "engine/scene/game.h"

#include <algorithm>

#include "engine/core/device_language.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs_file.h"

namespace qv {
namespace {
// After a stall the game slows down rather than leaping ahead.
constexpr float kLongestFrame = 1.0f / 3;

// In the device's language, since the store that holds the player's choice is what failed. English follows, in
// case that is not the player's.
std::string storeAlert(Game& game, std::string_view word, std::string_view detail) {
  Prefs choice;
  Words words(choice, game.trouble());
  words.load(game.resources().text("XML/Lang"));
  std::string text = words.text(word) + "\n";
  if (const Language language = languageOfDevice(game.device().language()); language != Language::English) {
    choice.setString(Words::kLanguageKey, kLanguageColumns[static_cast<size_t>(language)]);
    // The text fetched before a language was chosen stays below; the one in the device's language
    // goes in front.
    text.insert(0, words.text(word) + "\n\n");
  }
  return text.append(detail);
}

}  // namespace

Game::Game(Device& device, const Registry& registry, const std::filesystem::path& baked, uint64_t seed)
    : device_(device), registry_(registry), random_(seed), resources_(baked, trouble_) {
  words_.load(resources_.text("XML/Lang"));
  try {
    prefsFile_ = std::make_unique<PrefsFile>(device.home() / kStoreFile, prefs_, [this](auto word, auto& detail) {
      device_.alert(storeAlert(*this, word, detail));
    });
  } catch (const StoreInUse& refusal) {
    throw StoreInUse(storeAlert(*this, "STORE_IN_USE", refusal.what()));
  }
}

Game::~Game() {
  if (resources_.checksums().foundDamage()) return;
  // There is no scene if start failed. Components store their last values in quit, so the commit
  // follows it.
  if (scene_) scene_->quit();
  prefsFile_->commit();
}

void Game::start(std::string sceneName) {
  if (sceneName.empty()) sceneName = resources_.setting("FirstScene");
  loadScene(sceneName);
  // loadScene only notes the name; the scene is entered here, without waiting for a frame.
  enterNextScene();
  resources_.checksums().insist();
  if (!scene_) throw Missing("the scene '" + sceneName + "' is missing or damaged in " + resources_.folder().string());
}

void Game::step(float realSeconds) {
  for (const auto& [name, service] : services_) trouble_.guard([&] { service->update(); });
  // A stall of two seconds moves the scene by a third of a second.
  scene_->step(std::clamp(realSeconds, 0.0f, kLongestFrame));
  if (nextScene_) enterNextScene();
  resources_.checksums().insist();
  prefsFile_->commit();
}

void Game::draw(DrawList& list) { scene_->stage().draw(list); }

void Game::enterNextScene() {
  // The request is cleared first, so one made while the new scene begins is kept for the next
  // frame's end.
  const std::string name = std::exchange(nextScene_, std::nullopt).value();
  // Without its document the change is dropped and the present scene, if any, goes on.
  if (!resources_.document("Scene/" + name)) return;
  // Destroys the old scene before the new one is built, so the two never overlap. begin waits
  // until scene_ is set, because components reach the scene through the game.
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, name);
  scene_->begin();
}

}  // namespace qv

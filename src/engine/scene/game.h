// One running game: what outlives its scenes, and the frame. Several can exist in one process.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/trouble.h"
#include "engine/core/words.h"
#include "engine/scene/resources.h"
#include "engine/store/prefs.h"

namespace qv {

class PrefsFile;
class Registry;
class Scene;
struct DrawList;

// Something that lives from its first use until the game ends. Its constructor takes the Game.
class Service {
 public:
  virtual ~Service() = default;
  // At the start of every frame, whatever the time scale.
  virtual void update() {}
};

class Game {
 public:
  static constexpr const char* kStoreFile = "prefs.db";

  // Opens the store in the device's home folder; throws StoreInUse if another game has it.
  Game(Device& device, const Registry& registry, const std::filesystem::path& baked, uint64_t seed);
  // Lets the components save what they hold.
  ~Game();

  // Loads the first scene at once; by default the one that the settings name. Throws Missing if it was not baked.
  void start(std::string sceneName = {});
  // Throws DamagedContent when the frame has met some. Nothing of that frame is saved, then or on quitting.
  void step(float realSeconds);
  void draw(DrawList& list);

  // Both take effect at the frame's end.
  void loadScene(std::string sceneName) { nextScene_ = std::move(sceneName); }
  void quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

  Scene& scene() const { return *scene_; }
  Device& device() const { return device_; }
  const Registry& registry() const { return registry_; }
  Prefs& prefs() { return prefs_; }
  Random& random() { return random_; }
  Resources& resources() { return resources_; }
  Words& words() { return words_; }
  Trouble& trouble() { return trouble_; }

  template <class Type>
  Type& service() {
    std::unique_ptr<Service>& slot = services_[typeid(Type).name()];
    if (!slot) slot = std::make_unique<Type>(*this);
    return static_cast<Type&>(*slot);
  }

 private:
  void enterNextScene();

  Device& device_;
  const Registry& registry_;
  Trouble trouble_;
  Prefs prefs_;
  std::unique_ptr<PrefsFile> prefsFile_;
  Random random_;
  Resources resources_;
  Words words_{prefs_, trouble_};
  std::map<std::string_view, std::unique_ptr<Service>> services_;
  std::unique_ptr<Scene> scene_;
  std::optional<std::string> nextScene_;
  bool quitting_ = false;
};

}  // namespace qv

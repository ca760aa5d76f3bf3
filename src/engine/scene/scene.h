// One loaded scene: its objects, its clock and everything that runs on it.
#pragma once

#include <vector>

#include "engine/gfx/stage.h"
#include "engine/scene/object.h"
#include "engine/time/routines.h"
#include "engine/time/timers.h"
#include "engine/time/tween.h"
#include "engine/ui/input.h"

namespace qv {

class Camera;

class Scene {
 public:
  // Builds the objects of the resource "Scene/<name>"; without a name it is empty. No component runs before begin().
  explicit Scene(Game& game, std::string name = {});
  void begin();
  void step(float realSeconds);
  void back();
  void quit();

  const std::string& name() const { return name_; }
  Game& game() const { return game_; }
  Trouble& trouble() const { return trouble_; }
  Object& root() { return root_; }

  const Clock& clock() const { return clock_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

  // Among shown, living objects: the shallowest of that name, and all with that tag in tree order.
  Object* find(std::string_view objectName);
  std::vector<Object*> tagged(std::string_view tag);
  // A chain of names whose first may lie at any depth; shown objects are preferred to hidden ones.
  Object* locate(std::string_view chain);
  // The same, but throws Missing.
  Object& operator[](std::string_view chain);

  // A call by name to the object of that name. send() is silent if there is no taker; call() reports it.
  bool send(std::string_view objectName, std::string_view operation, const Argument& argument = {});
  void call(std::string_view objectName, std::string_view operation, const Argument& argument = {});

  // Makes the template at that resource path the last child of `parent` and runs its creation steps. Throws Missing.
  Object& instantiate(std::string_view path, Object* parent = nullptr);

  Camera* camera() const { return camera_.get(); }
  Transform worldToScreen() const;

  Input& input() { return input_; }
  Stage& stage() { return stage_; }
  Routines& routines() { return routines_; }
  Timers& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }

 private:
  friend class Camera;
  friend class Object;

  void awaitStart(Component& component) { starting_.emplace_back(component); }
  void awaitRemoval(Object& object) { leaving_.emplace_back(object); }
  static void createAll(Object& top);
  void runStarts();
  void runUpdates();
  void runLateUpdates();
  void removeDoomed();
  template <class Accept>
  Object* search(bool hiddenToo, Accept accept);

  Game& game_;
  Trouble& trouble_;
  std::string name_;
  Clock clock_;
  float timeScale_ = 1;
  Object root_{*this};
  Handle<Camera> camera_;
  std::vector<Handle<Component>> starting_;
  std::vector<Handle<Component>> updating_;
  std::vector<Handle<Object>> leaving_;
  std::vector<Object*> searching_;
  // After the objects, so that suspended routines are unwound while their components still exist.
  Stage stage_{*this};
  Input input_{*this};
  Routines routines_{clock_, trouble_};
  Timers timers_{clock_, trouble_};
  Tweens tweens_{clock_, trouble_};
};

}  // namespace qv

// A behaviour on an object. Through it the game's code reaches its scene, the store, the clock and the resources.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace qv {

class Attributes;
class Game;
class Object;
class Prefs;
class Random;
class Resources;
class Scene;
class Tween;
class Words;
struct ComponentType;
template <class Self>
class Operations;

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Scene& scene() const;
  Game& game() const;
  Prefs& prefs() const;
  Random& random() const;
  Resources& resources() const;
  const Words& words() const;

  // Runs the routine to its first wait. It ends when it is stopped or the object is hidden or destroyed.
  void start(std::string_view name, Routine routine);
  void stop(std::string_view name);
  bool running(std::string_view name) const;

  // Delayed and repeating calls, in scaled seconds. They stack and survive hiding.
  void after(std::string_view name, float delay, std::function<void()> call);
  void every(std::string_view name, float firstDelay, float interval, std::function<void()> call);
  void cancel(std::string_view name);
  bool pending(std::string_view name) const;

  // The tween ends early if this component or its target is destroyed.
  void play(Tween tween);

 protected:
  // Reads the attributes of the object's element. Other objects may not exist yet.
  virtual void configure(Attributes&) {}
  // Every object of the scene or template exists, but other components may not have had this step yet.
  virtual void onCreate() {}
  // After all creation steps, before the first frame in which the object is shown.
  virtual void onStart() {}
  // Every frame while shown, after onStart. Components that keep this one are not called again.
  virtual void onUpdate() { updates_ = false; }
  // Every frame after the tweens, for a component that updates: what keeps clear of what they moved, such as the
  // camera, as the frame will be drawn.
  virtual void onLateUpdate() {}
  // The object has become shown (also when it is created so) or hidden.
  virtual void onShow() {}
  virtual void onHide() {}
  // The device's back key, for every shown component.
  virtual void onBack() {}
  // The game is closing; what is stored now is still saved.
  virtual void onQuit() {}

 private:
  friend class Object;
  friend class Scene;
  friend class TreeBuilder;

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  bool updates_ = true;
};

}  // namespace qv

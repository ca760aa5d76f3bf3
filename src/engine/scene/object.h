// A named node of a scene: a placement, children and components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/argument.h"
#include "engine/scene/component.h"

namespace qv {

class Animator;
class Button;
class Graphic;
class Image;
class Slider;
class Sprite;
class Text;
class Toggle;

class Object final : public Tracked {
 public:
  explicit Object(Scene& scene) : scene_(scene) {}

  std::string name;
  std::string tag;

  // Relative to the parent.
  Vec2 position{0};
  Vec2 scale{1};
  float rotation = 0;
  // The rectangle that widgets fill, and the point of it (0 to 1 from the bottom left) that sits on the position.
  Vec2 size{0};
  Vec2 pivot{0.5f};

  // These hold for everything below too.
  std::optional<int> order;  // sorts against the whole world or interface; without one, child order decides
  bool onScreen = false;     // a canvas: in screen units, over the world, untouched by the camera
  bool clips = false;        // nothing shows or is hit outside the rectangle
  float alpha = 1;
  struct Emphasis {  // how a control shows that it is pressed or disabled
    Color tint;
    float scale = 1;
  } emphasis;

  Scene& scene() const { return scene_; }
  Rect rect() const { return {-pivot * size, (1.0f - pivot) * size}; }
  Transform localTransform() const { return Transform::of(position, rotation, scale); }
  Transform worldTransform() const;
  Vec2 worldPosition() const { return worldTransform().origin; }
  void setWorldPosition(Vec2 point);
  // Its own units to the screen's, through the camera unless it is on a canvas.
  Transform screenTransform() const;
  // The upright rectangle that it covers on the screen, in the screen's pixels.
  Rect seenOnScreen() const { return screenTransform().bounds(rect()); }

  // Its own switch, and whether it and all its parents are on.
  bool active() const { return active_; }
  bool shown() const { return shown_; }
  void setActive(bool on);
  void show() { setActive(true); }
  void hide() { setActive(false); }

  // It leaves at the frame's end, but searches and child look-ups pass over it at once.
  void destroy();
  void destroyChildren();
  bool doomed() const { return doomed_; }

  Object* parent() const { return parent_; }
  // Holds for the object itself too.
  bool isWithin(const Object& ancestor) const;
  std::string path() const;
  // Becomes the last child, so it is drawn on top. Keeps its place in the world. None is the scene's top level.
  void setParent(Object* parent);
  // The same, keeping its local position, scale and rotation instead.
  void attachTo(Object* parent);
  // The living children, hidden ones too. A copy, so it is safe to change the tree while going through it.
  std::vector<Object*> children() const;
  Object& addChild(std::string childName);

  // A chain of exact names joined by "/", hidden children too. The brackets throw Missing instead of giving none.
  Object* child(std::string_view chain) const;
  Object& operator[](std::string_view chain) const;

  template <class Type>
  Type* get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<Type*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class Type>
  Type& require() const {
    if (Type* found = get<Type>()) return *found;
    throw Missing(std::string("component ") + typeid(Type).name() + " on " + path());
  }
  template <class Type>
  std::vector<Type*> all() const {
    std::vector<Type*> found;
    for (const auto& component : components_) {
      if (auto* one = dynamic_cast<Type*>(component.get())) found.push_back(one);
    }
    return found;
  }
  // Visits every such component here and below, hidden ones too.
  template <class Type, class Visit>
  void each(Visit&& visit) const {
    for (size_t n = 0; n < components_.size(); ++n) {
      if (auto* found = dynamic_cast<Type*>(components_[n].get())) visit(*found);
    }
    for (size_t n = 0; n < children_.size(); ++n) children_[n]->each<Type>(visit);
  }
  // Runs the new component's creation step at once.
  template <class Type>
  Type& add() {
    auto& component = static_cast<Type&>(adopt(std::make_unique<Type>()));
    create();
    return component;
  }

  // Short for require<>().
  Text& text() const;
  Image& image() const;
  Sprite& sprite() const;
  Slider& slider() const;
  Toggle& toggle() const;
  Button& button() const;
  Animator& animator() const;
  // Its one text, image, sprite, rig or particle system, if it has one.
  Graphic* graphic() const { return graphic_; }

  // Runs the operation on every component that has it, at once; false if none has. All objects take "SetActive".
  bool send(std::string_view operation, const Argument& argument = {});
  // The same, but a call that nothing takes is reported as missing.
  void call(std::string_view operation, const Argument& argument = {});
  bool takes(std::string_view operation) const;
  // Itself or the nearest above it that takes the operation, if any does.
  Object* nearestTaker(std::string_view operation) {
    if (takes(operation)) return this;
    return parent_ ? parent_->nearestTaker(operation) : nullptr;
  }

 private:
  friend class Scene;
  friend class TreeBuilder;
  friend class Stage;

  Component& adopt(std::unique_ptr<Component> component);
  void create();
  void refreshShown();
  std::unique_ptr<Object> detach();

  Scene& scene_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Graphic* graphic_ = nullptr;
  bool active_ = true;
  bool shown_ = true;
  bool doomed_ = false;
};

}  // namespace qv

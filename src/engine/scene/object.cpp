/*
 * Keeps the scene tree in order: who owns whom, where objects lie, and which components hear that
 * they are shown or hidden. A parent owns its children through children_, while parent_ is a plain
 * pointer back, so attachTo() changes both. Visibility is stored in shown_ and pushed downwards by
 * refreshShown() after a switch or a move. A component goes through adopt(), then create(), then
 * the scene's start queue. Destruction is only marked here; the scene drops the object later.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qv {
namespace {
constexpr std::string_view kSetActive = "SetActive";
}

Transform Object::worldTransform() const {
  return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

void Object::setWorldPosition(Vec2 point) { position = parent_ ? parent_->worldTransform().inverse()(point) : point; }

Transform Object::screenTransform() const {
  if (onScreen) return localTransform();
  return (parent_ ? parent_->screenTransform() : scene_.worldToScreen()) * localTransform();
}

void Object::setActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  refreshShown();
}

void Object::refreshShown() {
  const bool shown = active_ && (!parent_ || parent_->shown_);
  if (shown == shown_) return;
  shown_ = shown;
  // By index, because the steps run from here can add children or components and so reallocate the
  // vectors. Children hear of the change before this object's own components.
  for (size_t n = 0; n < children_.size(); ++n) children_[n]->refreshShown();
  // A component's own step may switch the object back; the rest then belongs to that inner call.
  for (size_t n = 0; n < components_.size() && shown_ == shown; ++n) {
    Component& component = *components_[n];
    if (!component.created_) continue;
    if (!shown) scene_.routines().stopAll(component);
    // Scene::runStarts() drops hidden components from its queue, so one that has not started must
    // be queued again when it becomes shown.
    if (shown && !component.started_) scene_.awaitStart(component);
    scene_.trouble().guard([&] { shown ? component.onShow() : component.onHide(); });
  }
}

void Object::destroy() {
  // The root, having no parent, ignores the call. The exchange queues an object once, however
  // often this is called.
  if (!parent_ || std::exchange(doomed_, true)) return;
  scene_.awaitRemoval(*this);
}

void Object::destroyChildren() {
  for (const auto& each : children_) each->destroy();
}

bool Object::isWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Object::path() const { return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name; }

void Object::setParent(Object* parent) {
  const Transform world = worldTransform();
  attachTo(parent);
  const Transform above = parent_->worldTransform();
  // A parent scaled to nothing has no inverse; the object then keeps its local values under the
  // new parent.
  if (above.determinant() == 0) return;
  const Transform local = above.inverse() * world;
  position = local.origin;
  // A mirror can be told as either axis; choosing x keeps upright things upright.
  const float mirror = local.determinant() < 0 ? -1.0f : 1.0f;
  scale = {length(local.x) * mirror, length(local.y)};
  // The mirror's sign went to x, so the y axis alone gives the angle: (0, 1) reads as 0 degrees
  // and (-1, 0) as atan2(1, 0), which is 90.
  rotation = std::atan2(-local.y.x, local.y.y) * 180 / kPi;
}

void Object::attachTo(Object* parent) {
  Object& adopter = parent ? *parent : scene_.root();
  // Hanging an object below itself would cut it off from the root in a loop of ownership, so the
  // tree stays as it was.
  if (adopter.isWithin(*this)) return;
  auto self = detach();
  parent_ = &adopter;
  adopter.children_.push_back(std::move(self));
  refreshShown();
}

// The caller receives ownership; letting the result go destroys the object and all below it.
// parent_ still names the old parent.
std::unique_ptr<Object> Object::detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> living;
  for (const auto& each : children_) {
    if (!each->doomed_) living.push_back(each.get());
  }
  return living;
}

Object& Object::addChild(std::string childName) {
  Object& added = *children_.emplace_back(std::make_unique<Object>(scene_));
  added.name = std::move(childName);
  added.parent_ = this;
  added.shown_ = shown_;
  return added;
}

Object* Object::child(std::string_view chain) const {
  const size_t slash = chain.find('/');
  const std::string_view first = chain.substr(0, slash);
  for (const auto& each : children_) {
    // With "a/b", the first living child named "a" decides: if it has no "b" the answer is none,
    // even if a later sibling "a" has one.
    if (each->name == first && !each->doomed_)
      return slash == std::string_view::npos ? each.get() : each->child(chain.substr(slash + 1));
  }
  return nullptr;
}

Object& Object::operator[](std::string_view chain) const {
  if (Object* found = child(chain)) return *found;
  throw Missing(fmt::format("object {}/{}", path(), chain));
}

Component& Object::adopt(std::unique_ptr<Component> component) {
  component->object_ = this;
  component->type_ = scene_.game().registry().find(*component);
  if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic_ = graphic;
  return *components_.emplace_back(std::move(component));
}

void Object::create() {
  for (size_t n = 0; n < components_.size(); ++n) {
    Component& component = *components_[n];
    // Marked before onCreate() runs, so an add() inside that step, which calls create() again,
    // does not repeat it.
    if (std::exchange(component.created_, true)) continue;
    scene_.awaitStart(component);
    const bool wasShown = shown_;
    scene_.trouble().guard([&] { component.onCreate(); });
    // If onCreate() itself switched the object on, refreshShown() has already called onShow();
    // hence the test of both states.
    if (wasShown && shown_) scene_.trouble().guard([&] { component.onShow(); });
  }
}

Text& Object::text() const { return require<Text>(); }
Image& Object::image() const { return require<Image>(); }
Sprite& Object::sprite() const { return require<Sprite>(); }
Slider& Object::slider() const { return require<Slider>(); }
Toggle& Object::toggle() const { return require<Toggle>(); }
Button& Object::button() const { return require<Button>(); }
Animator& Object::animator() const { return require<Animator>(); }

bool Object::send(std::string_view operation, const Argument& argument) {
  // The object answers this itself: components are not asked, and the result is true even if
  // nothing changes.
  if (operation == kSetActive) return setActive(argument.as<bool>()), true;
  bool taken = false;
  for (size_t n = 0; n < components_.size(); ++n) {
    Component& component = *components_[n];
    if (!component.type_) continue;
    const auto found = component.type_->operations.find(operation);
    if (found == component.type_->operations.end()) continue;
    taken = true;
    scene_.trouble().guard([&] { found->second(component, argument); });
  }
  return taken;
}

void Object::call(std::string_view operation, const Argument& argument) {
  if (!send(operation, argument)) scene_.trouble().missing(fmt::format("operation {} on {}", operation, path()));
}

bool Object::takes(std::string_view operation) const {
  return operation == kSetActive || std::ranges::any_of(components_, [&](const auto& component) {
           return component->type_ && component->type_->operations.contains(operation);
         });
}

}  // namespace qv

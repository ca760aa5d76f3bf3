/*
 * Runs a scene frame by frame and finds objects in its tree. Components wait in starting_ until
 * runStarts() moves the shown ones to updating_, which the update passes walk. Objects to be
 * destroyed wait in leaving_ until the last act of step(), so plain pointers to them hold during
 * the frame. These queues keep handles, since an entry's target may be gone when its turn comes.
 * Calls by name go through locate(), then to the object's own send().
 */
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include "engine/gfx/camera.h"
#include "engine/scene/game.h"
#include "engine/scene/tree_builder.h"

namespace qv {

Scene::Scene(Game& game, std::string name) : game_(game), trouble_(game.trouble()), name_(std::move(name)) {
  if (!name_.empty()) TreeBuilder(*this).buildChildren(game.resources().document("Scene/" + name_), root_);
}

void Scene::begin() {
  createAll(root_);
  runStarts();
}

void Scene::step(float realSeconds) {
  // Catches components added since the last step, so that they start before their first update.
  // The second run, after the late updates, does the same for those added during this step.
  runStarts();
  clock_.advance(realSeconds, timeScale_);
  input_.update();
  timers_.update();
  runUpdates();
  routines_.update();
  tweens_.update();
  runLateUpdates();
  runStarts();
  removeDoomed();
}

void Scene::back() {
  std::vector<Component*> listeners;
  root_.each<Component>([&](Component& component) {
    if (component.started_ && component.object().shown()) listeners.push_back(&component);
  });
  // Called from a list because a listener may change the tree, which would upset the walk that
  // gathered them.
  for (Component* listener : listeners) trouble_.guard([&] { listener->onBack(); });
}

void Scene::quit() {
  root_.each<Component>([&](Component& component) {
    if (component.created_) trouble_.guard([&] { component.onQuit(); });
  });
}

void Scene::createAll(Object& top) {
  // Listed first: a creation step may add or move objects.
  std::vector<Object*> objects;
  top.each<Component>([&](Component& component) {
    // The walk gives an object's components one after another, so comparing with the last entry is
    // enough to list each object once.
    if (objects.empty() || objects.back() != &component.object()) objects.push_back(&component.object());
  });
  for (Object* object : objects) object->create();
}

void Scene::runStarts() {
  // By index, because onStart() may add components; they join the end of this queue and start in
  // the same pass.
  for (size_t n = 0; n < starting_.size(); ++n) {
    Component* component = starting_[n].get();
    // Hidden components fall out of the queue here; refreshShown() queues them again. The started_
    // test covers a component queued twice.
    if (!component || component->started_ || !component->object().shown()) continue;
    component->started_ = true;
    updating_.emplace_back(component);
    trouble_.guard([&] { component->onStart(); });
  }
  starting_.clear();
}

void Scene::runUpdates() {
  bool anyDone = false;
  for (const Handle<Component>& handle : updating_) {
    Component* component = handle.get();
    if (component && component->object().shown()) trouble_.guard([&] { component->onUpdate(); });
    anyDone = anyDone || !component || !component->updates_;
  }
  // Erased after the loop, as erasing within it would upset the iteration. Hidden components stay
  // listed while updates_ holds.
  if (anyDone) std::erase_if(updating_, [](const Handle<Component>& each) { return !each || !each->updates_; });
}

void Scene::runLateUpdates() {
  for (const Handle<Component>& handle : updating_) {
    Component* component = handle.get();
    if (component && component->updates_ && component->object().shown()) {
      trouble_.guard([&] { component->onLateUpdate(); });
    }
  }
}

void Scene::removeDoomed() {
  for (size_t n = 0; n < leaving_.size(); ++n) {
    Object* object = leaving_[n].get();
    // An ancestor removed earlier in this loop took the object with it, so its handle now reads as
    // none.
    if (!object) continue;
    object->each<Component>([&](Component& component) { routines_.stopAll(component); });
    routines_.sweep();
    object->detach();
  }
  leaving_.clear();
}

template <class Accept>
Object* Scene::search(bool hiddenToo, Accept accept) {
  searching_.assign(1, &root_);
  for (size_t n = 0; n < searching_.size(); ++n) {
    for (const auto& child : searching_[n]->children_) {
      // A switched-off child is skipped with everything below it, so testing active_ alone is
      // enough here.
      if (child->doomed_ || !(hiddenToo || child->active_)) continue;
      if (Object* found = accept(*child)) return found;
      searching_.push_back(child.get());
    }
  }
  return nullptr;
}

Object* Scene::find(std::string_view objectName) {
  return search(false, [&](Object& object) { return object.name == objectName ? &object : nullptr; });
}

std::vector<Object*> Scene::tagged(std::string_view tag) {
  std::vector<Object*> found;
  const auto visit = [&](const auto& self, const Object& parent) -> void {
    for (const auto& child : parent.children_) {
      if (child->doomed_ || !child->active_) continue;
      if (child->tag == tag) found.push_back(child.get());
      self(self, *child);
    }
  };
  visit(visit, root_);
  return found;
}

Object* Scene::locate(std::string_view chain) {
  const size_t slash = chain.find('/');
  const std::string_view first = chain.substr(0, slash);
  const auto follow = [&](Object& object) -> Object* {
    if (object.name != first) return nullptr;
    // A match whose remaining names lead nowhere counts as no match: for "Panel/Ok", a Panel
    // without Ok is passed over and the search goes on to the next Panel.
    return slash == std::string_view::npos ? &object : object.child(chain.substr(slash + 1));
  };
  Object* shown = search(false, follow);
  return shown ? shown : search(true, follow);
}

Object& Scene::operator[](std::string_view chain) {
  if (Object* found = locate(chain)) return *found;
  throw Missing(fmt::format("object {} in {}", chain, name_));
}

bool Scene::send(std::string_view objectName, std::string_view operation, const Argument& argument) {
  Object* target = locate(objectName);
  return target && target->send(operation, argument);
}

void Scene::call(std::string_view objectName, std::string_view operation, const Argument& argument) {
  if (!send(objectName, operation, argument))
    trouble_.missing(fmt::format("operation {} on {}", operation, objectName));
}

Object& Scene::instantiate(std::string_view path, Object* parent) {
  Object& made = TreeBuilder(*this).buildTemplate(path, parent ? *parent : root_);
  // Only now is the whole template in place, so a creation step can look up any object in it.
  createAll(made);
  return made;
}

Transform Scene::worldToScreen() const { return camera_ ? camera_->worldToScreen() : Transform{}; }

}  // namespace qv

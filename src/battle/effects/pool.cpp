/*
 * Hands out the waiting object that came last and still exists, and builds one from the template
 * when none does.
 */
#include "battle/effects/pool.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace qv {

Object& Pool::take(Scene& scene, std::string_view templatePath) {
  while (!waiting_.empty()) {
    Object* object = waiting_.back().get();
    waiting_.pop_back();
    // An object destroyed while it waited leaves an empty handle, which has just been dropped.
    if (object) return *object;
  }
  Object& object = scene.instantiate(templatePath);
  object.hide();
  return object;
}

void Pool::giveBack(Object& object) {
  const auto same = [&](const Handle<Object>& one) { return one.get() == &object; };
  if (object.doomed() || std::ranges::any_of(waiting_, same)) return;
  object.hide();
  object.attachTo(nullptr);
  waiting_.emplace_back(object);
}

}  // namespace qv

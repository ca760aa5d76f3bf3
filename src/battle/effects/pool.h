// Hidden objects of one template that wait to be used again, last in first out. The scene owns them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace qv {

class Pool {
 public:
  // A hidden object that nobody else holds: a waiting one, or a new one from the template.
  Object& take(Scene& scene, std::string_view templatePath);
  // Hides it and takes it off its parent, so that it outlives a unit. One that already waits here is left alone.
  void giveBack(Object& object);
  // Sees to it that one is waiting.
  void warmUp(Scene& scene, std::string_view templatePath) { giveBack(take(scene, templatePath)); }

 private:
  std::vector<Handle<Object>> waiting_;
};

}  // namespace qv

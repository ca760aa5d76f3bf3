// Puts a scene's shown graphics in order, back to front. Drawing and hit testing share it, so they always agree.
#pragma once

#include <vector>

#include "engine/gfx/draw_list.h"

namespace qv {

class Graphic;
class Object;
class Scene;

class Stage {
 public:
  explicit Stage(Scene& scene) : scene_(scene) {}

  void draw(DrawList& list);
  // The frontmost object that catches the pointer at that screen point, passing over `ignored` and all below it.
  Object* hit(Vec2 point, const Object* ignored = nullptr);

  // What a frame draws or can hit, back to front: each graphic with where it goes, what clips it, the alpha that the
  // objects above give it, and whether it is on a canvas over the world.
  struct Shown {
    Graphic* graphic = nullptr;
    Transform toScreen;
    Rect clip = kScreen;
    float alpha = 1;
    bool onScreen = false;
  };
  std::vector<Shown> shown();

 private:
  struct Placed {
    Graphic* graphic = nullptr;
    Transform toScreen;
    Color tint;
    Rect clip = kScreen;
    bool onScreen = false;
    int order = 0;
  };
  enum class Purpose { Drawing, Hitting, Seeing };
  void arrange(Purpose purpose);
  void collect(const Object& object, Placed placed, Purpose purpose);

  Scene& scene_;
  float lastCameraSize_ = 0;
  std::vector<Placed> placed_;
  std::vector<const Placed*> sorted_;
};

}  // namespace qv

/*
 * Flattens the scene's tree into placements, sorts them, then draws them, lists them or searches
 * them from the front. Each placement is handed down by value, so a child inherits from its parent
 * without affecting its siblings. Every public call rebuilds the two shared vectors, and the
 * sorted pointers hold until the next one.
 */
#include "engine/gfx/stage.h"

#include <algorithm>
#include <tuple>

#include "engine/gfx/camera.h"
#include "engine/gfx/graphic.h"
#include "engine/scene/scene.h"

namespace qv {

void Stage::collect(const Object& object, Placed placed, Purpose purpose) {
  // Drops all that was inherited: the camera's transform, tint, clip and order.
  if (object.onScreen) placed = {.onScreen = true};
  placed.toScreen = placed.toScreen * object.localTransform();
  placed.order = object.order.value_or(placed.order);
  // Hit testing skips this, so a transparent object can still catch the pointer, and a squeezed
  // one is tested at its plain scale.
  if (purpose != Purpose::Hitting) {
    placed.tint = placed.tint * object.emphasis.tint * kWhite.withAlpha(object.alpha);
    if (placed.tint.a <= 0) return;
    if (const float squeeze = object.emphasis.scale; squeeze != 1) {
      // The shift keeps the centre in place: with centre 100 and scale 0.9, 10 + 0.9 * 100 = 100.
      placed.toScreen = placed.toScreen * Transform::of(object.rect().center() * (1 - squeeze), 0, Vec2{squeeze});
    }
  }
  if (object.clips) placed.clip = overlap(placed.clip, placed.toScreen.bounds(object.rect()));
  placed.graphic = object.graphic();
  const bool drawn = placed.graphic && placed.graphic->color.a > 0, caught = placed.graphic && placed.graphic->catches;
  const bool wanted = [&] {
    switch (purpose) {
      case Purpose::Drawing: return drawn;
      case Purpose::Hitting: return caught;
      case Purpose::Seeing: break;
    }
    return drawn || caught;
  }();
  // Children are visited even when their parent's own graphic is not wanted.
  if (wanted) placed_.push_back(placed);
  for (const auto& child : object.children_) {
    if (child->active()) collect(*child, placed, purpose);
  }
}

void Stage::arrange(Purpose purpose) {
  placed_.clear();
  collect(scene_.root(), {.toScreen = scene_.worldToScreen()}, purpose);
  sorted_.clear();
  // Pointers are taken only now, because placed_ may move its elements while it grows.
  for (const Placed& placed : placed_) sorted_.push_back(&placed);
  // The address comes last, so equal orders keep the order of the walk, parents before children.
  // World graphics come before those on a canvas.
  std::ranges::sort(sorted_, {},
                    [](const Placed* placed) { return std::tuple(placed->onScreen, placed->order, placed); });
}

void Stage::draw(DrawList& list) {
  const Camera* camera = scene_.camera();
  list.clear();
  list.background = camera ? camera->background : kBlack;
  list.zooming = camera && std::exchange(lastCameraSize_, camera->size) != camera->size;
  arrange(Purpose::Drawing);
  for (const Placed* placed : sorted_) {
    Graphic& graphic = *placed->graphic;
    // What is out of sight costs nothing further, and its picture is never loaded.
    const Rect bounds = graphic.bounds();
    const Vec2 inSight = overlap(placed->toScreen.bounds(bounds), placed->clip).size();
    // Empty bounds, such as those of Particles, tell nothing about the extent, so these are still
    // drawn.
    if (bounds.size().x > 0 && bounds.size().y > 0 && (inSight.x <= 0 || inSight.y <= 0)) continue;
    graphic.draw({list, placed->toScreen, placed->tint * graphic.color, graphic.blend, placed->clip, placed->tint});
    // The world's items come first, so a count is enough to mark what is blurred.
    if (camera && camera->blur && !placed->onScreen) list.blurredItems = list.items.size();
  }
}

std::vector<Stage::Shown> Stage::shown() {
  arrange(Purpose::Seeing);
  std::vector<Shown> shown;
  shown.reserve(sorted_.size());
  for (const Placed* placed : sorted_) {
    shown.push_back({placed->graphic, placed->toScreen, placed->clip, placed->tint.a, placed->onScreen});
  }
  return shown;
}

Object* Stage::hit(Vec2 point, const Object* ignored) {
  arrange(Purpose::Hitting);
  for (auto each = sorted_.rbegin(); each != sorted_.rend(); ++each) {
    const Placed& placed = **each;
    Object& object = placed.graphic->object();
    // A transform flattened to nothing has no inverse to take the point back through.
    if (!placed.clip.contains(point) || placed.toScreen.determinant() == 0) continue;
    if (ignored && object.isWithin(*ignored)) continue;
    if (placed.graphic->bounds().contains(placed.toScreen.inverse()(point))) return &object;
  }
  return nullptr;
}

}  // namespace qv

/*
 * Looks up a sprite by its path, works out the rectangle it covers and hands its parts to the
 * brush. A null art means that nothing is shown, so drawing checks for it first.
 */
#include "engine/gfx/sprite.h"

#include "engine/scene/attributes.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"

namespace qv {

void Picture::setSprite(std::string_view path) {
  // Setting the same path again costs no lookup.
  if (path == path_) return;
  path_ = path;
  art_ = path.empty() ? nullptr : resources().sprite(path);
}

void Picture::configure(Attributes& attributes) {
  Graphic::configure(attributes);
  const std::string_view path = attributes.text("sprite");
  if (!path.empty() && !resources().hasSprite(path)) attributes.complain("no sprite " + std::string(path));
  setSprite(path);
}

Rect Picture::area(float unit) const {
  if (object().size != Vec2{0} || !art_) return object().rect();
  // A pivot of 0.25 on a width of 200 at unit 0.01 spans -0.5 to 1.5.
  return {-art_->pivot * art_->size * unit, (1.0f - art_->pivot) * art_->size * unit};
}

void Picture::drawWhole(const Brush& brush, const Rect& whole) const {
  if (art_->region.texture) brush.rectangle(whole, art_->region.texture, art_->region.uv);
  // Strips have their own textures and cover the full height between two shares of the width.
  for (const Strip& strip : art_->strips) {
    const auto x = [&](float share) { return qv::blend(whole.min.x, whole.max.x, share); };
    brush.rectangle({{x(strip.left), whole.min.y}, {x(strip.right), whole.max.y}}, strip.region.texture,
                    strip.region.uv);
  }
}

void Sprite::draw(const Brush& brush) {
  if (art()) drawWhole(brush, bounds());
}

}  // namespace qv

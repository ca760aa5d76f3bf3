#include "engine/gfx/sprite.h"

#include "engine/scene/attributes.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"

namespace qv {

void Picture::setSprite(std::string_view path) {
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
  return {-art_->pivot * art_->size * unit, (1.0f - art_->pivot) * art_->size * unit};
}

void Sprite::draw(const Brush& brush) {
  if (art()) brush.rectangle(bounds(), art()->region.texture, art()->region.uv);
}

}  // namespace qv

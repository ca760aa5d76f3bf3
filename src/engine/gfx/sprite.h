// A picture in the world.
#pragma once

#include "engine/gfx/graphic.h"

namespace qv {

// A graphic that shows one sprite resource.
class Picture : public Graphic {
 public:
  // An empty path shows nothing.
  void setSprite(std::string_view path);
  const std::string& spritePath() const { return path_; }

 protected:
  void configure(Attributes& attributes) override;
  const SpriteArt* art() const { return art_; }
  // The rectangle of the object if it has a size, else of the sprite about its origin.
  Rect area(float unit) const;
  void drawWhole(const Brush& brush, const Rect& whole) const;

 private:
  std::string path_;
  const SpriteArt* art_ = nullptr;
};

class Sprite : public Picture {
 public:
  void draw(const Brush& brush) override;
  Rect bounds() const override { return area(kWorldUnit); }
};

}  // namespace qv

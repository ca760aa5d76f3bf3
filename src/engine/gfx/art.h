// What the bake knows about each sprite and rig. The pixels themselves belong to the renderer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/strings.h"

namespace qv {

// One baked picture file: a single sprite or an atlas.
struct Texture {
  std::filesystem::path file;
  Vec2 pixels{0};  // at the finest level
};

// A rectangle of a texture; uv.min is its top left corner, from 0 to 1.
struct Region {
  const Texture* texture = nullptr;
  Rect uv;
};

struct Borders {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// An upright piece of a very wide painting, between two shares of its width.
struct Strip {
  Region region;
  float left = 0, right = 0;
};

struct SpriteArt {
  std::string path;
  Region region;
  Vec2 size{0};               // in drawing units
  Vec2 pivot{0.5f};           // from 0 to 1, from the bottom left
  Borders borders;            // the nine-slice edges, in drawing units
  std::vector<Strip> strips;  // instead of the region, so that only what the camera sees is loaded
};

// All in drawing units, y up, measured from the rig's origin in the pose as drawn.
struct RigPart {
  std::string name;
  int parent = -1;  // index of the part that carries this one; it may come later in the list
  Vec2 pivot{0};
  Rect bounds;
  Region region;  // no texture for a part that is only a joint
  bool hidden = false;
  bool additive = false;
};

struct RigArt {
  std::string path;
  std::vector<RigPart> parts;  // back to front
  Rect bounds;                 // of the parts that start shown
};

// The endings that the bake adds to a resource path.
inline constexpr const char* kSpriteEnding = ".sprite";
inline constexpr const char* kRigEnding = ".rig";

// Reads descriptions on first use and keeps them; the pointers stay good as long as the library.
class ArtLibrary {
 public:
  explicit ArtLibrary(std::filesystem::path baked);
  ~ArtLibrary();

  // None for a path that is missing or damaged.
  const SpriteArt* sprite(std::string_view path);
  const RigArt* rig(std::string_view path);

 private:
  struct Shelves;
  std::unique_ptr<Shelves> shelves_;
};

}  // namespace qv

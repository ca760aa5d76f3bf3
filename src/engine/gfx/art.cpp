/*
 * Turns the baked XML descriptions into sprite and rig records, each loaded when its path is first
 * asked for. A lookup goes through Shelves::find, which picks the read() overload by the type of
 * art. Both overloads call region(), so sprites and rigs share one table of textures.
 */
#include "engine/gfx/art.h"

#include <optional>
#include <pugixml.hpp>

namespace qv {
namespace {

// A missing node or attribute reads as 0, so absent values need no check.
Vec2 pairOf(pugi::xml_node node, const char* x, const char* y) {
  return {node.attribute(x).as_float(), node.attribute(y).as_float()};
}

}  // namespace

// Regions and callers keep pointers into these maps. An unordered_map does not move its elements
// when it grows, but erasing one would leave those pointers dangling.
struct ArtLibrary::Shelves {
  std::filesystem::path baked;
  StringMap<Texture> textures;
  StringMap<std::optional<SpriteArt>> sprites;
  StringMap<std::optional<RigArt>> rigs;

  // `picture` names the texture; `place` gives the rectangle in its pixels.
  Region region(pugi::xml_node picture, pugi::xml_node place) {
    const Vec2 corner = pairOf(place, "x", "y"), size = pairOf(place, "w", "h");
    // An absent place has width 0 and gives a region without a texture, as for a joint.
    if (size.x <= 0) return {};
    const char* file = picture.attribute("file").value();
    // The first mention of a file fixes its size; later ones reuse that entry, so pieces of an
    // atlas point to the same Texture.
    const Texture& texture = textures.try_emplace(file, Texture{baked / file, pairOf(picture, "w", "h")}).first->second;
    // Pixels become shares of the picture: x 64 and width 64 in a picture 256 wide give 0.25 to
    // 0.5.
    return {&texture, {corner / texture.pixels, (corner + size) / texture.pixels}};
  }

  void read(pugi::xml_node node, SpriteArt& sprite) {
    sprite.region = region(node.child("picture"), node.child("place"));
    sprite.size = pairOf(node, "width", "height");
    sprite.pivot = pairOf(node, "pivotX", "pivotY");
    const Vec2 near = pairOf(node, "left", "top"), far = pairOf(node, "right", "bottom");
    sprite.borders = {near.x, near.y, far.x, far.y};
    for (const pugi::xml_node strip : node.children("strip")) {
      const Vec2 shares = pairOf(strip, "left", "right");
      sprite.strips.push_back({region(strip.child("picture"), strip.child("place")), shares.x, shares.y});
    }
  }

  void read(pugi::xml_node node, RigArt& rig) {
    // Starts empty and not as a zero rectangle, which would stretch the bounds to the origin.
    std::optional<Rect> all;
    for (const pugi::xml_node each : node.children("part")) {
      // The reference holds for this round only, since the next emplace_back may move the parts.
      const RigPart& part = rig.parts.emplace_back(RigPart{
          .name = each.attribute("name").value(),
          .parent = each.attribute("parent").as_int(-1),
          .pivot = pairOf(each, "pivotX", "pivotY"),
          .bounds = {pairOf(each, "left", "bottom"), pairOf(each, "right", "top")},
          .region = region(node.child("picture"), each.child("place")),
          .hidden = each.attribute("hidden").as_bool(),
          .additive = each.attribute("additive").as_bool(),
      });
      // Hidden parts and joints stay in the list, so parent indices still fit, but do not widen
      // the bounds.
      if (part.hidden || !part.region.texture) continue;
      all = around(all.value_or(part.bounds), part.bounds);
    }
    rig.bounds = all.value_or(Rect{});
  }

  template <class Art>
  const Art* find(StringMap<std::optional<Art>>& shelf, std::string_view path, const char* ending) {
    auto found = shelf.find(path);
    if (found == shelf.end()) {
      // The empty entry goes in before the file is tried, so a failed load is remembered and not
      // repeated.
      found = shelf.emplace(path, std::nullopt).first;
      pugi::xml_document description;
      if (description.load_file((baked / (found->first + ending)).c_str())) {
        // The art is built inside the map and filled there, so its address is already the final
        // one.
        read(description.document_element(), found->second.emplace(Art{.path = found->first}));
      }
    }
    return found->second ? &*found->second : nullptr;
  }
};

ArtLibrary::ArtLibrary(std::filesystem::path baked) : shelves_(std::make_unique<Shelves>()) {
  shelves_->baked = std::move(baked);
}

// Defined here, where Shelves is complete, as unique_ptr needs that to delete it.
ArtLibrary::~ArtLibrary() = default;

const SpriteArt* ArtLibrary::sprite(std::string_view path) {
  return shelves_->find(shelves_->sprites, path, kSpriteEnding);
}

const RigArt* ArtLibrary::rig(std::string_view path) { return shelves_->find(shelves_->rigs, path, kRigEnding); }

}  // namespace qv

/*
 * Lays out the sprites and rigs whose paths match the given patterns on one labelled sheet.
 * findSubjects turns both kinds into RigArt, so that the drawing has a single case to handle.
 * drawSprites then measures the largest subject, derives the zoom, the cell and the columns from
 * it, and draws each subject with drawPart and drawLabel. Art has its y axis upwards and cairo
 * downwards, so heights are negated on the way.
 */
#include <cairo.h>
#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <set>

#include "engine/core/numbers.h"
#include "engine/gfx/art.h"
#include "engine/gfx/bitmap.h"
#include "sheet/sheet.h"

namespace qv::sheet {
namespace {

namespace fs = std::filesystem;

constexpr double kMargin = 6, kLabelHeight = 18, kSheetWidth = 1800, kGreatestZoom = 2;

struct Options {
  int cell = 0;     // the longer side of a cell; 0 fits the sheet
  int columns = 0;  // likewise
  Color ground = Color::bytes(122, 132, 148);
  bool black = false;
  std::vector<std::string> patterns;
};

// A number that cannot be read becomes 0, which means fitting the sheet, and an unreadable colour
// keeps the default. Any other word, even one with dashes, is taken as a pattern.
Options readOptions(std::span<const std::string> words) {
  Options options;
  for (size_t at = 0; at < words.size(); ++at) {
    const std::string& word = words[at];
    // Moves `at` onto the value, so that the loop does not take it for a pattern as well.
    const auto next = [&] { return ++at < words.size() ? words[at] : ""; };
    if (word == "--cell") {
      options.cell = parseInt(next()).value_or(0);
    } else if (word == "--columns") {
      options.columns = parseInt(next()).value_or(0);
    } else if (word == "--ground") {
      options.ground = parseColor(next()).value_or(options.ground);
    } else if (word == "--black") {
      options.black = true;
    } else {
      options.patterns.push_back(word);
    }
  }
  return options;
}

// Everything that the patterns name, in their order. A sprite is shown as a rig of one part.
std::vector<RigArt> findSubjects(ArtLibrary& library, const fs::path& baked, const Options& options) {
  // The set puts the paths in alphabetical order and merges a sprite and a rig of the same name
  // into one entry, which is why both are tried below.
  std::set<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(baked)) {
    if (entry.path().extension() != kSpriteEnding && entry.path().extension() != kRigEnding) continue;
    paths.insert(entry.path().lexically_relative(baked).replace_extension().generic_string());
  }
  std::vector<RigArt> subjects;
  for (const std::string& pattern : options.patterns) {
    for (const std::string& path : paths) {
      if (fnmatch(pattern.c_str(), path.c_str(), 0) != 0) continue;
      if (const RigArt* rig = library.rig(path)) subjects.push_back(*rig);
      if (const SpriteArt* sprite = library.sprite(path)) {
        const Rect bounds{{0, 0}, sprite->size};
        // The sprite's origin is its lower left corner. The reference holds until `subjects` grows
        // again; the loop below adds only to the subject's own parts.
        RigArt& subject = subjects.emplace_back(RigArt{path, {{.bounds = bounds, .region = sprite->region}}, bounds});
        for (const Strip& strip : sprite->strips) {
          // Strips are given as shares of the width and take the full height: 0.25 to 0.5 of a
          // sprite 200 wide covers 50 to 100.
          const Rect piece{sprite->size * Vec2{strip.left, 0}, sprite->size * Vec2{strip.right, 1}};
          subject.parts.push_back({.bounds = piece, .region = strip.region});
        }
      }
    }
  }
  if (subjects.empty()) throw std::runtime_error("no sprite or rig matches");
  return subjects;
}

// Maps the part's region of the picture onto its bounds: after the translation and the scale, one
// unit of the pen is one pixel of the picture. A region 64 pixels wide on a part 32 wide is scaled
// by 0.5.
void drawPart(cairo_t* pen, const RigPart& part, Bitmap& bitmap, bool black) {
  const glm::dvec2 pixels(bitmap.width, bitmap.height), size(part.bounds.size());
  const glm::dvec2 corner = glm::dvec2(part.region.uv.min) * pixels,
                   extent = glm::dvec2(part.region.uv.size()) * pixels;
  cairo_surface_t* source =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.row(0)), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * 4);
  cairo_save(pen);
  const glm::dvec2 topLeft(part.bounds.min.x, -part.bounds.max.y);
  cairo_translate(pen, topLeft.x, topLeft.y);
  cairo_scale(pen, size.x / extent.x, size.y / extent.y);
  cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);  // or strips would show their seams
  cairo_rectangle(pen, 0, 0, extent.x, extent.y);
  // The paint below would otherwise bring in the rest of the picture around the region.
  cairo_clip(pen);
  if (black) {
    cairo_set_source_rgb(pen, 0, 0, 0);
    // In black, the picture's alpha serves as the mask for a silhouette. Additive parts are left
    // out, since they only add light.
    if (!part.additive) cairo_mask_surface(pen, source, -corner.x, -corner.y);
  } else {
    cairo_set_operator(pen, part.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(pen, source, -corner.x, -corner.y);
    cairo_paint(pen);
  }
  cairo_restore(pen);
  cairo_surface_destroy(source);
}

// As much of the path's end as fits.
void drawLabel(cairo_t* pen, std::string path, glm::dvec2 middle, double room) {
  cairo_text_extents_t extents;
  // Drops leading folders one at a time, "a/b/c" to "b/c" to "c", until the text fits or no slash
  // is left. The extents then belong to the text that is drawn.
  for (;; path.erase(0, path.find('/') + 1)) {
    cairo_text_extents(pen, path.c_str(), &extents);
    if (extents.width <= room || !contains(path, "/")) break;
  }
  cairo_save(pen);
  cairo_translate(pen, middle.x, middle.y);
  // A last name that is still too wide is squeezed, 125 into 100 by 0.8; a short one is not
  // stretched.
  cairo_scale(pen, std::min(1.0, room / extents.width), 1);
  cairo_move_to(pen, -extents.width / 2, 0);
  cairo_set_source_rgb(pen, 1, 1, 1);
  cairo_show_text(pen, path.c_str());
  cairo_restore(pen);
}

}  // namespace

void drawSprites(const fs::path& baked, const fs::path& png, std::span<const std::string> arguments) {
  const Options options = readOptions(arguments);
  ArtLibrary library(baked);
  const std::vector<RigArt> subjects = findSubjects(library, baked, options);
  const auto count = static_cast<double>(subjects.size());

  // Starting from 1 keeps the divisions below away from zero.
  glm::dvec2 largest{1};
  for (const RigArt& subject : subjects) largest = glm::max(largest, glm::dvec2(subject.bounds.size()));
  // Twenty subjects of 100 by 100 give a root of 26, so 6 columns are wanted. Each could have a
  // zoom of 2.87, which is capped at 2; the cells become 212 by 230, and 8 columns of them fit in
  // the end.
  const double wanted = options.columns > 0
                            ? options.columns
                            : std::min(count, std::ceil(std::sqrt(count * 1.3 * largest.y / largest.x)));
  // The extra 1 makes up for the rounding up of the cell, so the wanted columns still fit the
  // sheet's width.
  const double zoom = options.cell > 0 ? options.cell / std::max(largest.x, largest.y)
                                       : std::min(kGreatestZoom, (kSheetWidth / wanted - 2 * kMargin - 1) / largest.x);
  const glm::dvec2 room = largest * zoom;
  const glm::dvec2 cell{std::ceil(room.x + 2 * kMargin), std::ceil(room.y + 2 * kMargin + kLabelHeight)};
  const double columns = options.columns > 0 ? wanted : std::clamp(std::floor(kSheetWidth / cell.x), 1.0, count);

  const std::shared_ptr<cairo_surface_t> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(columns * cell.x),
                                 static_cast<int>(std::ceil(count / columns) * cell.y)),
      cairo_surface_destroy);
  const std::shared_ptr<cairo_t> owner(cairo_create(surface.get()), cairo_destroy);
  cairo_t* pen = owner.get();
  cairo_select_font_face(pen, "Noto Sans CJK JP", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pen, 13);

  const Texture* loaded = nullptr;
  Bitmap bitmap;
  double index = 0;
  for (const RigArt& subject : subjects) {
    const glm::dvec2 corner = cell * glm::dvec2(std::fmod(index, columns), std::floor(index / columns));
    ++index;
    const glm::dvec3 ground(options.ground.r, options.ground.g, options.ground.b);
    cairo_set_source_rgb(pen, ground.r, ground.g, ground.b);
    cairo_rectangle(pen, corner.x + 1, corner.y + 1, cell.x - 2, cell.y - kLabelHeight - 1);
    cairo_fill(pen);
    drawLabel(pen, subject.path, corner + glm::dvec2(cell.x / 2, cell.y - 5), cell.x - 4);

    // One zoom for all shows their sizes side by side; only what would be tiny is enlarged.
    const glm::dvec2 size(subject.bounds.size()), middle(subject.bounds.center());
    // `fit` would fill the cell. With room for 300 and a common zoom of 1, a subject of 100 has a
    // fit of 3 and is drawn at 1.5, half its cell; one of 30 stops at 2.
    const double fit = std::min(room.x / size.x, room.y / size.y);
    const double ownZoom = std::max(zoom, std::min(fit / 2, kGreatestZoom));
    cairo_save(pen);
    cairo_translate(pen, corner.x + cell.x / 2, corner.y + (cell.y - kLabelHeight) / 2);
    cairo_scale(pen, ownZoom, ownZoom);
    cairo_translate(pen, -middle.x, middle.y);
    for (const RigPart& part : subject.parts) {
      if (part.hidden || !part.region.texture) continue;
      // Only the last picture is kept, so parts that follow each other on one texture decode it
      // once. An unreadable picture throws here and ends the sheet.
      if (loaded != part.region.texture) bitmap = readPicture(part.region.texture->file, 0).value();
      loaded = part.region.texture;
      drawPart(pen, part, bitmap, options.black);
    }
    cairo_restore(pen);
  }
  if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + png.string());
  }
  fmt::print("{}: {} pictures\n", png.string(), subjects.size());
}

}  // namespace qv::sheet

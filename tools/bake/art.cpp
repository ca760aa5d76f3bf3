// SVG sprites and rigs to picture files and their descriptions. See docs/art.md.
#include "engine/gfx/art.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

#include "bake/art_pixels.h"
#include "bake/bake.h"
#include "engine/core/files.h"
#include "engine/core/lookup.h"
#include "engine/core/numbers.h"

namespace qv::bake {
namespace {

namespace fs = std::filesystem;
using Node = pugi::xml_node;

// Part of every recipe: raise it when the same source would bake differently.
constexpr const char* kFormat = "art 1";
constexpr const char* kPictureEnding = ".picture";
// Pixels for each view box unit when the source gives no data-scale: a sprite of 100 by 50 units
// bakes to 200 by 100 pixels, a rig of that size to 150 by 75.
constexpr float kSpriteScale = 2, kRigScale = 1.5f;
constexpr float kLongestSide = 8000;
// A larger atlas is split into pages, so that showing one sprite does not load them all.
constexpr int kPagePixels = 800'000;
// A painting much wider than the screen is cut into strips.
constexpr int kWidestWhole = 3000, kStripWidth = 256;

// Reads the numbers of an attribute, separated by commas or spaces. A missing attribute reads as
// empty text and so as no values, which means that a 0 among allowedCounts is what makes the
// attribute optional.
std::vector<float> numbers(Node node, const char* name, std::initializer_list<size_t> allowedCounts) {
  const std::string text = replaceAll(node.attribute(name).value(), ",", " ");
  std::vector<float> values;
  for (const std::string_view word : splitWords(text)) {
    const auto value = parseFloat(word);
    if (!value) throw ContentError(node, fmt::format("'{}' in {} is not a number", word, name));
    values.push_back(*value);
  }
  if (!lists(allowedCounts, values.size())) {
    throw ContentError(node, fmt::format("{} needs {} numbers", name, std::max(allowedCounts)));
  }
  return values;
}

// One <svg>, measured and ready to render. Points are in view box coordinates, y down.
struct Source {
  // Output names are built from this, below the baked folder; it has no ending yet.
  std::string path;
  // Kept as text for later errors, because the XML documents are gone by the time a job runs.
  std::string where;
  // The edited SVG. It is both what gets rendered and what goes into the job's recipe.
  std::string svg;
  Rect view;
  Vec2 origin{0};
  Borders borders;
  int width = 0, height = 0;  // in pixels
  // Empty for anything but a rig, which is how planArt tells the two apart.
  std::vector<RigPart> parts;

  // Turns y upward: with the origin at (50, 50), the view box point (60, 30) becomes (10, 20).
  Vec2 fromOrigin(Vec2 point) const { return (point - origin) * Vec2{1, -1}; }
  // Gives the corner of a pixel, not its centre, so x = width lands on the right edge of the view.
  // Pixels outside the picture work too, and inkedBox can yield those.
  Vec2 atPixel(int x, int y) const { return view.min + Vec2(x, y) / Vec2(width, height) * view.size(); }
};

// readParts writes these ids and bakeRig asks for them, so the number must stay the part's index
// in Source::parts.
std::string layerId(size_t part) { return fmt::format("_layer{}", part); }

// Wraps each part in a group that can be rendered alone; its own id may also be a gradient's.
void readParts(Node svg, Source& source) {
  std::vector<RigPart>& parts = source.parts;
  pugi::xpath_node_set groups = svg.select_nodes(".//g[@data-pivot]");
  // A node set need not come in document order, and this order decides each part's index and layer
  // id.
  groups.sort();
  if (groups.empty()) throw ContentError(svg, "a rig needs a <g> with data-pivot");
  for (const pugi::xpath_node& each : groups) {
    const Node group = each.node();
    const std::string name = group.attribute("id").value();
    if (name.empty() || lists(parts, name, &RigPart::name)) {
      throw ContentError(group, fmt::format("each part of {} needs an id of its own, not '{}'", source.path, name));
    }
    // A nested part would be rendered with the outer one as well, and so be drawn twice.
    if (group.select_node("ancestor::g[@data-pivot]")) throw ContentError(group, name + " lies inside another part");
    const std::vector<float> pivot = numbers(group, "data-pivot", {2});
    // The wrapper goes in first to hold the group's place among its siblings. Moving the group
    // keeps its node valid, and the second loop below relies on that.
    Node layer = group.parent().insert_child_before("g", group);
    // The size before push_back is the index this part is about to get.
    layer.append_attribute("id") = layerId(parts.size()).c_str();
    layer.append_move(group);
    parts.push_back({.name = name,
                     .pivot = source.fromOrigin({pivot[0], pivot[1]}),
                     .hidden = group.attribute("data-hidden").as_bool(),
                     .additive = group.attribute("data-blend").value() == std::string_view("add")});
  }
  // Parents need a second pass, since a part may name one that comes later in the document.
  for (size_t index = 0; index < parts.size(); ++index) {
    const Node group = groups[index].node();
    const std::string parent = group.attribute("data-parent").value();
    if (parent.empty()) continue;
    const auto found = std::ranges::find(parts, parent, &RigPart::name);
    if (found == parts.end()) throw ContentError(group, fmt::format("{} has no part {}", source.path, parent));
    parts[index].parent = static_cast<int>(found - parts.begin());
    // Climbs from the new parent towards the root. A loop is caught when its last link is set: if
    // a names b and b names a, a's climb ends at b, which has no parent yet, while b's goes to a
    // and back to b. Loops are refused as they close, so the climb always ends.
    for (int above = parts[index].parent; above >= 0; above = parts[above].parent) {
      if (std::cmp_equal(above, index)) throw ContentError(group, parts[index].name + " carries itself");
    }
  }
}

// Measures one <svg> and edits the node on the way, so the order matters: origin, size, parts,
// root attributes, and the text last. A path attribute on the node takes precedence over the
// file's own path.
Source readSource(Node svg, const std::string& filePath) {
  Source source{svg.attribute("path").as_string(filePath.c_str()), svg.attribute(kSourceAttribute).value()};
  const bool isRig = svg.attribute("data-rig").as_bool();
  const std::vector<float> box = numbers(svg, "viewBox", {4});
  source.view = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
  const std::vector<float> origin = numbers(svg, "data-origin", {0, 2});
  source.origin = origin.empty() ? source.view.center() : Vec2{origin[0], origin[1]};
  if (std::vector<float> edges = numbers(svg, "data-border", {0, 1, 4}); !edges.empty()) {
    // A single number counts for all four sides: "8" becomes 8, 8, 8, 8, while four numbers stay
    // as they are.
    edges.resize(4, edges[0]);
    source.borders = {edges[0], edges[1], edges[2], edges[3]};
  }
  const Vec2 pixels = source.view.size() * svg.attribute("data-scale").as_float(isRig ? kRigScale : kSpriteScale);
  if (!(std::min(pixels.x, pixels.y) > 0 && std::max(pixels.x, pixels.y) <= kLongestSide)) {
    throw ContentError(svg, fmt::format("would be {} by {} pixels", pixels.x, pixels.y));
  }
  // Rounded up so that no part of a pixel is lost: 10.3 units at scale 2 are 20.6 pixels and
  // become 21.
  source.width = toInt(std::ceil(pixels.x));
  source.height = toInt(std::ceil(pixels.y));
  // Needs the origin for the pivots, and must come before the text is made, or the layer groups
  // would be missing from it.
  if (isRig) readParts(svg, source);

  // Old values are removed first because appending does not replace: a second attribute of the
  // same name would make the XML invalid.
  for (const char* name : {"xmlns", "xmlns:xlink", "preserveAspectRatio", "width", "height"})
    svg.remove_attribute(name);
  svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
  // Stretches the drawing over the rounded pixel size. Keeping the ratio could leave a thin
  // margin, and atPixel, which scales x and y separately, would no longer match the picture.
  svg.append_attribute("preserveAspectRatio") = "none";
  source.svg = serialize(svg, Sources::Drop);
  return source;
}

// Gives the renderer's errors the place of the source, which the renderer does not know.
Drawing parse(const Source& source) {
  try {
    return Drawing(source.svg);
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("{}: {}", source.where, error.what()));
  }
}

std::string pictureTag(const std::string& file, const Bitmap& bitmap) {
  return fmt::format(R"(<picture file="{}" w="{}" h="{}"/>)", file, bitmap.width, bitmap.height);
}

std::string placeTag(PixelBox box) {
  return fmt::format(R"(<place x="{}" y="{}" w="{}" h="{}"/>)", box.x, box.y, box.width, box.height);
}

// Sizes, borders and pivot do not depend on the bake scale: the first two are in view box units,
// the pivot is a share of the size, counted from the bottom. An origin at (25, 10) in a view of
// 100 by 50 from (0, 0) is written as 0.25 and 0.8. The pixels argument holds finished tags,
// either one picture with its place or a row of strips.
void describeSprite(const fs::path& baked, const Source& sprite, const std::string& pixels) {
  const Vec2 size = sprite.view.size(), pivot = (sprite.origin - sprite.view.min) / size;
  const auto [left, top, right, bottom] = sprite.borders;
  writeFile(baked / (sprite.path + kSpriteEnding),
            fmt::format(R"(<sprite width="{}" height="{}" pivotX="{}" pivotY="{}" )"
                        R"(left="{}" top="{}" right="{}" bottom="{}">{}</sprite>)",
                        size.x, size.y, pivot.x, 1 - pivot.y, left, top, right, bottom, pixels));
}

void bakeSprites(const fs::path& baked, const std::string& picture, const std::vector<Source>& sprites) {
  std::vector<Bitmap> pieces;
  pieces.reserve(sprites.size());
  for (const Source& sprite : sprites) pieces.push_back(parse(sprite).render(sprite.width, sprite.height));
  // Places come back in the order of the pieces, so one index serves both lists.
  Atlas atlas = pack(pieces);
  for (size_t index = 0; index < sprites.size(); ++index) {
    describeSprite(baked, sprites[index], pictureTag(picture, atlas.bitmap) + placeTag(atlas.places[index]));
  }
  // Comes last because it moves the bitmap away, and the tags above still read its width and
  // height.
  writePicture(baked / picture, std::move(atlas.bitmap));
}

std::string stripFile(const Source& painting, int x) {
  return fmt::format("{}.{}{}", painting.path, x / kStripWidth, kPictureEnding);
}

// Each strip keeps a rim of its neighbours' pixels, so that no seam shows.
void bakeStrips(const fs::path& baked, const Source& painting) {
  // Packing the painting alone repeats its edge pixels around it, which gives the outermost strips
  // a rim on their outer side too.
  const Atlas whole = pack({parse(painting).render(painting.width, painting.height)});
  const PixelBox inside = whole.places[0];
  const auto share = [&](int x) { return static_cast<float>(x) / static_cast<float>(painting.width); };
  std::string strips;
  for (int x = 0; x < painting.width; x += kStripWidth) {
    const int width = std::min(kStripWidth, painting.width - x);
    // The padded picture starts inside.x pixels before the painting, so a cut at x begins one rim
    // early and the strip's own pixels start at inside.x. Each strip has the full width, even the
    // last: a painting 3100 wide gives 13 strips, the last with 28 pixels of its own, and whatever
    // lies past the picture's edge stays clear.
    Bitmap strip = cut(whole.bitmap, {x, 0, kStripWidth + 2 * inside.x, whole.bitmap.height});
    strips +=
        fmt::format(R"(<strip left="{}" right="{}">{}{}</strip>)", share(x), share(x + width),
                    pictureTag(stripFile(painting, x), strip), placeTag({inside.x, inside.y, width, inside.height}));
    writePicture(baked / stripFile(painting, x), std::move(strip));
  }
  describeSprite(baked, painting, strips);
}

// Renders each part alone at the full size of the rig, then trims it. The trimmed box keeps the
// part's position, which is written in units from the rig's origin. A part that draws nothing gets
// an empty box, takes no room in the atlas and is still described, so that the parent numbers stay
// right.
void bakeRig(const fs::path& baked, const std::string& picture, const Source& rig) {
  const Drawing drawing = parse(rig);
  std::vector<Bitmap> pieces;
  std::vector<PixelBox> boxes;
  for (size_t index = 0; index < rig.parts.size(); ++index) {
    const Bitmap layer = drawing.render(rig.width, rig.height, layerId(index));
    pieces.push_back(cut(layer, boxes.emplace_back(inkedBox(layer))));
  }
  Atlas atlas = pack(pieces);
  std::string description = "<rig>" + pictureTag(picture, atlas.bitmap);
  for (size_t index = 0; index < rig.parts.size(); ++index) {
    const RigPart& part = rig.parts[index];
    const PixelBox box = boxes[index];
    // The box's lower pixel edge gives the minimum, because fromOrigin turns y upward.
    const Vec2 min = rig.fromOrigin(rig.atPixel(box.x, box.y + box.height));
    const Vec2 max = rig.fromOrigin(rig.atPixel(box.x + box.width, box.y));
    description += fmt::format(R"(<part name="{}" parent="{}" pivotX="{}" pivotY="{}" hidden="{}" additive="{}" )"
                               R"(left="{}" bottom="{}" right="{}" top="{}">{}</part>)",
                               part.name, part.parent, part.pivot.x, part.pivot.y, part.hidden, part.additive, min.x,
                               min.y, max.x, max.y, placeTag(atlas.places[index]));
  }
  writeFile(baked / (rig.path + kRigEnding), description + "</rig>");
  writePicture(baked / picture, std::move(atlas.bitmap));
}

void planRig(Plan& plan, Source rig) {
  const std::string picture = rig.path + kRigEnding + kPictureEnding;
  // The recipe has to be built before the rig is moved into the job below.
  Job job{{rig.path + kRigEnding, picture}, kFormat + rig.svg};
  // Everything is captured by value, since the job runs after planArt has returned.
  job.run = [baked = plan.baked(), picture, rig = std::move(rig)] { bakeRig(baked, picture, rig); };
  plan.add(std::move(job));
}

void planStrips(Plan& plan, Source painting) {
  Job job{{painting.path + kSpriteEnding}, kFormat + painting.svg};
  // Must step just as bakeStrips does: a strip that is written but not listed here would be
  // deleted at the end of Plan::run.
  for (int x = 0; x < painting.width; x += kStripWidth) job.outputs.push_back(stripFile(painting, x));
  job.run = [baked = plan.baked(), painting = std::move(painting)] { bakeStrips(baked, painting); };
  plan.add(std::move(job));
}

void planPage(Plan& plan, const std::string& name, std::vector<Source> sprites) {
  const std::string picture = name + kPictureEnding;
  Job job{{picture}, kFormat};
  for (const Source& sprite : sprites) {
    job.outputs.push_back(sprite.path + kSpriteEnding);
    // The ledger names a job by its first output alone, here the picture, so the sprites' paths
    // belong in the recipe for a renamed sprite to count as a change.
    job.recipe += sprite.path + sprite.svg;
  }
  job.run = [baked = plan.baked(), picture, sprites = std::move(sprites)] { bakeSprites(baked, picture, sprites); };
  plan.add(std::move(job));
}

struct Found {
  // Empty when no bundle around the sprite names an atlas.
  std::string atlas;
  Source source;
};

// Walks nested bundles, an inner one inheriting the atlas of the outer unless it names its own.
// Drawings without a path attribute all get the file's path, so two of them in one file would
// claim the same output and Plan::run would refuse them.
void collect(Node node, const std::string& filePath, const std::string& atlas, std::vector<Found>& found) {
  if (node.name() == std::string_view("svg")) return found.push_back({atlas, readSource(node, filePath)});
  if (node.name() != std::string_view("bundle")) throw ContentError(node, "expected <svg> or <bundle>");
  for (const Node child : node.children()) {
    // Comments and text between the drawings are passed over instead of failing the name check.
    if (child.type() != pugi::node_element) continue;
    collect(child, filePath, node.attribute("atlas").as_string(atlas.c_str()), found);
  }
}

}  // namespace

void planArt(Plan& plan) {
  const std::vector<Plan::Document> documents = plan.documents("art", ".svg");
  // One list for each document, so the threads never share one, and the plan follows the order of
  // the files, not of the threads.
  std::vector<std::vector<Found>> found(documents.size());
  inParallel(documents.size(), [&](size_t index) {
    // For example, ui/button.svg below the art folder becomes "ui/button".
    const fs::path path = documents[index].file.lexically_relative(plan.content() / "art").replace_extension();
    collect(documents[index].xml.document_element(), path.generic_string(), "", found[index]);
  });

  std::map<std::string, std::vector<Source>> atlases;
  for (std::vector<Found>& ofFile : found) {
    for (auto& [atlas, source] : ofFile) {
      // Rigs are tested first, so a wide one is never cut into strips. Rigs and strips both ignore
      // the atlas name.
      if (!source.parts.empty()) {
        planRig(plan, std::move(source));
      } else if (source.width > kWidestWhole) {
        planStrips(plan, std::move(source));
      } else if (atlas.empty()) {
        planPage(plan, source.path, {source});
      } else {
        atlases[atlas].push_back(std::move(source));
      }
    }
  }
  for (auto& [name, sprites] : atlases) {
    std::vector<Source> page;
    // Counts the sprites' own pixels without padding. A sprite that gets here is at most 3000 by
    // 8000, so the sum fits an int.
    int pages = 0, pixels = 0;
    for (Source& sprite : sprites) {
      pixels += sprite.width * sprite.height;
      const bool isLast = &sprite == &sprites.back();
      page.push_back(std::move(sprite));
      // The sprite that reaches the limit still joins the page, so pages may exceed it. Three
      // sprites of 500,000 pixels make two pages: the second brings the sum to 1,000,000 and
      // closes the first page, and the third, being last, closes the other.
      if (pixels < kPagePixels && !isLast) continue;
      planPage(plan, fmt::format("{}.{}", name, ++pages), std::exchange(page, {}));
      pixels = 0;
    }
  }
}

}  // namespace qv::bake

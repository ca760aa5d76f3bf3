// From SVG through the bake and the renderer to pixels.
#include <gmock/gmock.h>

#include <set>

#include "bake/bake.h"
#include "engine/core/files.h"
#include "engine/platform/screenshots.h"

namespace qv {
namespace {

// Takes an SVG all the way: it is written to a temporary folder, baked, read back through
// ArtLibrary and drawn to a bitmap whose pixels the tests examine.
class DrawingTest : public testing::Test {
 protected:
  void bakeArt(std::string_view svg) {
    writeFile(folder_.path() / "content/art/Test.svg", svg);
    bake::Plan plan(folder_.path() / "content", folder_.path() / "baked");
    bake::planArt(plan);
    ASSERT_TRUE(plan.run());
  }

  DrawItem& add(Rect place, Color color, Region region = {}) {
    const auto [low, high] = region.uv;
    // The corners start at the lower left, while texture rows run downwards, so the first corner
    // takes high.y. Swapping the two would draw the art upside down.
    return list_.items.emplace_back(DrawItem{
        .texture = region.texture,
        .corners = {place.min, {place.max.x, place.min.y}, place.max, {place.min.x, place.max.y}},
        .uv = {Vec2{low.x, high.y}, high, {high.x, low.y}, low},
        .color = color,
    });
  }

  // Turns scene coordinates, with the origin in the middle and y upwards, into a row and column:
  // (0, 0) is row 360, column 640. Valid y runs from -359 to 360. The mask drops alpha.
  static uint32_t at(const Bitmap& shot, int x, int y) { return shot.row(360 - y)[640 + x] & 0xFFFFFF; }
  static std::set<uint32_t> colorsOf(const Bitmap& shot) { return {shot.pixels.begin(), shot.pixels.end()}; }

  // Declared first because art_ is built from its path; fonts_ likewise has to precede shots_.
  TemporaryFolder folder_;
  ArtLibrary art_{folder_.path() / "baked"};
  SystemFonts fonts_;
  Screenshots shots_{fonts_};
  DrawList list_;
};

TEST_F(DrawingTest, AtlasNeighboursAndClearPixelsNeverTintAnEdge) {
  bakeArt(R"(<bundle atlas="Both"><svg path="Red" viewBox="0 0 33 31"><rect width="33" height="31" fill="red"/></svg>
    <svg path="Dot" viewBox="0 0 30 30"><circle cx="15" cy="15" r="14" fill="white"/></svg>
    <svg path="Green" viewBox="0 0 31 33"><rect width="31" height="33" fill="lime"/></svg></bundle>)");
  list_.background = kWhite;
  // Fractional places and sizes below and above the drawn ones make the sampler blend at the
  // edges. Lime from the neighbour, or darkness from clear pixels around the white dot, would add
  // a third colour.
  float x = -600.3f;
  for (const float size : {7.f, 15.f, 33.f, 200.f}) {
    add({{x, 0.4f}, {x + size, size}}, kWhite, art_.sprite("Red")->region);
    add({{x, -250.4f}, {x + size, size - 250}}, kWhite, art_.sprite("Dot")->region);
    x += 250;
  }
  EXPECT_THAT(colorsOf(shots_.draw(list_)), testing::ElementsAre(0xFFFF0000, 0xFFFFFFFF));
}

TEST_F(DrawingTest, RigPartsKeepTheirPlacesJointsAndOrder) {
  bakeArt(R"svg(<svg data-rig="true" viewBox="0 0 200 200" data-origin="100 180"><linearGradient id="head"/>
    <g fill="blue" transform="translate(10 0)">
      <g id="head" data-pivot="110 80" data-parent="neck"><rect x="80" y="40" width="40" height="40"/></g></g>
    <g id="neck" data-pivot="100 90"/>
    <g id="hat" data-pivot="0 0" data-hidden="true"><rect width="200" height="200"/></g></svg>)svg");
  const RigArt& rig = *art_.rig("Test");
  // The gradient shares the id head but is no part, which leaves head, neck and hat.
  ASSERT_EQ(rig.parts.size(), 3u);
  const RigPart& head = rig.parts[0];
  EXPECT_EQ(head.parent, 1);
  // Measured from the origin with y turned upwards: 110 - 100 = 10 and 180 - 80 = 100. The group's
  // shift moves the drawing, not the pivot.
  EXPECT_EQ(head.pivot, Vec2(10, 100));
  // The hidden hat covers the whole view box, yet must not widen the bounds.
  EXPECT_EQ(rig.bounds, head.bounds);
  EXPECT_FALSE(rig.parts[1].region.texture);
  EXPECT_FALSE(art_.sprite("Test"));

  add(head.bounds, kWhite, head.region);
  const Bitmap& shot = shots_.draw(list_);
  // The shifted square spans -10 to 30 across and 100 to 140 up; these points lie just inside it,
  // the next ones just outside.
  EXPECT_THAT((std::array{at(shot, -9, 102), at(shot, 28, 139)}), testing::Each(0x0000FF));
  EXPECT_THAT((std::array{at(shot, -12, 120), at(shot, 31, 120), at(shot, 0, 99), at(shot, 0, 142)}), testing::Each(0));
}

TEST_F(DrawingTest, FaultyArtIsNamedWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<svg/>)", "viewBox needs 4"},
      {R"(<svg viewBox="0 0 9 9" data-rig="true"><g id="a" data-pivot="0 0" data-parent="b"/></svg>)", "no part b"},
      {R"(<svg viewBox="0 0 9 9" data-rig="true"><g id="a" data-pivot="0 0" data-parent="a"/></svg>)", "itself"},
  };
  for (const auto& [svg, message] : cases) {
    using testing::HasSubstr;
    EXPECT_THAT([&] { bakeArt(svg); }, testing::ThrowsMessage<bake::ContentError>(
                                           testing::AllOf(HasSubstr("Test.svg:1"), HasSubstr(message))));
  }
}

TEST_F(DrawingTest, TranslucentQuadsMeetWithoutSeams) {
  const float cuts[] = {-700, -100.5f, 0, 33.3f, 700};
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) add({{cuts[x], cuts[y]}, {cuts[x + 1], cuts[y + 1]}}, kWhite.withAlpha(0.5f));
  }
  // Half white over black gives 0x80 once. A gap between quads would leave a darker pixel, and an
  // overlap a brighter one.
  EXPECT_THAT(colorsOf(shots_.draw(list_)), testing::ElementsAre(0xFF808080));
}

TEST_F(DrawingTest, AddsLightClipsAndBlursOnlyWhatIsAskedFor) {
  add({kScreen.min, {0, 360}}, Color::bytes(200, 0, 0));
  // Counts from the front of the list, so the red half is blurred and the light added after it
  // stays sharp.
  list_.blurredItems = 1;
  DrawItem& light = add(kScreen, Color::bytes(100, 100, 0));
  light.blend = Blend::Add;
  light.clip = {{-300, 100}, {-200, 200}};
  const Bitmap& shot = shots_.draw(list_);
  // Red is 200 + 100, held at 255, and green is 100, or 0x64. One pixel to the left the clip
  // already ends.
  EXPECT_EQ(at(shot, -300, 200), 0xFF6400u);
  EXPECT_EQ(at(shot, -301, 200), at(shot, -500, 0));
  EXPECT_NEAR(at(shot, 0, 0) >> 16, 100, 15);
  EXPECT_EQ(at(shot, 40, 0), 0u);
  for (const int y : {360, -359}) EXPECT_NEAR(at(shot, -640, y) >> 16, 200, 3) << "a dark rim";
}

TEST_F(DrawingTest, TextIsRenderedAtTheWindowsOwnResolution) {
  list_.items.push_back({.glyph = {.code = U'田', .bold = true, .size = 40}, .pen = {.origin = {0.2f, 0.3f}}});
  // The share of inked pixels that are not fully white. Edges grow with the height but areas with
  // its square, so text truly drawn at double size has a smaller share, while an enlarged picture
  // would not.
  const auto softShare = [&](int height) {
    const std::vector<uint32_t>& pixels = shots_.draw(list_, height).pixels;
    const auto inked = std::ssize(pixels) - std::ranges::count(pixels, 0xFF000000);
    return 1 - static_cast<double>(std::ranges::count(pixels, 0xFFFFFFFF)) / static_cast<double>(inked);
  };
  EXPECT_LT(softShare(720), 0.4);
  EXPECT_LT(softShare(1440), 0.2);
  EXPECT_EQ(fonts_.advance(U'田', Language::Korean, false), 1);
  EXPECT_FALSE(fonts_.has(U'\U0001F600', Language::English));
}

}  // namespace
}  // namespace qv

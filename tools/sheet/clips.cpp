/*
 * Draws a contact sheet of animation clips, one row for a clip and nine moments across. Words with
 * a slash load controllers, and those without one pick states by name. The rows found this way set
 * the height of a cell; each is then posed, captioned and added to one DrawList, which is rendered
 * once at the end. The rows hold bare pointers into the loaded controllers, so those must stay as
 * they are until the drawing is done.
 */
#include <fmt/core.h>
#include <utf8.h>

#include <algorithm>

#include "engine/anim/rig.h"
#include "engine/core/lookup.h"
#include "engine/core/trouble.h"
#include "engine/platform/screenshots.h"
#include "engine/platform/system_fonts.h"
#include "engine/scene/resources.h"
#include "sheet/sheet.h"

namespace qv::sheet {
namespace {

constexpr int kFrames = 9;
constexpr size_t kFewestRows = 4;
constexpr int kSheetHeight = 1080;

void label(const Brush& brush, Fonts& fonts, const std::string& text, Vec2 pen, Color color) {
  constexpr float kSize = 10;
  for (const char32_t code : utf8::utf8to32(text)) {
    brush.glyph({code, Language::English, false, kSize}, pen, color);
    pen.x += fonts.advance(code, Language::English, false) * kSize;
  }
}

// Even steps, with the nearest one moved onto each event so that the blow itself is seen.
std::vector<float> momentsOf(const AnimationState& state) {
  // Nine frames span eight steps, so the first falls on 0 and the last on the clip's end: 1.6 s
  // gives steps of 0.2.
  const float step = state.clip->length / (kFrames - 1);
  std::vector<float> times(kFrames);
  for (int n = 0; n < kFrames; ++n) times[n] = step * static_cast<float>(n);
  for (const AnimationEvent& event : state.events) {
    // With steps of 0.2 an event at 0.47 replaces frame 2, at 0.4. The time is stored unrounded so
    // that drawClips can find the event by it again. If two events share a nearest frame, the
    // later in the list wins.
    times[static_cast<size_t>(std::clamp(std::lround(event.time / step), 0L, kFrames - 1L))] = event.time;
  }
  return times;
}

}  // namespace

void drawClips(const std::filesystem::path& baked, const std::filesystem::path& png,
               std::span<const std::string> arguments) {
  Trouble trouble;
  Resources resources(baked, trouble);
  std::vector<std::string> wanted;
  // Gathered before any controller loads, so a clip name applies to all of them, wherever it
  // stands among the words.
  std::ranges::copy_if(arguments, std::back_inserter(wanted),
                       [](const std::string& word) { return !contains(word, "/"); });
  std::vector<std::pair<const Controller*, const AnimationState*>> rows;
  for (const std::string& path : arguments) {
    const Controller* controller = contains(path, "/") ? Controller::load(resources, path) : nullptr;
    if (!controller || !controller->rig) continue;
    for (const AnimationState& state : controller->states) {
      if (wanted.empty() || lists(wanted, state.name)) rows.emplace_back(controller, &state);
    }
  }
  if (rows.empty()) throw std::runtime_error("no clip of a rig matches");

  SystemFonts fonts;
  Poser poser;
  DrawList list{.background = Color::bytes(122, 132, 148)};
  const Brush page{list};
  const Vec2 cell = kScreen.size() / Vec2{kFrames, static_cast<float>(std::max(rows.size(), kFewestRows))};
  Vec2 corner{kScreen.min.x, kScreen.max.y};
  for (const auto& [controller, state] : rows) {
    const Rect figure = controller->placement.bounds(controller->rig->bounds);
    // Height is measured from the origin, which stands on the ground line, so what hangs below it
    // does not count.
    const float zoom = std::min(cell.x * 0.9f / figure.size().x, cell.y * 0.72f / figure.max.y);
    const float ground = corner.y - cell.y + 14;
    Brush{list, {}, kBlack.withAlpha(0.35f)}.rectangle({{kScreen.min.x, ground - 1}, {kScreen.max.x, ground}}, nullptr,
                                                       {});
    float middle = corner.x + cell.x / 2;
    for (const float time : momentsOf(*state)) {
      poser.draw({list, Transform::of({middle, ground}, 0, Vec2{zoom})}, *controller, {state, time});
      const bool eventful = lists(state->events, time, &AnimationEvent::time);
      label(page, fonts, fmt::format("{} {:.2f}", state->name, time), {middle - 30, ground - 11},
            eventful ? Color::bytes(255, 220, 60) : kWhite);
      middle += cell.x;
    }
    corner.y -= cell.y;
  }
  if (!Screenshots(fonts).save(list, png, kSheetHeight)) throw std::runtime_error("cannot write " + png.string());
}

}  // namespace qv::sheet

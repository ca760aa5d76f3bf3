#include "screens/inspection.h"

#include <utf8.h>

#include <algorithm>

#include "engine/core/lookup.h"
#include "engine/engine.h"
#include "engine/ui/bindings.h"

namespace qv::screens {
namespace {

// In pixels of a 1280 x 720 window, less a little for the rounding of nested scales.
constexpr float kLeastText = 16 - 0.1f, kLeastControl = 44 - 0.25f;
// Between a text and the edges of its box.
constexpr float kLeastMargin = 3;
constexpr Rect kWithinReach{kScreen.min - 0.5f, kScreen.max + 0.5f};

template <class Test>
bool selfOrAbove(const Object& object, Test test) {
  return test(object) || (object.parent() && selfOrAbove(*object.parent(), test));
}

// A list scrolls and the lobby pans, so what they hold may lie beyond the edge.
bool canBeBroughtIn(const Object& object) {
  return selfOrAbove(object, [](const Object& above) { return above.get<ScrollView>() != nullptr; }) ||
         (object.scene().name() == "Main" && !selfOrAbove(object, [](const Object& above) { return above.onScreen; }));
}

bool inSight(const Graphic& graphic) {
  const Object& object = graphic.object();
  const Vec2 seen = overlap(object.screenTransform().bounds(graphic.bounds()), kScreen).size();
  return object.shown() && graphic.color.a > 0 && ((seen.x >= 0 && seen.y >= 0) || canBeBroughtIn(object)) &&
         !selfOrAbove(object, [](const Object& above) { return above.alpha <= 0; });
}

// The reserve waits outside the picture, and is reached through her panel.
bool offStage(const Object& object) {
  return selfOrAbove(object, [](const Object& above) {
    return above.tag == "Princess" && !kScreen.contains(above.screenTransform().origin);
  });
}

// Japanese and Chinese may break between most letters, so a line of theirs that ends while the next line's first word
// would still have fitted was broken too early. Only a last line of one or two letters besides its marks may take a
// word from above.
std::string earlyBreakOf(Text& text) {
  constexpr size_t kStub = 2;
  const TextLayout& layout = text.layout();
  const float room = text.room().x;
  const auto& letters = layout.letters();
  const auto& lines = layout.lines();
  if (!layout.unspaced() || text.object().size.x <= 0 || text.overflows()) return "";
  const auto widthOf = [&](size_t begin, size_t end) {
    float width = 0;
    for (size_t n = begin; n < end; ++n) width += letters[n].advance;
    return width;
  };
  const auto textOf = [&](size_t begin, size_t end) {
    std::string joined;
    for (size_t n = begin; n < end; ++n) utf8::append(letters[n].code, std::back_inserter(joined));
    return joined;
  };
  for (size_t n = 0; n + 1 < lines.size(); ++n) {
    const TextLayout::Line line = lines[n], next = lines[n + 1];
    if (std::any_of(letters.begin() + line.end, letters.begin() + next.begin, [](auto& l) { return l.code == U'\n'; }))
      continue;
    size_t word = next.begin;
    while (word < next.end && !letters[word].breakAfter) ++word;
    word = std::min(word + 1, next.end);
    const auto left = std::count_if(letters.begin() + word, letters.begin() + next.end,
                                    [](auto& l) { return l.code > U' ' && !TextLayout::startsNoLine(l.code); });
    if (n + 2 == lines.size() && static_cast<size_t>(left) <= kStub) continue;
    if (line.width + widthOf(line.end, word) <= room + 0.01f)
      return fmt::format("breaks early after \"{}\", before \"{}\"", textOf(line.begin, line.end),
                         textOf(next.begin, word));
  }
  return "";
}

// A text in a box keeps clear of the box's edges on the sides that it is not set against, so that it never looks
// squeezed against a frame or a button. A single line is measured by its em, which holds room above and below.
std::string crampOf(Text& text) {
  const Object& object = text.object();
  if (object.size.x <= 0 || object.size.y <= 0 || text.overflows()) return "";
  const Transform screen = object.screenTransform();
  const Vec2 scale{length(screen.x), length(screen.y)};
  const TextLayout& layout = text.layout();
  const float size = text.fittedSize(), lines = static_cast<float>(layout.lines().size());
  const auto sides = [](float alignment) { return alignment == 0.5f ? 2.0f : 1.0f; };
  const Vec2 margin =
      Vec2{object.size.x - layout.widest() * size, object.size.y - ((lines - 1) * text.lineHeight() + 1) * size} *
      scale / Vec2{sides(text.alignment().x), sides(text.alignment().y)};
  if (margin.x >= kLeastMargin && (lines < 2 || margin.y >= kLeastMargin)) return "";
  return fmt::format("keeps only {:.1f} x {:.1f} px from the edges of its box", margin.x, margin.y);
}

std::string flawOf(Text& text) {
  if (trim(text.get()).empty() || !inSight(text)) return "";
  if (text.overflows()) return "does not fit";
  const float size = text.fittedSize() * length(text.object().screenTransform().y);
  if (size < kLeastText) return fmt::format("is drawn at {:.1f} px", size);
  if (std::string flaw = earlyBreakOf(text); !flaw.empty()) return flaw;
  return crampOf(text);
}

// The largest rectangle of the screen in which the pointer works the control.
Rect gripOf(Object& control, Gesture gesture) {
  Rect largest;
  control.each<Graphic>([&](const Graphic& graphic) {
    Object& part = graphic.object();
    if (!graphic.catches || !part.shown() || Input::taker(&part, gesture) != &control) return;
    const Rect rect = part.screenTransform().bounds(graphic.bounds());
    if (rect.size().x * rect.size().y > largest.size().x * largest.size().y) largest = rect;
  });
  return largest;
}

std::string flawOf(const Bindings& bindings) {
  Object& control = bindings.object();
  const bool slides = lists(bindings.list(), Gesture::Change, &Binding::gesture);
  if (!control.shown() || offStage(control) || !(slides || bindings.wants(Gesture::Tap))) return "";
  const Rect grip = gripOf(control, slides ? Gesture::Press : Gesture::Tap);
  const Vec2 size = grip.size();
  const bool coversTheScreen = grip.contains(kScreen.min) && grip.contains(kScreen.max);
  if (size == Vec2{0} || coversTheScreen) return "";
  if (std::min(size.x, size.y) < kLeastControl) return fmt::format("is only {:.1f} x {:.1f} px", size.x, size.y);
  const bool whole = kWithinReach.contains(grip.min) && kWithinReach.contains(grip.max);
  return whole || canBeBroughtIn(control) ? "" : "is off screen";
}

}  // namespace

std::vector<std::string> flawsOf(Scene& scene) {
  std::vector<std::string> flaws;
  scene.root().each<Text>([&](Text& text) {
    if (const std::string flaw = flawOf(text); !flaw.empty())
      flaws.push_back(fmt::format("{} {}: \"{}\"", text.object().path(), flaw, text.get()));
  });
  scene.root().each<Bindings>([&](const Bindings& bindings) {
    if (const std::string flaw = flawOf(bindings); !flaw.empty())
      flaws.push_back(bindings.object().path() + " " + flaw);
  });
  return flaws;
}

}  // namespace qv::screens

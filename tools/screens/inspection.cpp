#include "screens/inspection.h"

#include <algorithm>

#include "engine/core/lookup.h"
#include "engine/engine.h"
#include "engine/ui/bindings.h"

namespace qv::screens {
namespace {

// In pixels of a 1280 x 720 window, less a little for the rounding of nested scales.
constexpr float kLeastText = 16 - 0.1f, kLeastControl = 44 - 0.25f;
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

std::string flawOf(Text& text) {
  if (trim(text.get()).empty() || !inSight(text)) return "";
  if (text.overflows()) return "does not fit";
  const float size = text.fittedSize() * length(text.object().screenTransform().y);
  return size < kLeastText ? fmt::format("is drawn at {:.1f} px", size) : "";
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

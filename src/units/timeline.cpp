/*
 * Turns a skill's script into one flat list of cues and plays it on a unit as a coroutine. The
 * makers in cue each wrap a single action or pause, and joining timelines copies their cues in
 * order. Actions look up their positions and managers through the unit they are played on, so one
 * timeline can serve many units.
 */
#include "units/timeline.h"

namespace qv {

// With neither a name nor an anchor the point stays at the origin. The offset comes last, so it
// also raises a height taken from the feet.
Vec2 Spot::of(const Unit& unit) const {
  Vec2 point{0};
  if (const auto* name = std::get_if<std::string_view>(&from)) point = standPoint(unit.scene(), *name);
  if (const auto* anchor = std::get_if<Anchor>(&from)) point = unit.anchor(*anchor);
  if (overFeet) point.y = unit.anchor(Anchor::Foot).y + *overFeet;
  return point + offset;
}

Timeline::Timeline(std::initializer_list<Timeline> parts) {
  for (const Timeline& part : parts) *this += part;
}

Timeline Timeline::of(Action action, std::optional<float> pause) {
  Timeline single{};
  single.cues_.push_back({std::move(action), pause});
  return single;
}

Timeline& Timeline::operator+=(const Timeline& more) {
  cues_.insert(cues_.end(), more.cues_.begin(), more.cues_.end());
  return *this;
}

Routine Timeline::playOn(Unit& unit) const {
  for (const Cue& cue : cues_) {
    if (cue.action) cue.action(unit);
    if (!cue.pause) continue;
    // Cues without a pause run on within the same frame; a pause of 0 still gives up one frame.
    const Wait wait = *cue.pause > 0 ? beat(*cue.pause) : nextFrame();
    co_await wait;
  }
}

namespace cue {

Timeline effect(Effect effect, Spot spot, Vec2 scale, glm::vec3 angle) {
  return Timeline::of([=](Unit& unit) {
    Ani_Manager_Cntr::in(unit.scene()).CallAni({effect, spot.of(unit), scale, angle, &unit.object()});
  });
}

Timeline sound(std::string_view key) {
  // The key is copied, since the cue may be played long after the caller's text is gone.
  return Timeline::of([key = std::string(key)](Unit& unit) { unit.AniSound(key); });
}

Timeline shake(Shake shake) {
  return Timeline::of([=](Unit& unit) { unit.shakeCamera(shake); });
}

Timeline pause(float seconds) { return Timeline::of({}, seconds); }

// Three times at 0.2 gives step, pause, step, pause, step. A count below 1 still gives one step.
Timeline times(int count, float interval, const Timeline& step) {
  Timeline all = step;
  for (int n = 1; n < count; ++n) all += {pause(interval), step};
  return all;
}

}  // namespace cue
}  // namespace qv

// Scripted skills as data: effects, sounds, shakes and hits with pauses between them, played on a unit of either side.
//
//   const Timeline meteor = {cue::sound("Fire"), cue::pause(0.5f), cue::effect(Effect::Meteo, {"Princess_2"}, {2, 2}),
//                            cue::times(3, 0.2f, {cue::shake(Shake::Middle), hit(...)})};
//   co_await meteor.playOn(*this);
#pragma once

#include <functional>
#include <variant>

#include "units/unit.h"

namespace qv {

// A point of the field, looked up when its cue is played.
struct Spot {
  // A stand point such as "Princess_2", an anchor of the unit, or the world's origin.
  std::variant<std::monostate, std::string_view, Anchor> from;
  Vec2 offset{0};
  // Takes its height from the feet of the one who plays it instead: so high over them. That is the same height over
  // the ground whichever side plays it and however tall its body. An anchor of a Reflection's would stand a
  // princess's measure higher than hers, and strike the line it sweeps across the faces.
  std::optional<float> overFeet = {};

  Vec2 of(const Unit& unit) const;
};

class Timeline {
 public:
  using Action = std::function<void(Unit&)>;

  // The parts, one after the other.
  Timeline(std::initializer_list<Timeline> parts);
  static Timeline of(Action action, std::optional<float> pause = {});
  Timeline& operator+=(const Timeline& more);

  // The first step runs at once. The timeline must outlive the routine.
  Routine playOn(Unit& unit) const;

 private:
  struct Cue {
    Action action;
    std::optional<float> pause;
  };
  std::vector<Cue> cues_;
};

namespace cue {

// An attached effect follows the unit.
Timeline effect(Effect effect, Spot spot, Vec2 scale, glm::vec3 angle = glm::vec3{0});
Timeline sound(std::string_view key);
Timeline shake(Shake shake);
// Counted from when the step before was due, so short pauses do not stretch. 0 is one frame.
Timeline pause(float seconds);
// The step that many times, with a pause between them and none after the last.
Timeline times(int count, float interval, const Timeline& step);

// Anything else, for the kind of unit that plays the timeline: act<Enemy_Cntr>([](Enemy_Cntr& self) {...}).
template <class Self, class Call>
Timeline act(Call call) {
  return Timeline::of([call](Unit& unit) { call(static_cast<Self&>(unit)); });
}

}  // namespace cue
}  // namespace qv

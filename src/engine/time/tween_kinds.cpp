/*
 * Makes the ready kinds of tween, each a single step whose begin function returns the function
 * that applies a share. Most go through property, which reads the starting value as the step
 * begins, or through field, which does so for a plain member. The functions hold references, so
 * the object is passed as the step's target too: Tweens stops the tween once that target is gone.
 */
#include "engine/audio/sound_source.h"
#include "engine/gfx/camera.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"
#include "engine/ui/text.h"

namespace qv::tween {
namespace {

template <class Value, class Get, class Set>
Tween property(Tracked& target, unsigned properties, Value to, float seconds, Get get, Set set) {
  return {&target, properties, seconds, [=]() -> Tween::Apply {
            // get runs when the step begins, not when the tween is built, so a step after another
            // starts from where that one ended. A share of 1 sets the exact end value, free of
            // rounding from the blend.
            return [=, from = get()](float share) { set(share == 1 ? to : blend(from, to, share)); };
          }};
}

// The value must live inside the target, since the step keeps a reference to it.
template <class Value>
Tween field(Tracked& target, unsigned properties, Value& value, Value to, float seconds) {
  return property(
      target, properties, to, seconds, [&value] { return value; }, [&value](Value now) { value = now; });
}

Tween moveAlong(Object& object, int axis, float to, float seconds) {
  return property(
      object, axis == 0 ? Tween::X : Tween::Y, to, seconds, [&object, axis] { return object.worldPosition()[axis]; },
      [&object, axis](float now) {
        // Read afresh at each step, so that the other axis keeps what something else has written
        // meanwhile.
        Vec2 point = object.worldPosition();
        point[axis] = now;
        object.setWorldPosition(point);
      });
}

// A fixed wobble rather than a random one, so that looks never use up the game's random numbers.
Vec2 wobble(Vec2 strength, float seconds, float share) {
  const float time = share * seconds;
  // The factor falls to 0 at share 1, so the camera ends without an offset. Halfway, a strength of
  // 10 gives at most 5.
  return strength * (1 - share) * Vec2{std::sin(time * 83), std::sin(time * 67 + std::sin(time * 131))};
}

}  // namespace

Tween move(Object& object, Vec2 to, float seconds) {
  return property(
      object, Tween::X | Tween::Y, to, seconds, [&object] { return object.worldPosition(); },
      [&object](Vec2 now) { object.setWorldPosition(now); });
}
Tween moveX(Object& object, float to, float seconds) { return moveAlong(object, 0, to, seconds); }
Tween moveY(Object& object, float to, float seconds) { return moveAlong(object, 1, to, seconds); }
Tween moveLocal(Object& object, Vec2 to, float seconds) {
  // The same bits as move, so either of the two overtakes the other on one object.
  return field(object, Tween::X | Tween::Y, object.position, to, seconds);
}
Tween moveLocalX(Object& object, float to, float seconds) {
  return field(object, Tween::X, object.position.x, to, seconds);
}
Tween moveLocalY(Object& object, float to, float seconds) {
  return field(object, Tween::Y, object.position.y, to, seconds);
}
Tween scale(Object& object, Vec2 to, float seconds) { return field(object, Tween::Scale, object.scale, to, seconds); }
Tween fade(Object& object, float to, float seconds) { return field(object, Tween::Alpha, object.alpha, to, seconds); }
// Its target is the graphic, so this and a fade of the object run side by side.
Tween fade(Graphic& graphic, float to, float seconds) {
  return field(graphic, Tween::Alpha, graphic.color.a, to, seconds);
}
Tween color(Graphic& graphic, Color to, float seconds) {
  // Covers Alpha as well, and so overtakes a running fade of the same graphic.
  return field(graphic, Tween::Alpha | Tween::Tint, graphic.color, to, seconds);
}
Tween size(Camera& camera, float to, float seconds) { return field(camera, Tween::Amount, camera.size, to, seconds); }

Tween volume(SoundSource& source, float to, float seconds) {
  return property(
      source, Tween::Amount, to, seconds, [&source] { return source.volume(); },
      [&source](float now) { source.setVolume(now); });
}

Tween type(Text& text, std::string whole, float seconds) {
  return Tween(&text, Tween::Amount, seconds,
               [&text, whole = std::move(whole)]() -> Tween::Apply {
                 // The returned function is applied within the same advance, so the text is cut to
                 // its share before the frame goes on.
                 text.set(whole);
                 return [&text](float share) { text.reveal(share); };
               })
      .ease(Ease::Linear);
}

Tween shake(Camera& camera, Vec2 strength, float seconds) {
  // The target is the camera, not its object, so a second shake replaces the first while moves of
  // the object go on. Linear keeps share times seconds equal to the time gone by.
  return Tween(&camera, Tween::X, seconds,
               [=, &camera]() -> Tween::Apply {
                 return [=, &camera](float share) { camera.shake = wobble(strength, seconds, share); };
               })
      .ease(Ease::Linear);
}

Tween wait(float seconds) {
  // With an empty Apply there is nothing to write; the step just takes up time.
  return {nullptr, Tween::None, seconds, [] { return Tween::Apply(); }};
}

Tween call(std::function<void()> action) {
  // The action runs as the begin function, and so once, when the step's time comes.
  return {nullptr, Tween::None, 0, [action = std::move(action)] {
            action();
            return Tween::Apply();
          }};
}

}  // namespace qv::tween

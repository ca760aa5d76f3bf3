// Changes over time, put together as values and then played:
//
//   play(tween::moveX(camera, 5, 0.5f).ease(Ease::InExpo).then(tween::fade(cover, 1, 1)).id("Zoom1"));
//
// A step takes its starting value when it begins. Of two on one property, the one that began later wins.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/time/ease.h"

namespace qv {

class Camera;
class Graphic;
class SoundSource;
class Text;

class [[nodiscard]] Tween {
 public:
  // Sets the property for an eased share of the way.
  using Apply = std::function<void(float)>;
  // Bits, since a move covers both X and Y.
  enum Property : unsigned { None = 0, X = 1, Y = 2, Scale = 4, Alpha = 8, Tint = 16, Amount = 32 };

  // A sequence with nothing in it yet.
  Tween() = default;
  // `begin` reads the starting value. Without a target the step lasts as long as the component that plays it.
  Tween(Tracked* target, unsigned properties, float seconds, std::function<Apply()> begin);

  // For the step added last; OutQuad unless said.
  Tween ease(Ease curve) &&;
  Tween then(Tween next) &&;
  // Starts together with the step added last.
  Tween with(Tween other) &&;
  Tween onComplete(std::function<void()> call) &&;
  Tween id(std::string name) &&;
  // Goes on at time scale 0: for the interface's own flourishes.
  Tween unscaled() &&;

 private:
  friend class Tweens;
  struct Step {
    Handle<Tracked> target;
    bool targeted;
    unsigned properties;
    float seconds;
    std::function<Apply()> begin;
    float start = 0;
    Ease ease = Ease::OutQuad;
    enum class State { Waiting, Running, Overtaken, Done } state = State::Waiting;
    Apply apply;
  };
  float length() const;
  Tween join(Tween other, float start) &&;

  std::vector<Step> steps_;
  std::string id_;
  bool unscaled_ = false;
};

namespace tween {

// In the world, and relative to the parent.
Tween move(Object& object, Vec2 to, float seconds);
Tween moveX(Object& object, float to, float seconds);
Tween moveY(Object& object, float to, float seconds);
Tween moveLocal(Object& object, Vec2 to, float seconds);
Tween moveLocalX(Object& object, float to, float seconds);
Tween moveLocalY(Object& object, float to, float seconds);
Tween scale(Object& object, Vec2 to, float seconds);
// The object with all below it, or one graphic.
Tween fade(Object& object, float to, float seconds);
Tween fade(Graphic& graphic, float to, float seconds);
Tween color(Graphic& graphic, Color to, float seconds);
Tween volume(SoundSource& source, float to, float seconds);
Tween size(Camera& camera, float to, float seconds);
// Sets the whole text at once and reveals it letter by letter.
Tween type(Text& text, std::string whole, float seconds);
// Dies away. In world units; it never moves the camera's object.
Tween shake(Camera& camera, Vec2 strength, float seconds);
Tween wait(float seconds);
Tween call(std::function<void()> action);

}  // namespace tween

// The tweens that a scene has running.
class Tweens {
 public:
  Tweens(const Clock& clock, Trouble& trouble) : clock_(clock), trouble_(trouble) {}

  // Steps of no length at its beginning apply at once.
  void play(Component& owner, Tween tween);
  bool running(std::string_view id) const;
  // They stay where they are and make no completion call.
  void kill(std::string_view id);
  void killOn(const Tracked& target);

  void update();

 private:
  struct Playing {
    Handle<Component> owner;  // none once it is over
    Tween tween;
    uint64_t beganInFrame;
    float elapsed = 0;
  };
  void advance(Playing& playing, float seconds);
  void overtake(const Tween::Step& later);

  const Clock& clock_;
  Trouble& trouble_;
  std::vector<std::unique_ptr<Playing>> playing_;
};

}  // namespace qv

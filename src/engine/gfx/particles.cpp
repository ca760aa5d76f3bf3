#include "engine/gfx/particles.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/scene/attributes.h"
#include "engine/scene/scene.h"

namespace qv {
namespace {
constexpr int kMostParticles = 1000;
}

void Particles::configure(Attributes& attributes) {
  Picture::configure(attributes);
  burst_ = std::min(attributes.whole("burst"), kMostParticles);  // made at once
  rate_ = attributes.number("rate");                             // made each second
  delay_ = attributes.number("delay");                           // below 0, it is already under way
  duration_ = attributes.number("duration");                     // how long `rate` goes on; 0 is for ever
  lifeRange_ = attributes.pair("life", lifeRange_);
  speedRange_ = attributes.pair("speed");
  angleRange_ = attributes.pair("angle", angleRange_);  // of flight: 0 is right, 90 is up
  spread_ = attributes.pair("spread");                  // the rectangle that they start in
  radius_ = attributes.number("radius");                // they start this far along their angle
  gravity_ = attributes.pair("gravity");
  drag_ = attributes.number("drag");
  sway_ = attributes.number("sway");  // how far they drift from side to side
  widthRange_ = attributes.pair("width", widthRange_);
  grow_ = attributes.number("grow", grow_);  // their size at the end, as a share of that at the start
  spinRange_ = attributes.pair("spin");      // degrees a second
  aligned_ = attributes.flag("aligned");     // their x axis points along their flight
  endColor_ = attributes.color("endColor");  // multiplied in over their life
  fade_ = attributes.pair("fade", fade_);    // the shares of their life spent fading in and out
  riding_ = attributes.flag("riding");       // on the nearest figure above them
  seed_ = static_cast<uint64_t>(attributes.element().offset_debug());
}

void Particles::onShow() {
  shownAt_ = now();
  seed_ = Random(seed_ + scene().clock().frame).next();
}

double Particles::now() const { return unscaled_ ? scene().clock().realNow : scene().clock().now; }

void Particles::setUnscaled(bool unscaled) {
  const double age = now() - shownAt_;
  unscaled_ = unscaled;
  shownAt_ = now() - age;
}

// How far the picture of the nearest figure above has been carried from its object, in this object's units.
Vec2 Particles::ridden() const {
  for (const Object* holder = object().parent(); holder; holder = holder->parent()) {
    const Animator* animator = holder->get<Animator>();
    if (!animator || !animator->controller()) continue;
    const Vec2 carried = holder->worldTransform().direction(animator->travel());
    return object().worldTransform().inverse().direction(carried);
  }
  return Vec2{0};
}

void Particles::draw(const Brush& given) {
  const float time = static_cast<float>(now() - shownAt_) - delay_;
  if (!art() || time < 0) return;
  Brush brush = given;
  if (riding_) brush.toScreen = given.toScreen * Transform::of(ridden());
  for (int n = 0; n < burst_ && time < lifeRange_.y; ++n) drawOne(brush, ~static_cast<uint64_t>(n), time);
  if (rate_ <= 0) return;
  const int last = toInt((duration_ > 0 ? std::min(time, duration_) : time) * rate_);
  const int first = std::max({0, toInt((time - lifeRange_.y) * rate_), last - kMostParticles});
  for (int n = first; n <= last; ++n) drawOne(brush, static_cast<uint64_t>(n), time - static_cast<float>(n) / rate_);
}

void Particles::drawOne(const Brush& brush, uint64_t number, float age) const {
  Random chance(Random(seed_ + number).next());
  const auto within = [&](Vec2 range) { return chance.between(range.x, range.y); };
  const float share = age / within(lifeRange_);
  if (!(share >= 0 && share < 1)) return;

  const Vec2 heading = Transform::of({}, within(angleRange_)).x;
  const Vec2 launch = heading * within(speedRange_);
  const float slowing = std::exp(-drag_ * age);
  Vec2 point = heading * radius_ + launch * (drag_ > 0 ? (1 - slowing) / drag_ : age) + gravity_ * (age * age / 2);
  point.x += within({-0.5f, 0.5f}) * spread_.x;
  point.y += within({-0.5f, 0.5f}) * spread_.y;
  point.x += sway_ * std::sin(age * 2.2f + within({0, 2 * kPi}));

  const Vec2 velocity = launch * slowing + gravity_ * age;
  const float spin = within(spinRange_);
  const float turned = spin == 0 ? 0 : within({0, 360}) + spin * age;
  const float angle = aligned_ ? std::atan2(velocity.y, velocity.x) * 180 / kPi : turned;
  const Vec2 half = art()->size / art()->size.x * (within(widthRange_) * qv::blend(1.0f, grow_, share) / 2);
  const float alpha = std::min(fade_.x > 0 ? share / fade_.x : 1, fade_.y > 0 ? (1 - share) / fade_.y : 1);

  Brush one = brush;
  one.toScreen = brush.toScreen * Transform::of(point, angle);
  one.color = brush.color * qv::blend(kWhite, endColor_, share) * kWhite.withAlpha(clamp01(alpha));
  one.rectangle({-half, half}, art()->region.texture, art()->region.uv);
}

}  // namespace qv

/*
 * Plays the states of a controller on a scene object. Each update takes the waiting triggers,
 * moves time through the current clip while firing its events, and then writes the clip's object
 * curves to their targets. The pose of a rig is not written there but worked out on request, from
 * the same state and time, by the methods that measure parts. An event may restart or switch the
 * animator in the middle of an update, so each such change raises switches_, and the loops that
 * could be caught out compare it with the count they began with.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/lookup.h"
#include "engine/scene/attributes.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace qv {
namespace {

// Sums of frames fall a hair short of the round times that clips are written in.
constexpr float kRounding = 1e-5f;

void apply(const Curve& curve, float time, Object& object) {
  switch (curve.channel) {
    case Channel::X: object.position.x = curve.number(time); break;
    case Channel::Y: object.position.y = curve.number(time); break;
    case Channel::Reach: break;  // only a rig reaches
    case Channel::Rotate: object.rotation = curve.number(time); break;
    case Channel::Scale: object.scale = Vec2{curve.number(time)}; break;
    case Channel::ScaleX: object.scale.x = curve.number(time); break;
    case Channel::ScaleY: object.scale.y = curve.number(time); break;
    case Channel::Alpha: object.alpha = clamp01(curve.number(time)); break;
    case Channel::Shown: object.setActive(curve.held(time) != 0); break;
    case Channel::Fill: object.image().setFill(curve.number(time)); break;
    case Channel::Color: object.require<Graphic>().color = curve.color(time); break;
    case Channel::Sprite: object.require<Picture>().setSprite(curve.sprite(time)); break;
  }
}

}  // namespace

void Animator::configure(Attributes& attributes) {
  path_ = attributes.text("controller");
  unit_ = attributes.number("unit", unit_);  // 1 for a rig on a canvas
  unscaled = attributes.flag("unscaled");    // goes on at time scale 0
  steady_ = attributes.flag("steady");       // not restarted by a hiding that no frame has shown
  attributes.text("rig");                    // for clips written in place
  if (!path_.empty()) {
    controller_ = Controller::load(resources(), path_);
    if (!controller_) attributes.complain("no controller " + path_);
  } else if (attributes.element().child("clip")) {
    controller_ = Controller::inlined(resources(), attributes.element());
  }
}

void Animator::onCreate() {
  // Added even without a controller yet, so that the figure can be tinted or faded from the first.
  if (!object().graphic() && (!controller_ || controller_->rig)) object().add<Rig>();
  // An object created hidden gets its start state and first values here, before it is ever shown.
  if (!object().shown()) restart();
}

void Animator::setController(std::string_view path) {
  path_ = path;
  controller_ = path.empty() ? nullptr : Controller::load(resources(), path);
  if (controller_ && controller_->rig && !object().get<Rig>()) object().add<Rig>();
  restart();
}

void Animator::restart() {
  triggers_.clear();
  // Cleared before the switch, which moves now_ into before_, so that a restart has nothing to
  // blend from.
  now_ = {};
  // Counted even without a controller, so that fireEvents notices an event that took the
  // controller away.
  ++switches_;
  if (!controller_) return;
  switchTo(controller_->states[controller_->start]);
  moveObjects();
}

void Animator::trigger(std::string_view name) {
  if (controller_ && !lists(triggers_, name)) triggers_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) { std::erase(triggers_, name); }

void Animator::enter(std::string_view state) {
  const AnimationState* found = controller_ ? controller_->find(state) : nullptr;
  if (!found) return scene().trouble().missing("state " + std::string(state) + " on " + object().path());
  switchTo(*found);
}

bool Animator::isIn(std::string_view state) const {
  if (!now_.state || now_.state->name != state) return false;
  // A waiting trigger that leads elsewhere already counts as having left the state, even before an
  // update acts on it. One that leads back to the same state does not.
  return std::ranges::none_of(triggers_, [&](const std::string& trigger) {
    const AnimationState* next = controller_->follow(*now_.state, trigger);
    return next && next != now_.state;
  });
}

void Animator::switchTo(const AnimationState& state) {
  // The old state is kept together with its time, for travel() to blend from.
  before_ = std::exchange(now_, {&state, 0});
  sinceSwitch_ = 0;
  nextEvent_ = 0;
  ++switches_;
  targets_.clear();
  for (const Curve& curve : state.clip->objectCurves) {
    // One target for each curve at the same index, null ones included, since moveObjects pairs the
    // two lists by number.
    targets_.emplace_back(curve.target == "." ? &object() : object().child(curve.target));
    if (!targets_.back()) scene().trouble().missing("animated object " + object().path() + "/" + curve.target);
  }
}

void Animator::takeTriggers() {
  for (size_t n = 0; n < triggers_.size();) {
    // Each trigger is tried from the state that those before it led to. One that leads nowhere is
    // dropped, unless the controller keeps it waiting.
    const AnimationState* next = controller_->follow(*now_.state, triggers_[n]);
    if (next) switchTo(*next);
    if (next || !controller_->keeps(triggers_[n])) {
      triggers_.erase(triggers_.begin() + static_cast<ptrdiff_t>(n));
    } else {
      ++n;
    }
  }
}

void Animator::onShow() {
  if (!steady_ || hiddenInFrame_ != scene().clock().frame) restart();
}

void Animator::onHide() { hiddenInFrame_ = scene().clock().frame; }

void Animator::onUpdate() {
  const float seconds = (unscaled ? scene().clock().realDelta : scene().clock().delta) * speed;
  // While no time passes, triggers stay waiting instead of being taken.
  if (!controller_ || paused || seconds <= 0) return;
  takeTriggers();
  advance(seconds);
  // An event fired by advance() may have removed the controller, and the current state with it.
  if (!controller_) return;
  moveObjects();
  // Passes on the real time that the scaled step fell short of: at speed 1, 0.02 real seconds
  // against a step of 0.005 give 0.015.
  if (!unscaled && now_.state) runFlashesOn(scene().clock().realDelta * speed - seconds);
}

// Keeps what a flash has run on until the clip has passed it too: it comes back neither when time speeds up again nor
// at the clip's next flash.
void Animator::runFlashesOn(float seconds) {
  // A lead gained before flashesInRealTime was turned off is still held until the clip has left
  // the flash.
  if (!flashesInRealTime && now_.ahead == 0) return;
  const std::vector<Curve>& curves = now_.state->clip->partCurves;
  const bool flashing = std::ranges::any_of(curves, [&](const Curve& curve) {
    return curve.momentary && curve.channel == Channel::Shown && curve.held(now_.time) != 0;
  });
  if (!flashing) {
    now_.ahead = 0;
  } else if (flashesInRealTime) {
    // The difference is negative when scaled time outruns real time; the lead then stays as it is.
    now_.ahead += std::max(seconds, 0.0f) * now_.state->speed;
  }
}

void Animator::advance(float seconds) {
  sinceSwitch_ += seconds;
  now_.time += seconds * now_.state->speed;
  while (fireEvents()) {
    const AnimationState& state = *now_.state;
    const float over = now_.time - state.clip->length;
    if (over < -kRounding) return;
    // Pinned to the end, so that the old state's last values are written before the switch, and a
    // clip with no successor rests exactly there.
    now_.time = state.clip->length;
    if (state.next >= 0) {
      moveObjects();
      switchTo(controller_->states[static_cast<size_t>(state.next)]);
      takeTriggers();
    } else if (!state.clip->loops) {
      return;
    }
    nextEvent_ = 0;
    // The overshoot is in clip time, so it is turned into seconds at the old speed and then into
    // the new state's time: 0.2 over at speed 2 is 0.1 seconds, which is 0.3 at speed 3. A looping
    // clip gets its own overshoot back.
    now_.time = std::max(over, 0.0f) / state.speed * now_.state->speed;
  }
}

// False if an event interrupted the clip, whose other events are then dropped.
bool Animator::fireEvents() {
  // Any switch or restart during a call below changes the count, even one that ends in the same
  // state.
  const unsigned switches = switches_;
  const std::vector<AnimationEvent>& events = now_.state->events;
  while (nextEvent_ < events.size() && events[nextEvent_].time <= now_.time + kRounding) {
    const AnimationEvent& event = events[nextEvent_++];
    Object* listener = object().nearestTaker(event.operation);
    (listener ? *listener : object()).call(event.operation, Argument(event.text, event.number));
    // Triggers set by the event work at once. After a switch made by the event itself this is
    // skipped, as the controller may be gone.
    if (switches == switches_) takeTriggers();
    // Leaves before events is read again, since that list may belong to a state that is no longer
    // playing.
    if (switches != switches_ || !object().shown()) return false;
  }
  return true;
}

void Animator::moveObjects() {
  const std::vector<Curve>& curves = now_.state->clip->objectCurves;
  const unsigned switches = switches_;
  // Setting a value may switch the state, which refills targets_ for another clip, so the count is
  // checked before each curve.
  for (size_t n = 0; n < curves.size() && switches == switches_; ++n) {
    if (targets_[n]) apply(curves[n], now_.time, *targets_[n]);
  }
}

// In drawing units.
Reaching Animator::reach() const {
  if (!mark) return {};
  // Divides world distances by both the unit and the object's scale: with unit_ 100 and scale 2, a
  // mark 300 to the right is a reach of 1.5.
  return {(*mark - object().worldPosition().x) / (unit_ * object().scale.x), vault / (unit_ * object().scale.y)};
}

Vec2 Animator::travel() const {
  // Divided by the scale so that the object's own scale, applied later, cancels out and the lift
  // keeps its height.
  const Vec2 lifted{0, lift / object().scale.y};
  if (!now_.state) return lifted;
  const Vec2 current = rootOffset(now_, reach());
  // The share of the old state, which falls from 1 to 0 over the blend; after a restart there is
  // no old state and it is 0.
  const float share = before_.state ? lingering() : 0;
  return lifted + unit_ * (share > 0 ? blend(current, rootOffset(before_, reach()), share) : current);
}

std::optional<Rect> Animator::drawnPart(std::string_view part) const { return drawn(part, false); }

std::optional<Rect> Animator::drawnWithAllItCarries(std::string_view part) const { return drawn(part, true); }

std::optional<Transform> Animator::posedPart(std::string_view part) const {
  if (!now_.state || !controller_ || !controller_->rig) return std::nullopt;
  const RigArt& rig = *controller_->rig;
  const auto found = std::ranges::find(rig.parts, part, &RigPart::name);
  if (found == rig.parts.end()) return std::nullopt;
  Poser poser;
  return rigToWorld() * poser.place(rig, now_, reach(), static_cast<int>(found - rig.parts.begin()));
}

Transform Animator::rigToWorld() const {
  // Applied from right to left: the controller's placement, then the unit and the lift, then the
  // object's place in the world.
  return object().worldTransform() * Transform::of({0, lift / object().scale.y}, 0, Vec2{unit_}) *
         controller_->placement;
}

std::optional<Rect> Animator::drawn(std::string_view part, bool withCarried) const {
  if (!now_.state || !controller_ || !controller_->rig) return std::nullopt;
  const RigArt& rig = *controller_->rig;
  const auto found = std::ranges::find(rig.parts, part, &RigPart::name);
  if (found == rig.parts.end()) return std::nullopt;
  const int carrier = static_cast<int>(found - rig.parts.begin());
  // Climbs from a part through its parents until it meets the carrier. The carrier counts as
  // carrying itself, and a negative parent ends the climb.
  const auto carries = [&](int each) {
    // A chain of carriers is never longer than the rig, even if its file loops one.
    for (size_t steps = 0; each >= 0 && steps <= rig.parts.size(); ++steps) {
      if (each == carrier) return true;
      each = rig.parts[static_cast<size_t>(each)].parent;
    }
    return false;
  };
  Poser poser;
  const Transform toWorld = rigToWorld();
  // A single part needs only its own placement, so the whole rig is not posed for it.
  if (!withCarried) return (toWorld * poser.place(rig, now_, reach(), carrier)).bounds(found->bounds);
  poser.pose(rig, now_, reach());
  std::optional<Rect> covered;
  for (size_t n = 0; n < rig.parts.size(); ++n) {
    const int each = static_cast<int>(n);
    // A part without a texture draws nothing and must not widen the result, though it may still
    // carry parts that do.
    if (!rig.parts[n].region.texture || !carries(each)) continue;
    const std::optional<Transform> posed = poser.placed(rig, each);
    if (!posed) continue;
    const Rect seen = (toWorld * *posed).bounds(rig.parts[n].bounds);
    // The first part is joined with itself, so the rectangle does not start from an empty one at
    // the origin.
    covered = around(covered.value_or(seen), seen);
  }
  return covered;
}

// With a blend of 0.2, the old state still has a share of 0.75 after 0.05 seconds. A blend of 0 is
// caught before the division.
float Animator::lingering() const { return now_.state->blend > 0 ? 1 - clamp01(sinceSwitch_ / now_.state->blend) : 0; }

}  // namespace qv

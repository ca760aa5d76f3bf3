/*
 * Scrolls a content object along one axis by changing its position. Drags and the wheel go through
 * moveBy, which clamps to limits() and then places the thumb to match. Content drags are also
 * summed, and onUpdate turns each frame's sum into a speed that carries the content on after
 * release. With nothing to add, onUpdate still calls moveBy, which renews the clamp and the bar.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/scene/attributes.h"
#include "engine/scene/scene.h"

namespace qv {
namespace {
constexpr float kWheelStep = 70;
constexpr float kFriction = 6;
constexpr float kBarReach = 14;  // a thin bar is still easy to grab
}  // namespace

void ScrollView::configure(Attributes& attributes) {
  Control::configure(attributes);
  axis_ = attributes.choice<int>("direction", {{"vertical", 1}, {"horizontal", 0}});
  siblingBar_ = attributes.text("bar");
  object().clips = true;
}

Object& ScrollView::content() const { return object()["Content"]; }

// With a view 400 and content 1000 long, vertical content runs from start to start + 600,
// horizontal from start to start - 600, so either may be the greater. Content that fits gives two
// equal limits.
std::pair<float, float> ScrollView::limits() const {
  const Rect view = object().rect(), whole = content().rect();
  const float spare = std::max(0.0f, whole.size()[axis_] - view.size()[axis_]);
  const float start = axis_ == 1 ? view.max.y - whole.max.y : view.min.x - whole.min.x;
  return {start, axis_ == 1 ? start + spare : start - spare};
}

void ScrollView::scrollToStart() {
  speed_ = 0;
  content().position[axis_] = limits().first;
}

bool ScrollView::atAnEnd() const {
  const auto [start, end] = limits();
  const float position = content().position[axis_];
  return position <= std::min(start, end) || position >= std::max(start, end);
}

void ScrollView::reveal(const Object& inside) {
  const Rect view = object().rect();
  const Rect wanted = (object().screenTransform().inverse() * inside.screenTransform()).bounds(inside.rect());
  speed_ = 0;
  moveBy(std::max(0.0f, view.min[axis_] - wanted.min[axis_]) + std::min(0.0f, view.max[axis_] - wanted.max[axis_]));
}

Object* ScrollView::bar() const {
  return siblingBar_.empty() ? object().child("Bar") : object().parent()->child(siblingBar_);
}

// Negative when vertical, as the thumb sinks while the content rises: a bar of 400 and a thumb of
// 100 give -300, so the thumb goes from 150 to -150. Never 0, since take divides by it.
float ScrollView::thumbTravel() const {
  const Object& bar = *this->bar();
  return std::max(1.0f, bar.size[axis_] - bar["Thumb"].size[axis_]) * (axis_ == 1 ? -1.0f : 1.0f);
}

void ScrollView::moveBy(float distance) {
  const auto [start, end] = limits();
  float& position = content().position[axis_];
  position = std::clamp(position + distance, std::min(start, end), std::max(start, end));
  if (Object* bar = this->bar()) {
    bar->setActive(start != end);
    if (start != end) (*bar)["Thumb"].position[axis_] = thumbTravel() * ((position - start) / (end - start) - 0.5f);
  }
}

bool ScrollView::wants(Gesture gesture) const {
  return gesture == Gesture::Wheel || (gesture >= Gesture::DragBegin && gesture <= Gesture::DragEnd);
}

void ScrollView::take(Gesture gesture) {
  const Input& input = scene().input();
  // Comes before the check of scrolls, so that switching it off during a drag cannot leave the
  // grip held.
  if (gesture == Gesture::DragEnd) grip_ = Grip::None;
  if (!scrolls) return;
  if (gesture == Gesture::Wheel) moveBy(input.moved().y * (axis_ == 1 ? -kWheelStep : kWheelStep));
  if (gesture == Gesture::DragBegin) {
    const Object* bar = this->bar();
    const bool onBar = bar && bar->shown() &&
                       Rect{bar->rect().min - kBarReach, bar->rect().max + kBarReach}.contains(
                           bar->screenTransform().inverse()(input.pressedAt()));
    grip_ = onBar ? Grip::Thumb : Grip::Content;
  }
  if (gesture != Gesture::Drag) return;
  const float distance = object().screenTransform().inverse().direction(input.moved())[axis_];
  // Left out of draggedThisFrame_, so dragging the thumb builds up no speed.
  if (grip_ == Grip::Thumb) return moveBy(distance / thumbTravel() * (limits().second - limits().first));
  draggedThisFrame_ += distance;
  moveBy(distance);
}

void ScrollView::onUpdate() {
  const float seconds = scene().clock().realDelta;
  const float dragged = std::exchange(draggedThisFrame_, 0.0f);
  // Holding still before release fades the glide, halving the speed each frame: 800, 400, 200.
  if (grip_ != Grip::None && seconds > 0) speed_ = blend(speed_, dragged / seconds, 0.5f);
  if (grip_ == Grip::None) speed_ *= scrolls && std::abs(speed_) > 5 ? std::exp(-kFriction * seconds) : 0;
  moveBy(grip_ == Grip::None ? speed_ * seconds : 0);
}

}  // namespace qv

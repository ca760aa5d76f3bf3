/*
 * Turns pointer and keyboard input into gestures for the controls in a scene. press settles which
 * objects take the press, the tap and the drag; move may turn the press into a drag, and release
 * or cancel ends it. These objects are kept in handles and tested before use, since a control may
 * remove objects while it handles a gesture.
 */
#include "engine/ui/input.h"

#include "engine/gfx/graphic.h"
#include "engine/scene/attributes.h"
#include "engine/scene/scene.h"
#include "engine/ui/bindings.h"
#include "engine/ui/controls.h"

namespace qv {
namespace {
// A hand is never quite still: less than this is a tap.
constexpr float kDragDistance = 10;
}  // namespace

void Control::configure(Attributes& attributes) {
  if (Graphic* graphic = object().graphic()) graphic->catches = attributes.flag("catches", true);
}

// Climbs from the object hit towards the root, so a press on a button's label reaches the button.
Object* Input::taker(Object* object, Gesture gesture) {
  for (; object; object = object->parent()) {
    for (const Control* control : object->all<Control>()) {
      if (control->wants(gesture)) return object;
    }
  }
  return nullptr;
}

void Input::deliver(Object* object, Gesture gesture) {
  if (!object) return;
  const Button* button = object->get<Button>();
  // A disabled button holds back its object's other controls too. Release still passes, so that a
  // press already begun can end.
  if (button && !button->enabled() && gesture != Gesture::Release) return;
  for (Control* control : object->all<Control>()) {
    if (control->wants(gesture)) scene_.trouble().guard([&] { control->take(gesture); });
  }
}

void Input::press(Vec2 point) {
  // Ends a press that had no release before starting the next.
  cancel();
  down_ = true;
  pointer_ = pressedAt_ = point;
  focus_ = nullptr;
  Object* hit = scene_.stage().hit(point);
  pressed_ = taker(hit, Gesture::Press);
  tapped_ = taker(hit, Gesture::Tap);
  dragged_ = taker(hit, Gesture::Drag);
  deliver(pressed_.get(), Gesture::Press);
}

void Input::move(Vec2 point) {
  moved_ = point - std::exchange(pointer_, point);
  if (!down_ || !dragged_) return;
  if (!dragging_) {
    // Three moves of 4 in one line start the drag at the third, 12 from the press.
    if (length(point - pressedAt_) < kDragDistance || !dragged_->shown()) return;
    dragging_ = true;
    tapped_ = nullptr;
    // The first drag step covers the whole way from the press, so the distance spent on waiting is
    // not lost.
    moved_ = point - pressedAt_;
    // When another object takes the drag, the pressed one is let go now.
    if (pressed_ != dragged_) deliver(std::exchange(pressed_, nullptr).get(), Gesture::Release);
    deliver(dragged_.get(), Gesture::DragBegin);
  }
  deliver(dragged_.get(), Gesture::Drag);
}

void Input::release(Vec2 point) {
  if (!down_) return;
  // This last move may itself start the drag, and so rule out the tap.
  if (point != pointer_) move(point);
  const Bindings* bindings = dragging_ && dragged_ ? dragged_->get<Bindings>() : nullptr;
  Object* hit = scene_.stage().hit(point, bindings && bindings->followsPointer() ? dragged_.get() : nullptr);
  deliver(std::exchange(pressed_, nullptr).get(), Gesture::Release);
  if (dragging_) deliver(taker(hit, Gesture::Drop), Gesture::Drop);
  // A tap needs the same taker under the pointer at press and at release.
  if (tapped_ && tapped_ == taker(hit, Gesture::Tap)) deliver(tapped_.get(), Gesture::Tap);
  cancel();
}

void Input::cancel() {
  down_ = false;
  tapped_ = nullptr;
  // Handles are emptied before delivery, so a control that calls back into cancel does not get the
  // gesture twice.
  deliver(std::exchange(pressed_, nullptr).get(), Gesture::Release);
  const Handle<Object> dragged = std::exchange(dragged_, nullptr);
  if (std::exchange(dragging_, false)) deliver(dragged.get(), Gesture::DragEnd);
}

void Input::wheel(Vec2 point, float notches) {
  pointer_ = point;
  // For a wheel gesture, moved_ carries the notches in y.
  moved_ = {0, notches};
  deliver(taker(scene_.stage().hit(point), Gesture::Wheel), Gesture::Wheel);
}

void Input::type(std::string_view text) {
  if (focus_) focus_->append(text);
}

void Input::eraseLetter() {
  if (focus_) focus_->eraseLetter();
}

Vec2 Input::pointerIn(const Object& object) const { return object.screenTransform().inverse()(pointer_); }

void Input::update() {
  // A drag whose object is gone, hidden or doomed ends without a Drop.
  if (dragging_ && (!dragged_ || !dragged_->shown() || dragged_->doomed())) cancel();
  if (focus_ && !focus_->object().shown()) focus_ = nullptr;
}

}  // namespace qv

// Turns the pointer and the keyboard into gestures, and hands each to the nearest object that wants it.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace qv {

class InputField;

enum class Gesture { Press, Release, Tap, DragBegin, Drag, DragEnd, Drop, Wheel, Change };

// A component that takes gestures. Its object's graphic catches the pointer unless the scene says otherwise.
class Control : public Component {
 public:
  virtual bool wants(Gesture gesture) const = 0;
  virtual void take(Gesture gesture) = 0;

 protected:
  void configure(Attributes& attributes) override;
};

class Input {
 public:
  explicit Input(Scene& scene) : scene_(scene) {}

  // From the device, in screen space.
  void press(Vec2 point);
  void move(Vec2 point);
  void release(Vec2 point);
  // The pointer is lost: a drag ends as a drop on nothing.
  void cancel();
  // Above 0 is towards the top.
  void wheel(Vec2 point, float notches);
  void type(std::string_view text);
  void eraseLetter();

  // For the handlers of gestures.
  Vec2 pointer() const { return pointer_; }
  Vec2 pressedAt() const { return pressedAt_; }
  Vec2 moved() const { return moved_; }  // since the last Drag; for Wheel, y is the notches
  Vec2 pointerIn(const Object& object) const;

  // The field that takes what is typed.
  InputField* focus() const { return focus_.get(); }
  void setFocus(Handle<InputField> field) { focus_ = std::move(field); }

  // The object that a gesture starting on `object` goes to.
  static Object* taker(Object* object, Gesture gesture);

  void update();

 private:
  void deliver(Object* object, Gesture gesture);

  Scene& scene_;
  Vec2 pointer_{0}, pressedAt_{0}, moved_{0};
  bool down_ = false;
  bool dragging_ = false;
  Handle<Object> pressed_, tapped_, dragged_;
  Handle<InputField> focus_;
};

}  // namespace qv

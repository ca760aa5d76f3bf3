/*
 * Turns gestures from Input into the state and looks of buttons, sliders, toggles and input
 * fields. configure reads the attributes; for all but the plain button, onCreate then passes the
 * stored state through its setter, which brings the children into line. Changes made by the user
 * go through the same setters and are announced to the object's Bindings afterwards, so those see
 * the new state.
 */
#include "engine/ui/controls.h"

#include <algorithm>

#include "engine/scene/attributes.h"
#include "engine/scene/scene.h"
#include "engine/ui/bindings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qv {
namespace {

constexpr Object::Emphasis kPressed{{0.82f, 0.82f, 0.86f, 1}, 0.95f};
constexpr Object::Emphasis kDisabled{{0.55f, 0.55f, 0.6f, 1}, 1};

void announceChange(const Object& object, const Argument& value) {
  if (auto* bindings = object.get<Bindings>()) bindings->fire(Gesture::Change, value);
}

}  // namespace

void Button::configure(Attributes& attributes) {
  Control::configure(attributes);
  setEnabled(attributes.flag("enabled", true));
}

void Button::setEnabled(bool enabled) {
  // The looks are touched just when the state changes; with enabled_ starting as true, a button
  // configured as enabled keeps its own.
  if (std::exchange(enabled_, enabled) != enabled) showState(false);
}

void Button::showState(bool pressed) {
  const Object::Emphasis live = pressed ? kPressed : Object::Emphasis{};
  // Disabled outranks pressed, so a Release that reaches a disabled button leaves it grey.
  object().emphasis = enabled_ ? live : kDisabled;
}

void Slider::configure(Attributes& attributes) {
  movable_ = !attributes.text("onChange").empty();
  minimum_ = attributes.number("min");
  maximum_ = attributes.number("max", 1);
  value_ = attributes.number("value");
}

void Slider::setRange(float minimum, float maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  // Brings the value into the new range: 8 becomes 5 in 0 to 5, and stays 5 if the range widens
  // again.
  setValue(value_);
}

void Slider::setValue(float value) {
  // With the limits crossed this yields the minimum, and the share below is 0 instead of a
  // division by 0. In 10 to 30, a value of 15 gives a share of 0.25.
  value_ = std::max(minimum_, std::min(value, maximum_));
  const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
  const Object* area = object().child("Fill Area");
  if (const Object* fill = (area ? *area : object()).child("Fill")) fill->image().setFill(share);
  if (Object* handle = object().child("Handle")) {
    handle->position.x = blend(object().rect().min.x, object().rect().max.x, share);
  }
}

bool Slider::wants(Gesture gesture) const {
  return movable_ && (gesture == Gesture::Press || gesture == Gesture::Drag);
}

void Slider::take(Gesture) {
  const Rect track = object().rect();
  const float before = value_;
  setValue(blend(minimum_, maximum_, (scene().input().pointerIn(object()).x - track.min.x) / track.size().x));
  // Compared after clamping, so dragging on beyond the end of the track fires nothing more.
  if (value_ != before) announceChange(object(), value_);
}

void Toggle::configure(Attributes& attributes) {
  Button::configure(attributes);
  on_ = attributes.flag("on");
}

void Toggle::setOn(bool on) {
  on_ = on;
  if (Object* check = object().child("Check")) check->setActive(on);
}

void Toggle::take(Gesture gesture) {
  Button::take(gesture);
  // Press and Release change just the looks, through Button.
  if (gesture != Gesture::Tap) return;
  setOn(!on_);
  announceChange(object(), on_);
}

void InputField::configure(Attributes& attributes) {
  Control::configure(attributes);
  mostBytes_ = static_cast<size_t>(attributes.whole("limit", 64));
}

void InputField::setValue(std::string value) {
  value_ = std::move(value);
  object()["Text"].text().set(value_);
  if (Object* placeholder = object().child("Placeholder")) placeholder->setActive(value_.empty());
}

void InputField::append(std::string_view typed) {
  // Counts bytes, not letters. Input that does not fit is refused whole, so no letter is cut in
  // two.
  if (value_.size() + typed.size() > mostBytes_) return;
  setValue(value_ + std::string(typed));
  announceChange(object(), value_);
}

void InputField::eraseLetter() {
  if (value_.empty()) return;
  // Steps back over UTF-8 continuation bytes to the start of the letter: from "aé", three bytes,
  // it leaves "a".
  size_t last = value_.size() - 1;
  while (last > 0 && (value_[last] & 0xC0) == 0x80) --last;
  setValue(value_.substr(0, last));
  announceChange(object(), value_);
}

void InputField::take(Gesture) { scene().input().setFocus(this); }

void InputField::onUpdate() {
  Object* caret = object().child("Caret");
  if (!caret) return;
  // Lit for the first 0.6 of each second while this field has the focus.
  caret->setActive(scene().input().focus() == this && std::fmod(scene().clock().realNow, 1.0) < 0.6);
  const Object& text = object()["Text"];
  if (caret->active()) caret->position.x = text.position.x + text.rect().min.x + text.text().extent().x + 2;
}

}  // namespace qv

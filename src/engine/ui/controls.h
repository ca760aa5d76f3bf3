// Buttons, sliders, toggles and input fields. Setting one from code never fires its bindings.
#pragma once

#include "engine/ui/input.h"

namespace qv {

// Shows that it is pressed or disabled. A disabled button still catches the pointer, but fires nothing.
class Button : public Control {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  bool wants(Gesture gesture) const override { return gesture <= Gesture::Tap; }
  void take(Gesture gesture) override { showState(gesture == Gesture::Press); }

 protected:
  void configure(Attributes& attributes) override;

 private:
  void showState(bool pressed);

  bool enabled_ = true;
};

// Fills its image "Fill" (a child, or in its "Fill Area") and moves its child "Handle", if it has them.
// Without an onChange it is only a bar.
class Slider : public Control {
 public:
  float value() const { return value_; }
  float minimum() const { return minimum_; }
  float maximum() const { return maximum_; }
  // Kept within the range.
  void setValue(float value);
  void setRange(float minimum, float maximum);

  bool wants(Gesture gesture) const override;
  void take(Gesture gesture) override;

 protected:
  void configure(Attributes& attributes) override;
  void onCreate() override { setValue(value_); }

 private:
  float value_ = 0, minimum_ = 0, maximum_ = 1;
  bool movable_ = false;
};

// Shows its child "Check" while it is on.
class Toggle : public Button {
 public:
  bool on() const { return on_; }
  void setOn(bool on);

  void take(Gesture gesture) override;

 protected:
  void configure(Attributes& attributes) override;
  void onCreate() override { setOn(on_); }

 private:
  bool on_ = false;
};

// One line of typed text, shown in its child "Text". It may have a "Placeholder" and a "Caret".
class InputField : public Control {
 public:
  const std::string& value() const { return value_; }
  void setValue(std::string value);
  void append(std::string_view typed);
  void eraseLetter();

  bool wants(Gesture gesture) const override { return gesture == Gesture::Tap; }
  void take(Gesture gesture) override;

 protected:
  void configure(Attributes& attributes) override;
  void onCreate() override { setValue(value_); }
  void onUpdate() override;

 private:
  std::string value_;
  size_t mostBytes_ = 0;
};

}  // namespace qv

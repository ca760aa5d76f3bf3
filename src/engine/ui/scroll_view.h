// A window onto its child "Content", moved by dragging, by the wheel, or by the "Thumb" of its bar.
// The bar is its child "Bar", or the sibling that the attribute `bar` names.
#pragma once

#include "engine/ui/input.h"

namespace qv {

// Code may place or resize the content freely; it is brought back within the view on the next frame.
class ScrollView : public Control {
 public:
  bool scrolls = true;

  Object& content() const;
  void scrollToStart();
  // At or beyond the first or the last of its content.
  bool atAnEnd() const;
  // Moves the content just far enough to show that object.
  void reveal(const Object& inside);

  bool wants(Gesture gesture) const override;
  void take(Gesture gesture) override;

 protected:
  void configure(Attributes& attributes) override;
  void onHide() override { speed_ = 0; }
  void onUpdate() override;

 private:
  // The content's position along the axis when its start, and when its end, is in view.
  std::pair<float, float> limits() const;
  void moveBy(float distance);
  Object* bar() const;
  float thumbTravel() const;

  std::string siblingBar_;
  int axis_ = 1;
  enum class Grip { None, Content, Thumb } grip_ = Grip::None;
  float speed_ = 0;
  float draggedThisFrame_ = 0;
};

}  // namespace qv

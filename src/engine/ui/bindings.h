// The operations that a scene file ties to an object's gestures: onTap="Shop_Manager.OpenTab(Skin); Close".
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/argument.h"
#include "engine/ui/input.h"

namespace qv {

struct Binding {
  Gesture gesture;
  std::string target;  // empty: the object itself or the nearest above it that takes the operation
  std::string operation;
  std::optional<std::string> argument;
};

class Bindings : public Control {
 public:
  static bool givenIn(const Attributes& attributes);
  static std::string_view attributeOf(Gesture gesture);

  bool wants(Gesture gesture) const override;
  void take(Gesture gesture) override;
  // Calls the bindings of that gesture in order; those without an argument of their own get `value`.
  void fire(Gesture gesture, const Argument& value = {});

  const std::vector<Binding>& list() const { return bindings_; }
  Object* targetOf(const Binding& binding) const;
  bool followsPointer() const { return follows_; }
  const std::string& source() const { return source_; }

 protected:
  void configure(Attributes& attributes) override;

 private:
  std::vector<Binding> bindings_;
  bool follows_ = false;
  std::string source_;
};

}  // namespace qv

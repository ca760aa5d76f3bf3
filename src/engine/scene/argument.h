// What a call by name carries: nothing, a number, a text, both (an animation event), or any typed value.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/trouble.h"

namespace qv {

class Argument {
 public:
  Argument() = default;
  Argument(std::string text, float number) : text_(std::move(text)), number_(number) {}
  template <class Value>
  requires(!std::is_same_v<Value, Argument>) Argument(Value value) {
    if constexpr (std::is_convertible_v<Value, std::string_view>) {
      text_ = std::string(std::move(value));
    } else if constexpr (std::is_integral_v<Value>) {
      whole_ = static_cast<int>(value);
    } else if constexpr (std::is_floating_point_v<Value>) {
      number_ = static_cast<float>(value);
    } else {
      other_ = std::move(value);
    }
  }

  // Numbers, flags and texts convert into one another; any other type must be the one that was sent.
  template <class Value>
  Value as() const {
    if constexpr (std::is_same_v<Value, bool>) {
      return text_ == "true" || whole() != 0;
    } else if constexpr (std::is_same_v<Value, int>) {
      return whole();
    } else if constexpr (std::is_same_v<Value, float>) {
      return number();
    } else if constexpr (std::is_same_v<Value, std::string>) {
      return text();
    } else {
      if (const auto* value = std::any_cast<Value>(&other_)) return *value;
      throw Missing("an argument of the type that the operation takes");
    }
  }

 private:
  int whole() const;
  float number() const;
  std::string text() const;

  std::optional<std::string> text_;
  std::optional<float> number_;
  std::optional<int> whole_;
  std::any other_;
};

}  // namespace qv

/*
 * Reads an argument as whole number, float or text, preferring the form that was stored and
 * converting otherwise; with nothing stored the results are 0 and an empty text.
 */
#include "engine/scene/argument.h"

#include "engine/core/numbers.h"

namespace qv {

int Argument::whole() const {
  if (whole_) return *whole_;
  // When a text came with a number, the number wins.
  if (const auto parsed = text_ && !number_ ? parseInt(*text_) : std::nullopt) return *parsed;
  return toInt(number());
}

float Argument::number() const {
  if (number_) return *number_;
  if (whole_) return static_cast<float>(*whole_);
  return text_ ? parseFloat(*text_).value_or(0) : 0;
}

std::string Argument::text() const {
  if (text_) return *text_;
  if (whole_) return std::to_string(*whole_);
  return number_ ? floatText(*number_) : "";
}

}  // namespace qv

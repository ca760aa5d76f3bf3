// Numbers to text and back, the same in every locale, and conversions that cannot overflow.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// At most seven significant digits ("%.7G"), never "-0".
std::string floatText(float value);

// The whole text must be one number; blanks around it are allowed. Floats must be finite.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

// Cuts off the fraction, saturating at the ends of the range; NaN gives 0.
int toInt(float value);

}  // namespace qv

#pragma once

#include <string>

namespace ui {

// The nearest whole number, halves to the even neighbour, in plain decimal and without
// a minus sign on zero: the rule for HUD numbers and combat numbers.
std::string RoundedText(double value);

// The value in a numeric format: "0" for a whole number, "0.0", "0.00", … for that many
// decimals, halves away from zero. Any other format gives the general form (at most 7
// significant digits, no trailing zeros).
std::string FormatNumber(float value, const std::string& format);

}  // namespace ui

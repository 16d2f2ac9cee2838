#include "ui/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace ui {
namespace {

// The number of decimals of a format "0", "0.0", "0.00", …; null for any other format.
std::optional<int> FixedDecimals(const std::string& format) {
  if (format == "0") return 0;
  if (format.size() < 3 || !format.starts_with("0.")) return std::nullopt;
  for (std::size_t i = 2; i < format.size(); ++i) {
    if (format[i] != '0') return std::nullopt;
  }
  return static_cast<int>(format.size()) - 2;
}

// A float as it is written with 7 significant digits: mantissa × 10^exponent, the
// mantissa a whole number below 10^7.
struct Decimal {
  bool negative = false;
  std::int64_t mantissa = 0;
  int exponent = 0;
};

Decimal SevenDigits(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
  Decimal d;
  const char* p = text;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.mantissa = d.mantissa * 10 + (*p - '0');
  }
  d.exponent = (*p == 'e' ? std::atoi(p + 1) : 0) - 6;
  return d;
}

// The decimal taken to `decimals` places, halves away from zero, in plain notation.
// Working on the written digits makes a float that reads 2.25 or 1.65 a true half,
// whatever binary value lies beneath it.
std::string RoundedDecimal(const Decimal& d, int decimals) {
  // Beyond 18 digits the mantissa's places are already whole; they only gain zeros.
  constexpr int kMaxShift = 11;
  const int shift = d.exponent + decimals;
  std::int64_t scaled = d.mantissa;
  std::string zeros;
  if (shift >= 0) {
    for (int i = 0; i < std::min(shift, kMaxShift); ++i) scaled *= 10;
    zeros.assign(static_cast<std::size_t>(std::max(shift - kMaxShift, 0)), '0');
  } else if (-shift > 7) {
    scaled = 0;
  } else {
    std::int64_t divisor = 1;
    for (int i = 0; i < -shift; ++i) divisor *= 10;
    const std::int64_t rest = scaled % divisor;
    scaled = scaled / divisor + (2 * rest >= divisor ? 1 : 0);
  }
  std::string digits = std::to_string(scaled) + zeros;
  if (decimals > 0) {
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  }
  // No "-0": a value that rounds to zero is written without a sign.
  return d.negative && scaled != 0 ? "-" + digits : digits;
}

}  // namespace

std::string RoundedText(double value) {
  // Kept inside the integer range, so a broken input cannot make the cast undefined.
  constexpr double kLimit = 1e15;
  if (std::isnan(value)) return "0";
  value = std::clamp(value, -kLimit, kLimit);
  return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

std::string FormatNumber(float value, const std::string& format) {
  char text[64];
  const std::optional<int> decimals = FixedDecimals(format);
  if (!decimals) {
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
  }
  if (!std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
  }
  return RoundedDecimal(SevenDigits(value), *decimals);
}

}  // namespace ui

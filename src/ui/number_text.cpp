#include "ui/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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
  const double scale = std::pow(10.0, *decimals);
  double rounded = std::round(static_cast<double>(value) * scale) / scale;
  if (rounded == 0) rounded = 0;  // no "-0"
  std::snprintf(text, sizeof text, "%.*f", *decimals, rounded);
  return text;
}

}  // namespace ui

/*
 * Draws a chart as a string of SVG. The constructor fixes the axes and the left margin; Line,
 * Band, Box and Dots then turn data into pixels through X and Y and append finished elements to
 * one buffer, so the order of calls is the order of painting. Legend entries are kept apart as
 * plain text. Svg puts the grid, frame, marks, titles and legend together without changing the
 * chart.
 */
#include "sim/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {
namespace {

// The plot area's margins inside the SVG: room for tick labels and axis titles (the left
// one grows with long tick labels).
constexpr double kLeftAtLeast = 78;
// An estimate of a character's width at the chart's font size, as nothing here measures text. The
// left margin and the legend spacing depend on it.
constexpr double kCharWidth = 7.5;
constexpr double kRight = 18;
constexpr double kTop = 34;
constexpr double kBottom = 52;
constexpr const char* kGrid = "#3a3f4b";
constexpr const char* kInk = "#c9ccd3";

std::string Num(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Tick labels: whole numbers as such, small ones with the digits they need, large ones
// with a k or M.
std::string Label(double value) {
  char text[32];
  const double size = std::fabs(value);
  // %g drops trailing zeros: 1500000 becomes "1.5M", 25000 becomes "25k", and 9999 stays as it is.
  if (size >= 1e6) {
    std::snprintf(text, sizeof text, "%gM", value / 1e6);
  } else if (size >= 1e4) {
    std::snprintf(text, sizeof text, "%gk", value / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%g", value);
  }
  return text;
}

// 1, 2 or 5 times a power of ten, near range / 5.
double RoundStep(double range) {
  // For a range of 137 the rough step is 27.4 and the power 10; 10 and 20 are too small, so the
  // step is 50. A range of 300 gives 60, above 5 times 10, and falls through to 100.
  const double rough = range / 5;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0}) {
    if (rough <= factor * power) return factor * power;
  }
  return 10 * power;
}

std::vector<std::pair<double, std::string>> AutoTicks(const Axis& axis) {
  std::vector<std::pair<double, std::string>> ticks;
  // Written as a negation so that a NaN bound gives no ticks either.
  if (!(axis.max > axis.min)) return ticks;
  if (axis.log) {
    // Starts at the power of ten at or below the minimum, which must be positive, and drops what
    // lies outside: an axis from 30 to 300 gets 50, 100 and 200.
    for (double decade = std::pow(10, std::floor(std::log10(axis.min))); decade <= axis.max;
         decade *= 10) {
      for (double factor : {1.0, 2.0, 5.0}) {
        const double v = decade * factor;
        if (v >= axis.min && v <= axis.max) ticks.emplace_back(v, Label(v));
      }
    }
    return ticks;
  }
  const double step = RoundStep(axis.max - axis.min);
  // Starts at the first multiple of the step inside the axis. The small allowance keeps the last
  // tick when repeated addition lands just past the maximum.
  for (double v = std::ceil(axis.min / step) * step; v <= axis.max + step * 1e-9; v += step) {
    // A sum that should be zero can end up as a tiny remainder, which would otherwise be printed
    // in full.
    ticks.emplace_back(v, Label(std::fabs(v) < step * 1e-9 ? 0 : v));
  }
  return ticks;
}

// The position of a value along its axis, 0 at the minimum and 1 at the maximum. On a logarithmic
// axis from 10 to 100000, 1000 lies at (3 - 1) / (5 - 1) = 0.5. Values under the minimum are
// raised to it first, since zero has no finite logarithm.
double Fraction(const Axis& axis, double value) {
  if (axis.log) {
    const double v = std::max(value, axis.min);
    return (std::log10(v) - std::log10(axis.min)) / (std::log10(axis.max) - std::log10(axis.min));
  }
  return (value - axis.min) / (axis.max - axis.min);
}

}  // namespace

// Apostrophes pass through unchanged, so the result fits element text and double-quoted
// attributes, not single-quoted ones.
std::string XmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

SvgChart::SvgChart(Axis x, Axis y, int width, int height)
    : x_(std::move(x)), y_(std::move(y)), width_(width), height_(height), left_(kLeftAtLeast) {
  // Widens the margin for the longest label: 20 characters need 24 + 150 = 174 pixels.
  for (const auto& [value, label] : y_.ticks ? *y_.ticks : AutoTicks(y_)) {
    left_ = std::max(left_, 24 + kCharWidth * static_cast<double>(label.size()));
  }
}

double SvgChart::X(double x) const {
  // Clamping pins values outside the axis to the edge of the plot, so marks never run into the
  // margins.
  return left_ + std::clamp(Fraction(x_, x), 0.0, 1.0) * (width_ - left_ - kRight);
}

double SvgChart::Y(double y) const {
  // SVG counts y downwards, so the fraction is taken off the bottom edge.
  return height_ - kBottom - std::clamp(Fraction(y_, y), 0.0, 1.0) * (height_ - kTop - kBottom);
}

void SvgChart::Line(const std::vector<Point>& points, const std::string& color, double width,
                    double opacity) {
  std::string path;
  bool pen = false;
  for (const Point& p : points) {
    // A value that is not finite lifts the pen, and the next good point starts a new stretch. The
    // line shows a gap there instead of a false connection.
    if (!std::isfinite(p.y) || !std::isfinite(p.x)) {
      pen = false;
      continue;
    }
    path += (pen ? " L" : " M") + Num(X(p.x)) + " " + Num(Y(p.y));
    pen = true;
  }
  if (path.empty()) return;
  marks_ += "<path class=\"mark\" d=\"" + path + "\" fill=\"none\" stroke=\"" + color +
            "\" stroke-width=\"" + Num(width) + "\" stroke-opacity=\"" + Num(opacity) +
            "\" stroke-linejoin=\"round\"/>\n";
}

void SvgChart::Band(const std::vector<Point>& lower, const std::vector<Point>& upper,
                    const std::string& color, double opacity) {
  // The outline runs along the lower curve and back along the upper one in reverse; going forwards
  // twice would make it cross itself. Curves of different lengths draw nothing.
  if (lower.empty() || lower.size() != upper.size()) return;
  std::string path;
  for (const Point& p : lower)
    path += (path.empty() ? "M" : " L") + Num(X(p.x)) + " " + Num(Y(p.y));
  for (auto p = upper.rbegin(); p != upper.rend(); ++p) {
    path += " L" + Num(X(p->x)) + " " + Num(Y(p->y));
  }
  marks_ += "<path class=\"mark\" d=\"" + path + " Z\" fill=\"" + color + "\" fill-opacity=\"" +
            Num(opacity) + "\" stroke=\"none\"/>\n";
}

void SvgChart::Box(double x0, double y0, double x1, double y1, const std::string& color,
                   double opacity) {
  // The corners may come in either order; SVG needs the top left one and sizes that are not
  // negative.
  const double left = std::min(X(x0), X(x1));
  const double top = std::min(Y(y0), Y(y1));
  marks_ += "<rect class=\"mark\" x=\"" + Num(left) + "\" y=\"" + Num(top) + "\" width=\"" +
            Num(std::fabs(X(x1) - X(x0))) + "\" height=\"" + Num(std::fabs(Y(y1) - Y(y0))) +
            "\" fill=\"" + color + "\" fill-opacity=\"" + Num(opacity) + "\"/>\n";
}

void SvgChart::Dots(const std::vector<Point>& points, const std::string& color, double radius) {
  for (const Point& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    marks_ += "<circle class=\"mark\" cx=\"" + Num(X(p.x)) + "\" cy=\"" + Num(Y(p.y)) + "\" r=\"" +
              Num(radius) + "\" fill=\"" + color + "\"/>\n";
  }
}

void SvgChart::Legend(const std::string& text, const std::string& color) {
  legend_.emplace_back(text, color);
}

std::string SvgChart::Ticks(const Axis& axis, bool horizontal) const {
  std::string svg;
  // The same choice of ticks as in the constructor, so the labels fit the margin reserved for
  // them.
  for (const auto& [value, label] : axis.ticks ? *axis.ticks : AutoTicks(axis)) {
    if (horizontal) {
      const std::string x = Num(X(value));
      svg += "<line x1=\"" + x + "\" y1=\"" + Num(kTop) + "\" x2=\"" + x + "\" y2=\"" +
             Num(height_ - kBottom) + "\" stroke=\"" + kGrid + "\"/>\n";
      svg += "<text x=\"" + x + "\" y=\"" + Num(height_ - kBottom + 16) +
             "\" text-anchor=\"middle\">" + XmlEscape(label) + "</text>\n";
    } else {
      const std::string y = Num(Y(value));
      svg += "<line x1=\"" + Num(left_) + "\" y1=\"" + y + "\" x2=\"" + Num(width_ - kRight) +
             "\" y2=\"" + y + "\" stroke=\"" + kGrid + "\"/>\n";
      svg += "<text x=\"" + Num(left_ - 6) + "\" y=\"" + Num(Y(value) + 4) +
             "\" text-anchor=\"end\">" + XmlEscape(label) + "</text>\n";
    }
  }
  return svg;
}

std::string SvgChart::Svg() const {
  const std::string w = std::to_string(width_);
  const std::string h = std::to_string(height_);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                    "\" viewBox=\"0 0 " + w + " " + h +
                    "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\" fill=\"" + kInk +
                    "\">\n";
  // The grid comes first so that the marks cover it.
  svg += Ticks(x_, true) + Ticks(y_, false);
  svg += "<rect x=\"" + Num(left_) + "\" y=\"" + Num(kTop) + "\" width=\"" +
         Num(width_ - left_ - kRight) + "\" height=\"" + Num(height_ - kTop - kBottom) +
         "\" fill=\"none\" stroke=\"" + kInk + "\"/>\n";
  svg += marks_;
  svg += "<text x=\"" + Num(left_ + (width_ - left_ - kRight) / 2) + "\" y=\"" + Num(height_ - 10) +
         "\" text-anchor=\"middle\">" + XmlEscape(x_.title) + "</text>\n";
  svg += "<text transform=\"translate(16 " + Num(kTop + (height_ - kTop - kBottom) / 2) +
         ") rotate(-90)\" text-anchor=\"middle\">" + XmlEscape(y_.title) + "</text>\n";
  double x = left_;
  for (const auto& [text, color] : legend_) {
    svg += "<rect x=\"" + Num(x) + "\" y=\"12\" width=\"12\" height=\"12\" fill=\"" + color +
           "\"/>\n<text x=\"" + Num(x + 17) + "\" y=\"22\">" + XmlEscape(text) + "</text>\n";
    // Moves past the 12-pixel swatch, the gap and the estimated text: an entry of 10 characters
    // takes 34 + 75 = 109 pixels. Entries stay on one row and do not wrap.
    x += 34 + kCharWidth * static_cast<double>(text.size());
  }
  return svg + "</svg>";
}

}  // namespace sim

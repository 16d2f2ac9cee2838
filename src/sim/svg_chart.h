#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

struct Point {
  double x = 0;
  double y = 0;
};

// One axis of a chart: its range, its title, and either a linear or a logarithmic scale
// (log needs min > 0). Ticks are chosen at round values unless `ticks` names them.
struct Axis {
  Axis(double lowest, double highest, std::string name, bool logScale = false)
      : min(lowest), max(highest), title(std::move(name)), log(logScale) {}

  double min = 0;
  double max = 1;
  std::string title;
  bool log = false;
  std::optional<std::vector<std::pair<double, std::string>>> ticks;
};

// A chart drawn as one inline SVG element: a plot area with grid lines, ticks, axis
// titles and a legend, and the marks added to it in data coordinates. Marks outside the
// ranges are clipped to the plot area.
class SvgChart {
 public:
  SvgChart(Axis x, Axis y, int width = 760, int height = 340);

  // A polyline; points with a non-finite y break it.
  void Line(const std::vector<Point>& points, const std::string& color, double width = 2,
            double opacity = 1);
  // The area between two lines over the same x values.
  void Band(const std::vector<Point>& lower, const std::vector<Point>& upper,
            const std::string& color, double opacity = 0.25);
  // A rectangle from (x0, y0) to (x1, y1).
  void Box(double x0, double y0, double x1, double y1, const std::string& color,
           double opacity = 1);
  void Dots(const std::vector<Point>& points, const std::string& color, double radius = 3);
  void Legend(const std::string& text, const std::string& color);

  std::string Svg() const;

 private:
  double X(double x) const;
  double Y(double y) const;
  std::string Ticks(const Axis& axis, bool horizontal) const;

  Axis x_;
  Axis y_;
  int width_;
  int height_;
  double left_;
  std::string marks_;
  std::vector<std::pair<std::string, std::string>> legend_;
};

// Text made safe for an XML element or attribute.
std::string XmlEscape(const std::string& text);

}  // namespace sim

#pragma once

#include "platform/component.h"
#include "platform/widgets/widget.h"

namespace platform {

// Hangs the widgets on its object and below it in the playfield instead of on the canvas,
// as a health bar or a floating combat number over a character. Such a widget is centred
// on the world position of its own object, which the frontend projects through the
// camera every frame; the width and height of its rect and a label's font size are
// world units times `scale` (so widget data keeps handy numbers), and the rect's x and y
// are not used. `opacity` (0 … 1) multiplies the alpha of everything those widgets draw.
// Pointer hit tests read canvas rects, so world widgets are kinds that take no pointer
// input: labels, bars, images.
class WorldSpace : public Component {
 public:
  float scale = 1;
  float opacity = 1;

  // The marker that places the widget: on its object or the nearest one above it; null
  // for a widget on the canvas.
  static const WorldSpace* Of(const Widget& widget);
};

}  // namespace platform

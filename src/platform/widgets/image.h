#pragma once

#include <string>

#include "platform/color.h"
#include "platform/widgets/widget.h"

namespace platform {

// A picture: the named sprite or icon tinted by colour, or a plain rectangle of that
// colour when no sprite is named.
class Image : public Widget {
 public:
  Color color;
  std::string sprite;
};

}  // namespace platform

#pragma once

#include "platform/handle.h"
#include "platform/widgets/widget.h"
#include "ui/buff_ui.h"

namespace ui {

// Where a character's buff bar shows on the canvas: the frontend draws one icon with its
// countdown per entry of `buffs`, left to right from the top-left corner of the rect,
// while this widget is shown (the hero's bar sits in the HUD and goes with it).
class BuffBar : public platform::Widget {
 public:
  platform::Handle<BuffUI> buffs;
};

}  // namespace ui

#pragma once

#include "platform/widgets/tooltip_panel.h"

namespace spells {
class UISpellInfo;
}

namespace ui {

// The hover tooltip of a spell slot.
class UISpellSlot {
 public:
  // The spell's name, then "Passive" or its energy cost, damage, cast time and cooldown
  // (paired two to a row), then its description. The numbers are the record's own,
  // not scaled by rank or stats.
  static void PrepareTooltip(platform::TooltipPanel& panel, const spells::UISpellInfo& spellInfo);
};

}  // namespace ui

#pragma once

#include <memory>
#include <string>

#include "ui/tooltip_text.h"

namespace spells {
class UISpellInfo;
}

namespace ui {

// The new-spell window, on the object tagged "GameLogic": the looted spell's name, its
// description and how to use it. It does not resume the game on its own; its close
// control does that through the HUD.
class SpellTooltipManager : public TooltipText {
 public:
  std::shared_ptr<spells::UISpellInfo> currentSpell;

  void ShowSpell(std::shared_ptr<spells::UISpellInfo> spell);
  // Hides the window and empties its labels.
  void HideToolTip();
  void PrepareTooltip();
};

}  // namespace ui

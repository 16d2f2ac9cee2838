#pragma once

#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/label.h"
#include "platform/widgets/window.h"

namespace spells {
class UISpellInfo;
}

namespace ui {

// The new-spell window, on the object tagged "GameLogic": the looted spell's name, its
// description and how to use it. It does not resume the game on its own; its close
// control does that through the HUD.
class SpellTooltipManager : public platform::Component {
 public:
  std::string GREEN_COLOR = "<color=#009e47>";
  std::string RED_COLOR = "<color=#c40c31>";
  std::string WHITE_COLOR = "<color=#d9d7d7>";
  std::string END_COLOR_TAG = "</color>";

  platform::Handle<platform::Window> window;
  platform::Handle<platform::Label> title;
  // The window body; lines are appended.
  platform::Handle<platform::Label> description;
  std::shared_ptr<spells::UISpellInfo> currentSpell;

  void ShowSpell(std::shared_ptr<spells::UISpellInfo> spell);
  // Hides the window and empties its labels.
  void HideToolTip();
  void PrepareTooltip();

  void AddTitle(const std::string& text);
  // Appends the text and a line break.
  void AddLine(const std::string& text);
  void AddSpacer();
};

}  // namespace ui

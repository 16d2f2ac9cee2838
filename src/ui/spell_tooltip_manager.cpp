/*
 * Fills the inherited title and body with a spell's name, description and a fixed hint. A null
 * spell still shows the window, with both labels empty.
 */
#include "ui/spell_tooltip_manager.h"

#include <utility>

#include "spells/ui_spell_info.h"

namespace ui {

void SpellTooltipManager::ShowSpell(std::shared_ptr<spells::UISpellInfo> spell) {
  currentSpell = std::move(spell);
  if (platform::Window* w = window.Get()) w->Show();
  AddTitle(currentSpell != nullptr ? currentSpell->Name : "");
  platform::Label* body = description.Get();
  // Lines are only ever appended, so the previous spell's text has to be cleared first.
  if (body != nullptr) body->text.clear();
  PrepareTooltip();
  // Fitting comes last because it measures the finished body.
  if (platform::Window* w = window.Get(); w != nullptr && body != nullptr) w->FitToText(*body);
}

void SpellTooltipManager::HideToolTip() {
  if (platform::Window* w = window.Get()) w->Hide();
  AddTitle("");
  if (platform::Label* body = description.Get()) body->text.clear();
}

void SpellTooltipManager::PrepareTooltip() {
  if (currentSpell == nullptr) return;
  AddTitle(currentSpell->Name);
  AddLine(currentSpell->Description);
  AddSpacer();
  AddLine(
      "Equip this spell by opening the spellbook and dragging it out to the actionbar. In the "
      "spellbook you can also upgrade it.");
  AddSpacer();
}

}  // namespace ui

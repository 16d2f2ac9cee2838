#pragma once

#include "content/fight_ui.h"
#include "platform/scene.h"

namespace content {

// The slot ID of the spell-book rows: outside the action bar's 1 … 6, so rebuilding the
// bar never touches the book.
inline constexpr int kBookSlotId = 100;

// Registers the spell table asset ("Databases/SpellDatabase", empty: the game fills it)
// and the widget kinds of the spell-book row template.
void RegisterSpellContent();

// The spells' part of the fight scene: the six-slot action bar at the bottom of the HUD
// with its cooldown overlays and potion badge, the cast bar, the message for refused
// casts, the spell-book button and window, the new-spell window and the tooltip panel;
// and on the GameLogic object the components that run them (SpellLogic, CustomInvoker,
// SpellTooltipManager, InputLogic), wired to those widgets.
void BuildSpellUi(platform::Scene& scene, const FightUi& ui);

}  // namespace content

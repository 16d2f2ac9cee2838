#pragma once

namespace ui {

// Registers the HUD's character components under their class names, so that enemy and
// floating-text templates can name them: ScrollingCombatText and HealthBar (see their
// ReadFields for the fields).
void RegisterUiComponents();

}  // namespace ui

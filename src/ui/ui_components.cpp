/*
 * Binds each of two component classes to a registry string spelled the same as the class.
 */
#include "ui/ui_components.h"

#include "platform/template.h"
#include "ui/health_bar.h"
#include "ui/scrolling_combat_text.h"

namespace ui {

void RegisterUiComponents() {
  platform::ComponentRegistry::Register<ScrollingCombatText>("ScrollingCombatText");
  platform::ComponentRegistry::Register<HealthBar>("HealthBar");
}

}  // namespace ui

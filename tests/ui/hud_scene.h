#pragma once

#include <string>

#include "combat/combat_scene.h"
#include "platform/preferences.h"
#include "platform/template.h"
#include "platform/widgets/label.h"
#include "ui/scrolling_combat_text.h"
#include "ui/ui_components.h"
#include "ui/ui_handler.h"

namespace ui {

// The floating-text colours of the test template, as RRGGBB.
inline constexpr const char* kPhysical = "FF0000";
inline constexpr const char* kMagic = "0000FF";
inline constexpr const char* kTrue = "FFFF00";
inline constexpr const char* kBase = "808080";
inline constexpr const char* kHeal = "00FF00";
inline constexpr const char* kHeroDamage = "FF00FF";

// "<color=#RRGGBB>text</color>"
inline std::string Colored(const std::string& hex, const std::string& text) {
  return "<color=#" + hex + ">" + text + "</color>";
}

// The combat scene with the HUD on the GameLogic object: a fresh in-memory preference
// store, and a floating-text template whose six colours are easy to tell apart.
class HudScene : public combat::CombatScene {
 protected:
  HudScene() {
    platform::Preferences::Use(nullptr);
    RegisterUiComponents();
    hud = &game->gameObject().AddComponent<UIHandler>();
    hud->scrollingCombatTextTemplate = CombatTextTemplate(false);
  }
  ~HudScene() override { platform::Preferences::Use(nullptr); }

  static platform::Template CombatTextTemplate(bool showZeroHeal) {
    platform::Template text;
    text.name = "CombatText";
    text.components.push_back({"ScrollingCombatText",
                               {{"physicalDamage", kPhysical},
                                {"magicalDamage", kMagic},
                                {"trueDamage", kTrue},
                                {"baseColor", kBase},
                                {"heal", kHeal},
                                {"heroDamage", kHeroDamage},
                                {"showZeroHeal", showZeroHeal}}});
    return text;
  }

  // A new object carrying a widget of type W.
  template <class W>
  W& AddWidget(const std::string& name, platform::GameObject* parent = nullptr) {
    return scene().CreateObject(name, "Untagged", parent).AddComponent<W>();
  }

  // The floating texts in the scene, in creation order.
  std::vector<ScrollingCombatText*> CombatTexts() {
    std::vector<ScrollingCombatText*> found;
    for (platform::GameObject* object : scene().Objects()) {
      if (auto* text = object->GetComponent<ScrollingCombatText>()) found.push_back(text);
    }
    return found;
  }

  UIHandler* hud = nullptr;
};

}  // namespace ui

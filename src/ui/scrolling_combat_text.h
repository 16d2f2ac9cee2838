#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/world_space.h"

namespace ui {

// The floating number or word that rises from a character when it is hit, healed,
// blocks or is immune: a copy of the HUD's floating-text template made at the character
// (CreateAt) and given its value right away. It hangs in the playfield, rises on game
// time, fades out over its last second and is destroyed kLifetimeSeconds after it was
// made; all of it stands still while the game is paused.
//
// What happens to the hero reads apart from what the hero does: text over the hero
// starts on its left and drifts left, and damage it takes shows in `heroDamage`;
// text over anyone else starts on the right and drifts right. The rise is short enough
// that a number never reaches the HUD at the top of the screen.
//
// Its label is the first one on its object or below; a template without one gets a
// centred label on the object itself, and one without a world-space marker gets one.
class ScrollingCombatText : public platform::Component {
 public:
  static constexpr float kLifetimeSeconds = 3;
  static constexpr float kRiseUnitsPerSecond = 1.2f;
  static constexpr float kDriftUnitsPerSecond = 0.4f;
  // How far beside the character's centre the text starts.
  static constexpr float kSideUnits = 0.7f;
  static constexpr float kFadeSeconds = 1;
  // Damage kinds, the spell-type flags.
  static constexpr int kTrue = 1;
  static constexpr int kPhysical = 2;
  static constexpr int kMagic = 4;
  static constexpr int kThorns = 8;

  platform::Color physicalDamage{1.0f, 1.0f, 1.0f, 1};
  platform::Color magicalDamage{0.62f, 0.45f, 1.0f, 1};
  platform::Color trueDamage{1.0f, 0.55f, 0.1f, 1};
  platform::Color baseColor{0.85f, 0.85f, 0.85f, 1};
  platform::Color heal{0.2f, 0.9f, 0.3f, 1};
  platform::Color heroDamage{1.0f, 0.3f, 0.25f, 1};
  float fontSize = 2;
  float fontSizeCrit = 2.8f;
  // Whether a magic amount of exactly 0 shows in the heal colour.
  bool showZeroHeal = false;

  // A copy of the HUD's template at the character's position; null (logged) when there
  // is no HUD or template, or the template carries no floating text.
  static ScrollingCombatText* CreateAt(const platform::GameObject& character);
  // Removes every floating text of the scene: they belong to a fight the hero has left.
  static void ClearAll(platform::Scene& scene);

  // Template fields: the six colours as hexadecimal text ("RRGGBB" or "RRGGBBAA"),
  // "fontSize", "fontSizeCrit" and "showZeroHeal".
  void ReadFields(const nlohmann::json& fields);

  void Awake() override;
  void Update() override;

  // A word such as "Blocked" or "Immune", in the base colour.
  void SetValue(const std::string& value);
  // An amount of a damage kind, coloured by kind; heals arrive as negative magic amounts.
  // Shown as the nearest whole number without sign; a crit is bold, larger and starred.
  void SetValue(float value, int type, bool crit);

  platform::Label* label() const { return label_; }
  bool onHero() const { return onHero_; }

 private:
  // Beside the character: left of the hero, right of anyone else, drifting that way.
  void PlaceBeside(const platform::GameObject& character);
  platform::Color ColorFor(float value, int type) const;
  void Show(const std::string& text, platform::Color color, float size);

  platform::Label* label_ = nullptr;
  platform::WorldSpace* space_ = nullptr;
  double madeAt_ = 0;
  bool onHero_ = false;
  float drift_ = kDriftUnitsPerSecond;
};

}  // namespace ui

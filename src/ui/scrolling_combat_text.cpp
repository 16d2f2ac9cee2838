/*
 * Makes floating combat texts from the HUD's template and animates them until they expire.
 * CreateAt copies the template, finds the component in the copy and places it beside the
 * character; the caller then supplies a value through SetValue, which chooses colour and size and
 * passes them to Show. Awake has to run before Show and Update, since it finds or adds the label
 * and the world-space marker they use. Placement has to come before an amount is set, because it
 * records whether the text belongs to the hero, which affects the colour.
 */
#include "ui/scrolling_combat_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/graphic_util.h"
#include "game/locator.h"
#include "platform/clock.h"
#include "platform/hex_color.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/template.h"
#include "ui/number_text.h"
#include "ui/ui_handler.h"

namespace ui {
namespace {

// A bare template's text is laid out in font units; one is this many world units, so
// the default size 2 stands about a fifth of the hero's height.
constexpr float kWorldUnitsPerFontUnit = 0.2f;
constexpr platform::Rect kLabelBox{0, 0, 30, 4};

// A missing field or an unreadable colour leaves `out` untouched, so the default from the class
// stays in force.
void ReadColor(const nlohmann::json& fields, const char* key, platform::Color& out) {
  std::string hex;
  platform::ReadField(fields, key, hex);
  if (hex.empty()) return;
  if (std::optional<platform::Color> color = platform::ParseHexColor(hex)) {
    out = *color;
  } else {
    platform::Log::Write(std::string("Field ") + key + " is not a hexadecimal colour: " + hex);
  }
}

}  // namespace

ScrollingCombatText* ScrollingCombatText::CreateAt(const platform::GameObject& character) {
  const UIHandler* hud = game::Locator::GetUIHandler();
  const platform::Template* source = hud != nullptr ? hud->GetScrollingTextTemplate() : nullptr;
  if (source == nullptr) {
    platform::Log::Write("There is no floating combat text template to show at " +
                         character.name());
    return nullptr;
  }
  platform::GameObject& copy = character.scene().Instantiate(*source, character.Position());
  auto* text = copy.GetComponentInChildren<ScrollingCombatText>();
  if (text == nullptr) {
    platform::Log::Write("The floating combat text template carries no ScrollingCombatText");
    // The copy is already in the scene, so it is removed here rather than left behind without
    // anything to expire it.
    character.scene().Destroy(copy);
    return nullptr;
  }
  text->PlaceBeside(character);
  return text;
}

void ScrollingCombatText::ClearAll(platform::Scene& scene) {
  for (platform::GameObject* object : scene.Objects()) {
    if (object->GetComponent<ScrollingCombatText>() != nullptr) scene.Destroy(*object);
  }
}

void ScrollingCombatText::PlaceBeside(const platform::GameObject& character) {
  onHero_ = character.tag() == "Player";
  // One sign sets both the starting side and the drift: at x = 3 the hero's text starts at 2.3 and
  // moves by -0.4 a second, anyone else's at 3.7 and by +0.4.
  const float side = onHero_ ? -1.0f : 1.0f;
  drift_ = side * kDriftUnitsPerSecond;
  platform::Vec3 position = character.Position();
  position.x += side * kSideUnits;
  gameObject().SetPosition(position);
}

void ScrollingCombatText::ReadFields(const nlohmann::json& fields) {
  ReadColor(fields, "physicalDamage", physicalDamage);
  ReadColor(fields, "magicalDamage", magicalDamage);
  ReadColor(fields, "trueDamage", trueDamage);
  ReadColor(fields, "baseColor", baseColor);
  ReadColor(fields, "heal", heal);
  ReadColor(fields, "heroDamage", heroDamage);
  platform::ReadField(fields, "fontSize", fontSize);
  platform::ReadField(fields, "fontSizeCrit", fontSizeCrit);
  platform::ReadField(fields, "showZeroHeal", showZeroHeal);
}

void ScrollingCombatText::Awake() {
  madeAt_ = clock().GameTime();
  // The removal is scheduled with the same lifetime that Update uses for the fade, so the text
  // reaches zero opacity as it is due to go.
  scene().Destroy(gameObject(), kLifetimeSeconds);
  label_ = gameObject().GetComponentInChildren<platform::Label>();
  if (label_ == nullptr) {
    label_ = &gameObject().AddComponent<platform::Label>();
    label_->rect = kLabelBox;
    label_->align = platform::TextAlign::kCenter;
  }
  space_ = gameObject().GetComponent<platform::WorldSpace>();
  if (space_ == nullptr) {
    space_ = &gameObject().AddComponent<platform::WorldSpace>();
    // The scale is set only on a marker added here; one that came with the template keeps its own.
    space_->scale = kWorldUnitsPerFontUnit;
  }
}

void ScrollingCombatText::Update() {
  platform::Vec3 position = gameObject().Position();
  // Scaling by the frame's duration makes the path independent of the frame rate: about 3.6 units
  // up and 1.2 sideways over the 3 seconds.
  position.x += drift_ * clock().DeltaTime();
  position.y += kRiseUnitsPerSecond * clock().DeltaTime();
  gameObject().SetPosition(position);
  const double left = madeAt_ + kLifetimeSeconds - clock().GameTime();
  // The clamp keeps the text opaque until the last second. Made at 10, it has 2 seconds left at
  // 11, which clamps to 1, and half a second left at 12.5, which gives 0.5.
  space_->opacity = std::clamp(static_cast<float>(left / kFadeSeconds), 0.0f, 1.0f);
}

void ScrollingCombatText::SetValue(const std::string& value) {
  Show(value, baseColor, fontSize);
}

void ScrollingCombatText::SetValue(float value, int type, bool crit) {
  // Only the text loses the sign; ColorFor still gets the signed value. A magic amount of -12.4
  // therefore reads "12" in the heal colour.
  const std::string number = RoundedText(std::abs(static_cast<double>(value)));
  if (!crit) {
    Show(number, ColorFor(value, type), fontSize);
    return;
  }
  const std::string starred = "<b>*" + number + "*</b>";
  platform::Log::Write("Critted, new value is [" + starred + "] from damage before : " + number);
  Show(starred, ColorFor(value, type), fontSizeCrit);
}

platform::Color ScrollingCombatText::ColorFor(float value, int type) const {
  // Tested before the kind, so damage to the hero has one colour whatever its type. Heals and zero
  // amounts go on to the switch.
  if (onHero_ && value > 0) return heroDamage;
  switch (type) {
    case kTrue:
      return trueDamage;
    case kPhysical:
    case kThorns:
      return physicalDamage;
    case kMagic:
      if (value > 0) return magicalDamage;
      // Only an amount that is neither positive nor negative depends on showZeroHeal.
      if (value < 0 || showZeroHeal) return heal;
      return baseColor;
    default:
      // The kinds are matched as whole values, not bit by bit, so a combination such as 6
      // (kPhysical and kMagic) gets the base colour.
      return baseColor;
  }
}

void ScrollingCombatText::Show(const std::string& text, platform::Color color, float size) {
  if (label_ == nullptr) {
    platform::Log::Write("A floating combat text that never woke cannot show " + text);
    return;
  }
  label_->fontSize = size;
  label_->text = game::GraphicUtil::ColorText(text, color);
}

}  // namespace ui

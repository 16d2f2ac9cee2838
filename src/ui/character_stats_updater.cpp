/*
 * Turns the hero's current figures into text and writes them into the stat rows, frame by frame
 * while the window is visible. Update writes nothing until playerData is set, which Start does.
 * The float overload of SetText formats and hands over to the string one, which walks the row's
 * object tree anew on each call.
 */
#include "ui/character_stats_updater.h"

#include <vector>

#include "game/locator.h"
#include "platform/log.h"
#include "platform/widgets/label.h"
#include "ui/number_text.h"

namespace ui {
namespace {

// The labels of an object and its descendants, depth first in layout order.
void CollectLabels(platform::GameObject& object, std::vector<platform::Label*>& labels) {
  // An object's own labels come before those of its children, so a label on the row object itself
  // takes index 0.
  for (const auto& component : object.components()) {
    if (auto* label = dynamic_cast<platform::Label*>(component.get())) labels.push_back(label);
  }
  for (platform::GameObject* child : object.children()) CollectLabels(*child, labels);
}

// Adds the sign without scaling: 12.5 reads "12.5 %". A fraction must be multiplied by 100 first.
std::string Percent(float value) {
  return FormatNumber(value, "") + " %";
}

}  // namespace

void CharacterStatsUpdater::Start() {
  playerData = game::Locator::GetPlayerCharacterData();
}

void CharacterStatsUpdater::SetText(const platform::Handle<platform::GameObject>& textHolder,
                                    const std::string& textToSet) {
  // An unset row is skipped silently, while a row with too few labels is logged on each call.
  if (!textHolder) return;
  std::vector<platform::Label*> labels;
  CollectLabels(*textHolder, labels);
  if (labels.size() < 2) {
    platform::Log::Write("The stat row " + textHolder->name() + " has no label for its value");
    return;
  }
  labels[1]->text = textToSet;
}

void CharacterStatsUpdater::SetText(const platform::Handle<platform::GameObject>& textHolder,
                                    float value) {
  SetText(textHolder, FormatNumber(value, ""));
}

void CharacterStatsUpdater::Update() {
  if (!characterWindow || !characterWindow->IsVisible() || !playerData) return;
  const combat::CharacterData& data = *playerData;
  SetText(hp, RoundedText(data.hp) + " / " + RoundedText(data.maxHp));
  SetText(stamina, data.stamina);
  SetText(strength, data.strength);
  SetText(agility, data.agility);
  SetText(intelligence, data.intelligence);
  SetText(armor, data.armor);
  SetText(magicResist, data.magicResistance);
  SetText(block, data.blockChance);
  SetText(attack_speed, data.attack_speed);
  SetText(damageMin, data.autoDamage);
  SetText(critChanse, Percent(data.critChance));
  // The two multipliers are fractions that add up: 0.5 and 1.5 show as "200 %".
  SetText(critDamage, Percent((data.critDamageMultiplier + data.baseCritDamageMultiplier) * 100));
  SetText(lifeSteal, Percent(data.lifeSteal));
  SetText(thorns, Percent(data.thorns));
  SetText(xp, FormatNumber(data.xp, "") + " / " + FormatNumber(data.xpForLevel, ""));
  SetText(level, std::to_string(data.level));
}

}  // namespace ui

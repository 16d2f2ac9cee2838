/*
 * Turns the character's hit points into the fill of a progress bar. The two child names are read
 * first, Start resolves them and the combat data into handles, and Update then copies the current
 * fraction into the bar on each frame. The death event leads to HideHealthBar, which destroys both
 * objects.
 */
#include "ui/health_bar.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/template.h"
#include "platform/widgets/progress_bar.h"

namespace ui {
namespace {

// The named child, or an empty handle (logged) when the character has none.
platform::Handle<platform::GameObject> NamedChild(const platform::GameObject& character,
                                                  const std::string& name) {
  platform::GameObject* child = character.Find(name);
  if (child == nullptr) {
    platform::Log::Write(character.name() + " has no child " + name + " for its health bar");
  }
  return child;
}

}  // namespace

// Only names are kept here. Start does the lookup, so the fields must be read before it runs.
void HealthBar::ReadFields(const nlohmann::json& fields) {
  platform::ReadField(fields, "healthBar", healthBarName_);
  platform::ReadField(fields, "background", backgroundName_);
}

void HealthBar::Start() {
  // An empty name skips the lookup and leaves the handle as it was; a name without a match sets an
  // empty handle.
  if (!healthBarName_.empty()) healthBar = NamedChild(gameObject(), healthBarName_);
  if (!backgroundName_.empty()) background = NamedChild(gameObject(), backgroundName_);
  data = gameObject().GetComponent<combat::CharacterData>();
  if (!data) platform::Log::Write(gameObject().name() + " has a health bar but no CharacterData");
}

void HealthBar::Update() {
  if (!healthBar || !data) return;
  auto* bar = healthBar->GetComponent<platform::ProgressBar>();
  if (bar == nullptr) return;
  // The test on maxHp avoids a division by zero and shows such a character with an empty bar.
  bar->fillAmount = data->maxHp > 0 ? data->hp / data->maxHp : 0;
}

void HealthBar::HideHealthBar() {
  if (healthBar) scene().Destroy(*healthBar);
  if (background) scene().Destroy(*background);
}

}  // namespace ui

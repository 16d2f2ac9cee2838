#include "content/ui_scale_groups.h"

#include <algorithm>
#include <string>

#include "content/hud_scale_groups.h"
#include "platform/log.h"
#include "platform/widgets/ui_scale.h"

namespace content {
namespace {

struct Group {
  const char* object;
  const char* shared;
};

// The start menu scales as a whole with its name and top-ten panels and the greeting
// under its buttons, so that the greeting covers none of them at any size.
constexpr Group kGroups[] = {
    {"StartMenu", ""},
    {"RetryDialog", ""},
    {"NoLivesLeftDialog", ""},
    {"GameMenuWindow", ""},
    {"SettingsWindow", ""},
    {"CharacterWindow", "Character"},
    {"InventoryWindow", "Character"},
    {"ItemWindow", ""},
    {"TutorialSpellWindow", ""},
    {"SpellBookWindow", ""},
    {"NewSpellWindow", ""},
    {"DeveloperOverlay", ""},
};

// Windows are built hidden, so the search includes inactive objects.
platform::GameObject* Named(const platform::Scene& scene, const std::string& name) {
  const auto& objects = scene.Objects();
  const auto found =
      std::find_if(objects.begin(), objects.end(),
                   [&name](const platform::GameObject* object) { return object->name() == name; });
  return found != objects.end() ? *found : nullptr;
}

}  // namespace

void BuildUiScaleGroups(platform::Scene& scene) {
  for (const Group& group : kGroups) {
    platform::GameObject* object = Named(scene, group.object);
    if (object == nullptr) {
      platform::Log::Write(std::string("No ") + group.object + " to scale with the interface.");
      continue;
    }
    object->AddComponent<platform::ScaleGroup>().shared = group.shared;
  }
  BuildHudScaleGroups(scene);
  // The bag has no button of its own to close it: it stays under the HUD's bag button.
  for (const char* name : {"CharacterWindow", "InventoryWindow"}) {
    platform::GameObject* window = Named(scene, name);
    if (window == nullptr) continue;
    if (auto* group = window->GetComponent<platform::ScaleGroup>()) group->clearOf = {"HudButtons"};
  }
  // The spell book stays above the action bar as drawn, so spells can still be dragged
  // down onto the bar.
  platform::GameObject* book = Named(scene, "SpellBookWindow");
  if (book == nullptr) return;
  if (auto* group = book->GetComponent<platform::ScaleGroup>()) {
    group->clearOf = {"HudBar"};
    group->clearUpward = true;
  }
}

}  // namespace content

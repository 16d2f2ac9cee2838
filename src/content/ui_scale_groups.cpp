#include "content/ui_scale_groups.h"

#include <algorithm>
#include <string>

#include "platform/log.h"
#include "platform/widgets/ui_scale.h"

namespace content {
namespace {

struct Group {
  const char* object;
  const char* shared;
};

// The start menu scales as a whole with its name and top-ten panels, the greeting over
// it on its own.
constexpr Group kGroups[] = {
    {"StartMenu", ""},
    {"GreetingDialog", ""},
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

}  // namespace

void BuildUiScaleGroups(platform::Scene& scene) {
  for (const Group& group : kGroups) {
    // Windows are built hidden, so the search includes inactive objects.
    const auto& objects = scene.Objects();
    const auto found = std::find_if(
        objects.begin(), objects.end(),
        [&group](const platform::GameObject* object) { return object->name() == group.object; });
    if (found == objects.end()) {
      platform::Log::Write(std::string("No ") + group.object + " to scale with the interface.");
      continue;
    }
    (*found)->AddComponent<platform::ScaleGroup>().shared = group.shared;
  }
}

}  // namespace content

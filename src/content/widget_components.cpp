/*
 * Registers two reader functions with the component registry, for world-space placement and for
 * progress bars. Each adds its component to the object, overwrites the component's initial values
 * with the template's fields and returns it. ReadColor is the shared step for the bar's two
 * colours.
 */
#include "content/widget_components.h"

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/hex_color.h"
#include "platform/template.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/world_space.h"

namespace content {
namespace {

using nlohmann::json;
using platform::Component;
using platform::GameObject;

// Goes through a string because colours are written as hex text. When the text doesn't parse,
// `out` is left untouched, so the bar keeps its initial colour.
void ReadColor(const json& fields, const char* key, platform::Color& out) {
  std::string hex;
  platform::ReadField(fields, key, hex);
  if (std::optional<platform::Color> color = platform::ParseHexColor(hex)) out = *color;
}

}  // namespace

void RegisterWidgetComponents() {
  platform::ComponentRegistry::Register("WorldSpace",
                                        [](GameObject& object, const json& fields) -> Component& {
                                          auto& space = object.AddComponent<platform::WorldSpace>();
                                          platform::ReadField(fields, "scale", space.scale);
                                          platform::ReadField(fields, "opacity", space.opacity);
                                          return space;
                                        });
  platform::ComponentRegistry::Register("ProgressBar",
                                        [](GameObject& object, const json& fields) -> Component& {
                                          auto& bar = object.AddComponent<platform::ProgressBar>();
                                          // Seeded with the bar's present size, width first: [80,
                                          // 10] makes it 80 wide and 10 high. The x and y of the
                                          // rectangle aren't read from the template.
                                          std::array<float, 2> size{bar.rect.w, bar.rect.h};
                                          platform::ReadField(fields, "size", size);
                                          bar.rect.w = size[0];
                                          bar.rect.h = size[1];
                                          ReadColor(fields, "fill", bar.fill);
                                          ReadColor(fields, "background", bar.background);
                                          return bar;
                                        });
}

}  // namespace content

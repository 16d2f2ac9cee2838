#include "content/widget_builders.h"

#include <utility>

namespace content {

platform::Label& AddLabel(platform::Scene& scene, platform::GameObject* parent, const char* name,
                          platform::Rect rect, std::string text, float size, platform::Color color,
                          platform::TextAlign align, bool bold) {
  auto& label = scene.CreateObject(name, "Untagged", parent).AddComponent<platform::Label>();
  label.rect = rect;
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  label.align = align;
  label.bold = bold;
  return label;
}

platform::Button& AddButton(platform::Scene& scene, platform::GameObject* parent, const char* name,
                            platform::Rect rect, std::string caption) {
  auto& button = scene.CreateObject(name, "Untagged", parent).AddComponent<platform::Button>();
  button.rect = rect;
  button.caption = std::move(caption);
  return button;
}

}  // namespace content

/*
 * Creates labels and buttons, each as a component on a new child object of the given parent.
 * AddLabel and AddButton do the basic work and return the component, so that callers can go on to
 * set its layer or other fields. AddGameTitle and AddLabelledButton are composed from them.
 */
#include "content/widget_builders.h"

#include <algorithm>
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

void AddGameTitle(platform::Scene& scene, platform::GameObject* parent) {
  AddLabel(scene, parent, "Title", {340, 90, 600, 90}, "WAVEBOUND", 72, kGold,
           platform::TextAlign::kCenter, true);
  AddLabel(scene, parent, "Tagline", {340, 180, 600, 40}, "How far can one hero go?", 24,
           kParchment);
}

platform::Button& AddButton(platform::Scene& scene, platform::GameObject* parent, const char* name,
                            platform::Rect rect, std::string caption) {
  auto& button = scene.CreateObject(name, "Untagged", parent).AddComponent<platform::Button>();
  button.rect = rect;
  button.caption = std::move(caption);
  return button;
}

// The caption label is a child of the button's object and covers the same rectangle. Its size
// follows the height: a button 46 high gets 23, one of 52 or more gets 26.
LabelledButton AddLabelledButton(platform::Scene& scene, platform::GameObject* parent,
                                 const char* name, platform::Rect rect, std::string caption,
                                 int layer) {
  LabelledButton made;
  // The button's own caption stays empty because the text goes into the label; filling both would
  // write it twice.
  made.button = &AddButton(scene, parent, name, rect, "");
  made.button->layer = layer;
  // The size the frontend gives button captions: half the height, at most 26 pixels.
  made.caption = &AddLabel(scene, &made.button->gameObject(), "Caption", rect, std::move(caption),
                           std::min(26.0f, rect.h / 2), kCaption, platform::TextAlign::kCenter);
  made.caption->layer = layer + 1;
  return made;
}

}  // namespace content

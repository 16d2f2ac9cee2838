#pragma once

#include <string>

#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"

namespace content {

// The colours of headings and of body text in the fight scene's menus and dialogs.
inline constexpr platform::Color kGold{0.96f, 0.80f, 0.36f, 1};
inline constexpr platform::Color kParchment{0.93f, 0.89f, 0.80f, 1};
// The colour of button captions, as the frontend writes them.
inline constexpr platform::Color kCaption{0.96f, 0.94f, 0.88f, 1};

// A label or a button on a new object named `name` below `parent`.
platform::Label& AddLabel(platform::Scene& scene, platform::GameObject* parent, const char* name,
                          platform::Rect rect, std::string text, float size, platform::Color color,
                          platform::TextAlign align = platform::TextAlign::kCenter,
                          bool bold = false);
platform::Button& AddButton(platform::Scene& scene, platform::GameObject* parent, const char* name,
                            platform::Rect rect, std::string caption);

// The game's name and tagline at the top of the canvas, where the loading screen and the
// start menu both show them, so nothing moves when one follows the other.
void AddGameTitle(platform::Scene& scene, platform::GameObject* parent);

// Runs `action(target)` on every press, while `target` exists.
template <class T, class Action>
void OnPress(platform::Button& button, T& target, Action action) {
  platform::Handle<T> handle(&target);
  button.onClick.Add([handle, action] {
    if (T* t = handle.Get()) action(*t);
  });
}

// A button whose caption is a label of its own on a child object, for captions that
// components rewrite (they write labels, not buttons). Both sit on `layer`, the caption
// just above it.
struct LabelledButton {
  platform::Button* button = nullptr;
  platform::Label* caption = nullptr;
};
LabelledButton AddLabelledButton(platform::Scene& scene, platform::GameObject* parent,
                                 const char* name, platform::Rect rect, std::string caption,
                                 int layer);

}  // namespace content

/*
 * Gives the top-most visible modal window a keyboard focus. Start collects the windows, and
 * Focused compares the dialog on top with the remembered one, resetting the focus when either it
 * or the button no longer fits. MoveFocus and PressFocused call Focused first, so they can be used
 * at any time without waiting for Update.
 */
#include "ui/dialog_keys.h"

#include <algorithm>
#include <vector>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace ui {
namespace {

using platform::Button;
using platform::Handle;
using platform::Key;
using platform::Window;

// The order of the list is the priority: the first button that can be pressed now wins, and empty
// handles are passed over.
Button* FirstPressable(const std::vector<Handle<Button>>& buttons) {
  for (const Handle<Button>& button : buttons) {
    if (button && button->CanPress()) return button.Get();
  }
  return nullptr;
}

void CollectButtons(const platform::GameObject& object, std::vector<Button*>& buttons) {
  if (auto* button = object.GetComponent<Button>(); button != nullptr && button->CanPress()) {
    buttons.push_back(button);
  }
  for (const platform::GameObject* child : object.children()) CollectButtons(*child, buttons);
}

// The buttons of the dialog that can be pressed, in reading order.
std::vector<Button*> PressableButtons(const Window& dialog) {
  std::vector<Button*> buttons;
  CollectButtons(dialog.gameObject(), buttons);
  // Rows are told apart by exact y, so buttons meant as one row need equal y values. Buttons at
  // the same place keep their tree order.
  std::stable_sort(buttons.begin(), buttons.end(), [](const Button* a, const Button* b) {
    if (a->rect.y != b->rect.y) return a->rect.y < b->rect.y;
    return a->rect.x < b->rect.x;
  });
  return buttons;
}

bool Holds(const std::vector<Button*>& buttons, const Button* button) {
  return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

}  // namespace

void DialogKeys::Start() {
  // The list is taken once, so a window that is created or becomes modal later is not followed.
  for (const platform::GameObject* object : scene().Objects()) {
    auto* window = object->GetComponent<Window>();
    if (window != nullptr && window->modal) dialogs_.emplace_back(window);
  }
}

Window* DialogKeys::Dialog() const {
  Window* top = nullptr;
  for (const Handle<Window>& handle : dialogs_) {
    Window* window = handle.Get();
    if (window == nullptr || !window->IsVisible()) continue;
    // On equal layers the higher instance id wins, which keeps the choice independent of the order
    // in dialogs_.
    if (top == nullptr || window->layer > top->layer ||
        (window->layer == top->layer && window->InstanceId() > top->InstanceId())) {
      top = window;
    }
  }
  return top;
}

Button* DialogKeys::Focused() {
  Window* dialog = Dialog();
  if (dialog == nullptr) {
    // Forgetting the dialog makes it count as new when it opens again, so its focus returns to the
    // default.
    dialog_ = nullptr;
    focused_ = nullptr;
    return nullptr;
  }
  const std::vector<Button*> buttons = PressableButtons(*dialog);
  // A dialog that has just opened, or a focused button that can no longer be pressed,
  // puts the focus back on the default.
  if (dialog != dialog_.Get() || !Holds(buttons, focused_.Get())) {
    dialog_ = dialog;
    focused_ = FirstPressable(dialog->defaultButtons);
  }
  return focused_.Get();
}

void DialogKeys::MoveFocus(int step) {
  Button* from = Focused();
  Window* dialog = dialog_.Get();
  if (dialog == nullptr) return;
  const std::vector<Button*> buttons = PressableButtons(*dialog);
  if (buttons.empty()) return;
  const auto count = static_cast<int>(buttons.size());
  const auto at = std::find(buttons.begin(), buttons.end(), from);
  // Without a focused button the start lies just outside the list: a step of 1 from -1 lands on
  // the first, a step of -1 from count on the last.
  const int index =
      at == buttons.end() ? (step > 0 ? -1 : count) : static_cast<int>(at - buttons.begin());
  // The remainder of a negative number is negative in C++, hence the added count: with three
  // buttons, index 0 and step -1, -1 becomes 2.
  focused_ = buttons[static_cast<std::size_t>(((index + step) % count + count) % count)];
}

bool DialogKeys::PressFocused() {
  Button* button = Focused();
  return button != nullptr && button->Press();
}

bool DialogKeys::Cancel() {
  Window* dialog = Dialog();
  if (dialog == nullptr) return false;
  if (Button* button = FirstPressable(dialog->escapeButtons)) button->Press();
  return true;
}

void DialogKeys::Update() {
  const platform::Input& input = scene().runtime().input();
  // Follows the dialog every frame, so the focus of a dialog opened anew starts on its
  // default even when no key was pressed while the last one was open.
  Focused();
  if (dialog_.Get() == nullptr) return;
  // Moves come before the press, so an arrow and Enter in the same frame press the newly focused
  // button.
  if (input.GetKeyDown(Key::kRightArrow) || input.GetKeyDown(Key::kTab)) MoveFocus(1);
  if (input.GetKeyDown(Key::kLeftArrow)) MoveFocus(-1);
  if (input.GetKeyDown(Key::kReturn)) PressFocused();
}

}  // namespace ui

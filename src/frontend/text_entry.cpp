/*
 * Turns SDL events into edits of the one input field that has focus. A mouse press may move a
 * caret or take focus away, yet it is reported as unhandled so that the widgets see it too. Typed
 * text and key events go to the focused field and are reported as handled; without one they stay
 * with the caller.
 */
#include "frontend/text_entry.h"

#include <utility>

#include "frontend/input_field_layout.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/ui_scale.h"
#include "platform/widgets/widget_input.h"

namespace frontend {
namespace {

void PointerPressed(const platform::Scene& scene, const SDL_MouseButtonEvent& press, Fonts& fonts) {
  platform::Widget* hit = platform::WidgetInput::HitTest(scene, press.x, press.y);
  platform::InputField* focused = platform::InputField::Focused();
  // Focus is dropped before the button is checked, so a right press elsewhere drops it as well.
  if (focused != nullptr && hit != focused) platform::InputField::ClearFocus();
  auto* field = dynamic_cast<platform::InputField*>(hit);
  // A null hit stays null through the cast, so a press on no widget also ends here.
  if (field == nullptr || press.button != SDL_BUTTON_LEFT) return;
  // The field where the interface scale draws it.
  const platform::ScaleFrame frame = platform::UiScaling(scene).FrameOf(*field);
  const platform::Rect r = frame.Apply(field->rect);
  field->PlaceCaret(FieldCaretAt(fonts, *field, {r.x, r.y, r.w, r.h}, frame.scale, press.x));
}

constexpr std::pair<SDL_Keycode, platform::CaretMove> kCaretKeys[] = {
    {SDLK_LEFT, platform::CaretMove::kLeft},
    {SDLK_RIGHT, platform::CaretMove::kRight},
    {SDLK_HOME, platform::CaretMove::kHome},
    {SDLK_END, platform::CaretMove::kEnd},
};

void KeyPressed(platform::InputField& field, const SDL_Keysym& key) {
  for (const auto& [code, move] : kCaretKeys)
    if (key.sym == code) return field.MoveCaret(move);
  switch (key.sym) {
    case SDLK_BACKSPACE:
      field.Backspace();
      break;
    case SDLK_DELETE:
      field.Delete();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      field.Submit();
      break;
    case SDLK_ESCAPE:
      platform::InputField::ClearFocus();
      break;
    // A bare v does nothing here, because its letter arrives as a text input event.
    case SDLK_v:
      if ((key.mod & KMOD_CTRL) != 0 && SDL_HasClipboardText()) {
        // SDL returns a copy that the caller owns; it is freed once Insert has had it.
        char* pasted = SDL_GetClipboardText();
        field.Insert(pasted);
        SDL_free(pasted);
      }
      break;
    default:
      break;
  }
}

}  // namespace

bool RouteTextEntry(const platform::Scene& scene, const SDL_Event& event, Fonts& fonts) {
  // The press also goes on to the widgets: its click is what focuses a field.
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    PointerPressed(scene, event.button, fonts);
    return false;
  }
  platform::InputField* field = platform::InputField::Focused();
  if (field == nullptr) return false;
  switch (event.type) {
    case SDL_TEXTINPUT:
      field->Insert(event.text.text);
      return true;
    case SDL_KEYDOWN:
      KeyPressed(*field, event.key.keysym);
      return true;
    case SDL_KEYUP:
      return true;
    default:
      return false;
  }
}

}  // namespace frontend

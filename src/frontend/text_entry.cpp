#include "frontend/text_entry.h"

#include "platform/widgets/input_field.h"
#include "platform/widgets/widget_input.h"

namespace frontend {

bool RouteTextEntry(const platform::Scene& scene, const SDL_Event& event) {
  platform::InputField* field = platform::InputField::Focused();
  if (field == nullptr) return false;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (platform::WidgetInput::HitTest(scene, event.button.x, event.button.y) != field)
        platform::InputField::ClearFocus();
      return false;
    case SDL_TEXTINPUT:
      field->Insert(event.text.text);
      return true;
    case SDL_KEYDOWN:
      switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
          field->Backspace();
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          field->Submit();
          break;
        case SDLK_ESCAPE:
          platform::InputField::ClearFocus();
          break;
        case SDLK_v:
          if ((event.key.keysym.mod & KMOD_CTRL) != 0 && SDL_HasClipboardText()) {
            char* pasted = SDL_GetClipboardText();
            field->Insert(pasted);
            SDL_free(pasted);
          }
          break;
        default:
          break;
      }
      return true;
    case SDL_KEYUP:
      return true;
    default:
      return false;
  }
}

}  // namespace frontend

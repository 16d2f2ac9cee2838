#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/widgets/widget.h"
#include "platform/widgets/widget_event.h"

namespace platform {

// A one-line text entry. A click gives it the keyboard focus (one field at a time has
// it); while focused, typed and pasted text is inserted at the caret, which sits at the
// end of the text, backspace removes the last character, and Enter ends the edit. The
// frontend sends keys to the focused field instead of the game, so typing a name never
// casts a spell. Text is UTF-8; control characters are dropped and the length is
// capped in characters.
class InputField : public Widget {
 public:
  std::string placeholder;
  std::size_t characterLimit = 16;
  // Characters the field does not take (ASCII only).
  std::string refused;
  float fontSize = 24;
  // Raised after every change of the text by the user.
  WidgetEvent onValueChanged{"input changed"};
  // Raised when an edit ends: Enter, or the focus moving elsewhere.
  WidgetEvent onEndEdit{"input end edit"};

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit) without raising onValueChanged.
  void SetTextWithoutNotify(std::string_view text);

  // The field that has the keyboard focus, or null.
  static InputField* Focused();
  bool IsFocused() const { return Focused() == this; }
  void Focus();
  // Takes the focus away, ending the edit.
  static void ClearFocus();

  // What the user typed or pasted; returns whether the text changed.
  bool Insert(std::string_view typed);
  bool Backspace();
  // Enter: ends the edit and gives up the focus.
  void Submit();

  bool HandlesPointer() const override { return true; }
  void Click() override { Focus(); }
  void OnDestroy() override;

 private:
  std::string text_;
};

// The number of UTF-8 characters in `text` (bytes that start no character are not
// counted).
std::size_t CountCharacters(std::string_view text);

}  // namespace platform

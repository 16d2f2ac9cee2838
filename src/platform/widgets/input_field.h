#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/widgets/widget.h"
#include "platform/widgets/widget_event.h"

namespace platform {

// How a key moves the caret of a field.
enum class CaretMove { kLeft, kRight, kHome, kEnd };

// A one-line text entry. A click gives it the keyboard focus (one field at a time has
// it) and puts the caret where it landed; while focused, typed and pasted text is
// inserted at the caret, backspace removes the character before it and delete the one
// after it, the arrow keys, Home and End move it, and Enter ends the edit. The
// frontend sends keys to the focused field instead of the game, so typing a name never
// casts a spell. Text is UTF-8 and the caret always stands between whole characters;
// control characters are dropped and the length is capped in characters.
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
  // Sets the text (cut to the limit) without raising onValueChanged; the caret goes to
  // its end.
  void SetTextWithoutNotify(std::string_view text);

  // The caret as a byte offset into the text, at the start of a character (or the end).
  std::size_t caret() const { return caret_; }
  void MoveCaret(CaretMove move);
  // Puts the caret at `offset`, or before the character that byte belongs to.
  void PlaceCaret(std::size_t offset);

  // The field that has the keyboard focus, or null.
  static InputField* Focused();
  bool IsFocused() const { return Focused() == this; }
  void Focus();
  // Takes the focus away, ending the edit.
  static void ClearFocus();

  // What the user typed or pasted; returns whether the text changed.
  bool Insert(std::string_view typed);
  bool Backspace();
  bool Delete();
  // Enter: ends the edit and gives up the focus.
  void Submit();

  bool HandlesPointer() const override { return true; }
  void Click() override { Focus(); }
  void OnDestroy() override;

 private:
  void Changed(std::string text, std::size_t caret);

  std::string text_;
  std::size_t caret_ = 0;
};

// The number of UTF-8 characters in `text` (bytes that start no character are not
// counted).
std::size_t CountCharacters(std::string_view text);

// The caret offset in `text` (a character boundary) whose place is nearest to `x`,
// where `widthOf(prefix)` is how far from the text's start a caret after `prefix` stands.
std::size_t NearestCaret(std::string_view text, float x,
                         const std::function<float(std::string_view)>& widthOf);

}  // namespace platform

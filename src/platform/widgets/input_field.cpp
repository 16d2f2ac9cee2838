/*
 * Edits one line of UTF-8 by whole characters. Insert(), Backspace() and Delete() build the new
 * text and caret and pass both to Changed(), which stores them before it raises onValueChanged.
 * The caret moves through PreviousCharacter and NextCharacter, which keeps it off the middle of a
 * character. A single handle, shared by all fields, names the focused one; giving up the focus
 * raises onEndEdit, while destruction only drops the handle.
 */
#include "platform/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/handle.h"

namespace platform {
namespace {

Handle<InputField>& FocusedField() {
  static Handle<InputField> field;
  return field;
}

// UTF-8 continuation bytes have the form 10xxxxxx. In "é" (C3 A9), C3 masks to C0 and starts a
// character; A9 masks to 80 and does not.
bool StartsCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// `text` cut to at most `limit` whole characters.
std::string Cut(std::string_view text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (StartsCharacter(text[i]) && ++characters > limit) return std::string(text.substr(0, i));
  return std::string(text);
}

// The start of the character before `offset` (0 at the start).
std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
  if (offset == 0) return 0;
  --offset;
  while (offset > 0 && !StartsCharacter(text[offset])) --offset;
  return offset;
}

// The start of the character after the one at `offset` (the end at the end).
std::size_t NextCharacter(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  ++offset;
  while (offset < text.size() && !StartsCharacter(text[offset])) ++offset;
  return offset;
}

}  // namespace

std::size_t NearestCaret(std::string_view text, float x,
                         const std::function<float(std::string_view)>& widthOf) {
  std::size_t best = 0;
  // Offset 0 is the first candidate, and the strict comparison below keeps the earlier caret on a
  // tie.
  float bestDistance = std::abs(x - widthOf({}));
  for (std::size_t at = 0; at < text.size();) {
    at = NextCharacter(text, at);
    const float distance = std::abs(x - widthOf(text.substr(0, at)));
    if (distance < bestDistance) {
      best = at;
      bestDistance = distance;
    }
  }
  return best;
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += StartsCharacter(c) ? 1 : 0;
  return count;
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  text_ = Cut(text, characterLimit);
  caret_ = text_.size();
}

void InputField::MoveCaret(CaretMove move) {
  switch (move) {
    case CaretMove::kLeft:
      caret_ = PreviousCharacter(text_, caret_);
      break;
    case CaretMove::kRight:
      caret_ = NextCharacter(text_, caret_);
      break;
    case CaretMove::kHome:
      caret_ = 0;
      break;
    case CaretMove::kEnd:
      caret_ = text_.size();
      break;
  }
}

void InputField::PlaceCaret(std::size_t offset) {
  caret_ = std::min(offset, text_.size());
  while (caret_ > 0 && caret_ < text_.size() && !StartsCharacter(text_[caret_])) --caret_;
}

void InputField::Changed(std::string text, std::size_t caret) {
  text_ = std::move(text);
  caret_ = caret;
  onValueChanged.Raise();
}

InputField* InputField::Focused() {
  InputField* field = FocusedField().Get();
  // A hidden field does not count as focused, but the handle still names it, so it has the focus
  // again when shown unless the handle changed meanwhile.
  return field != nullptr && field->IsShown() ? field : nullptr;
}

void InputField::Focus() {
  if (Focused() == this) return;
  // Ends the previous field's edit first, so its onEndEdit listeners run before this field holds
  // the focus.
  ClearFocus();
  FocusedField() = this;
}

void InputField::ClearFocus() {
  InputField* field = FocusedField().Get();
  // Reset before the event is raised, so a listener that calls ClearFocus() again does not raise
  // onEndEdit a second time.
  FocusedField().Reset();
  if (field != nullptr) field->onEndEdit.Raise();
}

bool InputField::Insert(std::string_view typed) {
  std::string clean;
  for (const char c : typed) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, which keeps multi-byte characters whole; tabs, line breaks and DEL
    // are dropped.
    if (byte >= 0x20 && byte != 0x7F && refused.find(c) == std::string::npos) clean += c;
  }
  // What fits under the limit goes in; the text after the caret stays.
  const std::size_t room = characterLimit - std::min(characterLimit, CountCharacters(text_));
  // With a limit of 16 and 14 characters present, room is 2 and "abc" goes in as "ab". The min
  // above keeps the unsigned subtraction from wrapping when the text already exceeds the limit.
  clean = Cut(clean, room);
  if (clean.empty()) return false;
  Changed(text_.substr(0, caret_) + clean + text_.substr(caret_), caret_ + clean.size());
  return true;
}

bool InputField::Backspace() {
  if (caret_ == 0) return false;
  const std::size_t start = PreviousCharacter(text_, caret_);
  Changed(text_.substr(0, start) + text_.substr(caret_), start);
  return true;
}

bool InputField::Delete() {
  if (caret_ >= text_.size()) return false;
  // The caret keeps its offset, since only text after it goes.
  Changed(text_.substr(0, caret_) + text_.substr(NextCharacter(text_, caret_)), caret_);
  return true;
}

void InputField::Submit() {
  if (IsFocused()) ClearFocus();
}

void InputField::OnDestroy() {
  if (FocusedField().Get() == this) FocusedField().Reset();
}

}  // namespace platform

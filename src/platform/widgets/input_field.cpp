#include "platform/widgets/input_field.h"

#include "platform/handle.h"

namespace platform {
namespace {

Handle<InputField>& FocusedField() {
  static Handle<InputField> field;
  return field;
}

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

}  // namespace

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += StartsCharacter(c) ? 1 : 0;
  return count;
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  text_ = Cut(text, characterLimit);
}

InputField* InputField::Focused() {
  InputField* field = FocusedField().Get();
  return field != nullptr && field->IsShown() ? field : nullptr;
}

void InputField::Focus() {
  if (Focused() == this) return;
  ClearFocus();
  FocusedField() = this;
}

void InputField::ClearFocus() {
  InputField* field = FocusedField().Get();
  FocusedField().Reset();
  if (field != nullptr) field->onEndEdit.Raise();
}

bool InputField::Insert(std::string_view typed) {
  std::string clean;
  for (const char c : typed) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F && refused.find(c) == std::string::npos) clean += c;
  }
  const std::string next = Cut(text_ + clean, characterLimit);
  if (next == text_) return false;
  text_ = next;
  onValueChanged.Raise();
  return true;
}

bool InputField::Backspace() {
  if (text_.empty()) return false;
  std::size_t end = text_.size() - 1;
  while (end > 0 && !StartsCharacter(text_[end])) --end;
  text_.erase(end);
  onValueChanged.Raise();
  return true;
}

void InputField::Submit() {
  if (IsFocused()) ClearFocus();
}

void InputField::OnDestroy() {
  if (FocusedField().Get() == this) FocusedField().Reset();
}

}  // namespace platform

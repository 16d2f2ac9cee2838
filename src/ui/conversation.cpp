/*
 * Steps through the messages with currentPos as the next one to show; Start and each later call of
 * ShowNextMessage advance it by one.
 */
#include "ui/conversation.h"

#include "platform/preferences.h"
#include "platform/scene.h"

namespace ui {

void Conversation::Start() {
  if (singleTimeShow && platform::Preferences::GetInt(ShownKey(), 0) != 0) {
    if (window) scene().Destroy(*window);
    return;
  }
  ShowNextMessage();
}

void Conversation::ShowNextMessage() {
  // With no messages the count is 0, so Start goes straight to End and the shown flag is stored.
  const auto count = static_cast<std::int32_t>(conversation.size());
  if (currentPos >= 0 && currentPos < count) {
    if (text) text->text = conversation[static_cast<std::size_t>(currentPos)].message;
    if (buttonText) buttonText->text = currentPos + 1 < count ? next : close;
  } else if (currentPos >= count) {
    End();
  }
  ++currentPos;
}

void Conversation::End() {
  platform::Preferences::SetInt(ShownKey(), 1);
  if (window) scene().Destroy(*window);
}

}  // namespace ui

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/widgets/label.h"

namespace ui {

// Pages through scripted messages in a dialog window with one button, whose label reads
// "Next" until the last message and "Close" on it. The press after the last message ends
// the conversation: its shown flag (1 under the decimal text of ConvID) is stored and the
// window destroyed. With singleTimeShow, a conversation shown before is skipped at scene
// start by destroying the window.
class Conversation : public platform::Component {
 public:
  struct Message {
    std::string sender;
    std::string message;
  };

  std::int32_t ConvID = 0;
  platform::Handle<platform::GameObject> window;
  platform::Handle<platform::Label> text;
  std::vector<Message> conversation;
  std::int32_t currentPos = 0;
  platform::Handle<platform::Label> buttonText;
  std::string next = "Next";
  std::string close = "Close";
  bool singleTimeShow = true;

  // Skips a conversation already shown, or shows the first message.
  void Start() override;
  // Shows the next message, or ends the conversation once all were shown.
  void ShowNextMessage();
  // Ends the conversation now, as the press after its last message does (Escape).
  void End();

 private:
  std::string ShownKey() const { return std::to_string(ConvID); }
};

}  // namespace ui

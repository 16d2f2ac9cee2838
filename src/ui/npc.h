#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "ui/conversation.h"

namespace ui {

// A character who opens a conversation once per installation, timeBeforeDialogShows
// game seconds after the scene starts. The shown flag ("DIALOG_SHOWN_" and DIALOG_ID) is
// stored when the dialog is scheduled, so it counts as shown even if the scene ends
// first.
class NPC : public platform::Component {
 public:
  std::string DIALOG_SHOWN = "DIALOG_SHOWN_";
  float timeBeforeDialogShows = 0;
  platform::Handle<Conversation> conversation;
  platform::Handle<platform::GameObject> dialog;
  bool onlyShowFirstTime = true;
  std::int32_t DIALOG_ID = 1;

  void Awake() override;
  void Start() override;
  // Reveals the dialog and shows the conversation's next message.
  void ShowDialog();
};

}  // namespace ui

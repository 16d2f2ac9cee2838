/*
 * Schedules a dialog by operation name unless a stored flag marks it as shown; Awake registers the
 * name that Start passes to Invoke.
 */
#include "ui/npc.h"

#include "platform/preferences.h"

namespace ui {

void NPC::Awake() {
  RegisterOperation("ShowDialog", [this] { ShowDialog(); });
}

void NPC::Start() {
  const std::string key = DIALOG_SHOWN + std::to_string(DIALOG_ID);
  if (platform::Preferences::GetInt(key, 0) != 0) return;
  Invoke("ShowDialog", timeBeforeDialogShows);
  platform::Preferences::SetInt(key, 1);
}

void NPC::ShowDialog() {
  if (dialog) dialog->SetActive(true);
  if (conversation) conversation->ShowNextMessage();
}

}  // namespace ui

/*
 * Steps through a dialog's messages and checks when it counts as shown. A conversation displays
 * its first message at scene start, moves on with ShowNextMessage, and at the end stores 1 under
 * its ConvID and destroys its window. An NPC can instead open the dialog after a delay, with a
 * stored flag of its own. Both flags live in Preferences, which outlasts a single runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/preferences.h"
#include "platform/runtime.h"
#include "platform/widgets/label.h"
#include "ui/conversation.h"
#include "ui/npc.h"

namespace ui {
namespace {

using platform::GameObject;
using platform::Label;
using platform::Preferences;

// A dialog window with the conversation; its message and button labels are kept apart
// from it, so a test can read them after the window is gone.
class Conversations : public testing::Test {
 protected:
  // An empty in-memory store before and after each test keeps a shown flag from leaking into the
  // next one.
  Conversations() { Preferences::Use(nullptr); }
  ~Conversations() override { Preferences::Use(nullptr); }

  // Fills in the conversation before the first frame, since its start already reads these fields.
  // ConvID 7 is the preference key "7" the tests look up.
  Conversation& AddDialog(int messages, bool enabled = true) {
    dialog = &runtime.scene().CreateObject("Dialog");
    text = &runtime.scene().CreateObject("Text").AddComponent<Label>();
    button = &runtime.scene().CreateObject("Button").AddComponent<Label>();
    auto& conversation = dialog->AddComponent<Conversation>();
    conversation.ConvID = 7;
    conversation.window = dialog;
    conversation.text = text;
    conversation.buttonText = button;
    for (int i = 1; i <= messages; ++i) {
      conversation.conversation.push_back({"Elder", "message " + std::to_string(i)});
    }
    conversation.enabled = enabled;
    return conversation;
  }

  void Frame() { runtime.Frame(1.0 / 60); }

  platform::Runtime runtime;
  GameObject* dialog = nullptr;
  Label* text = nullptr;
  Label* button = nullptr;
};

TEST_F(Conversations, ThreeMessagesReadNextNextCloseAndTheFourthPressEndsIt) {
  Conversation& conversation = AddDialog(3);
  // The handle turns false once the object is destroyed, whereas the raw dialog pointer would
  // dangle.
  platform::Handle<GameObject> window(dialog);
  Frame();  // the scene start shows the first message
  std::vector<std::string> seen{text->text + "|" + button->text};
  conversation.ShowNextMessage();
  seen.push_back(text->text + "|" + button->text);
  conversation.ShowNextMessage();
  seen.push_back(text->text + "|" + button->text);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"message 1|Next", "message 2|Next", "message 3|Close"}));
  // Showing "Close" on the last message stores nothing yet; it takes one more call to mark the
  // conversation as shown.
  EXPECT_EQ(Preferences::GetInt("7", 0), 0);

  conversation.ShowNextMessage();
  EXPECT_EQ(Preferences::GetInt("7", 0), 1);
  Frame();
  EXPECT_FALSE(window) << "the window is destroyed at the end of the frame";
}

TEST_F(Conversations, AnEmptyConversationEndsAtTheFirstCall) {
  AddDialog(0);
  platform::Handle<GameObject> window(dialog);
  // With no messages, the call made at scene start is already past the end, so the flag is stored
  // without a button press.
  Frame();
  EXPECT_EQ(Preferences::GetInt("7", 0), 1);
  Frame();
  EXPECT_FALSE(window);
}

TEST_F(Conversations, AConversationShownBeforeIsDestroyedAtSceneStartWithoutShowingAnything) {
  Preferences::SetInt("7", 1);
  AddDialog(3);
  platform::Handle<GameObject> window(dialog);
  Frame();
  // The label never received a text, so the stored flag was checked before the first message was
  // shown.
  EXPECT_EQ(text->text, "");
  EXPECT_FALSE(window);
}

TEST_F(Conversations, TheNpcShowsItsDialogOnceAfterItsDelayAndCountsItShownAtOnce) {
  // The conversation is disabled and its window inactive, so nothing shows until the NPC's 1.5 s
  // are over: still hidden after 1.0 s, visible after 1.6 s.
  Conversation& conversation = AddDialog(2, false);
  dialog->SetActive(false);
  auto& npc = runtime.scene().CreateObject("Elder").AddComponent<NPC>();
  npc.timeBeforeDialogShows = 1.5f;
  npc.conversation = &conversation;
  npc.dialog = dialog;
  Frame();
  EXPECT_EQ(Preferences::GetInt("DIALOG_SHOWN_1", 0), 1) << "stored at scene start";
  EXPECT_FALSE(dialog->activeSelf());
  runtime.Advance(1.0);
  EXPECT_FALSE(dialog->activeSelf());
  runtime.Advance(0.6);
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_EQ(text->text, "message 1") << "the first message shows once, not skipped";
  EXPECT_EQ(button->text, "Next");

  // A second runtime stands for a restart: its scene is new, but the preference store still holds
  // the NPC's flag.
  platform::Runtime again;
  auto& later = again.scene().CreateObject("Elder").AddComponent<NPC>();
  GameObject& hidden = again.scene().CreateObject("Dialog");
  hidden.SetActive(false);
  later.dialog = &hidden;
  again.Frame(1.0 / 60);
  again.Advance(5);
  EXPECT_FALSE(hidden.activeSelf()) << "a second start shows nothing";
}

}  // namespace
}  // namespace ui

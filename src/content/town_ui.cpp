#include "content/town_ui.h"

#include "content/character_looks.h"
#include "content/widget_builders.h"
#include "platform/handle.h"
#include "platform/widgets/window.h"
#include "ui/conversation.h"
#include "ui/debug_script.h"
#include "ui/npc.h"
#include "ui/photo_maker.h"
#include "ui/tutorial_logic.h"
#include "ui/window_keys.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Rect;

constexpr platform::Vec3 kElderPlace{-19.6f, -1.23f, 0};
constexpr float kGreetingDelaySeconds = 1.5f;
constexpr int kDialogLayer = 40;
constexpr int kDeveloperLayer = 90;
constexpr int kGreetingConversation = 100;
// Under the start menu's buttons, between its name and top-ten panels, so that all of
// them stay readable while the elder speaks, and clear of the elder himself.
constexpr Rect kDialog{390, 524, 500, 188};

const std::vector<ui::Conversation::Message>& Greeting() {
  static const std::vector<ui::Conversation::Message> messages = {
      {"Elder",
       "Welcome, traveller! Beyond our town the road never ends: foes come one wave at a "
       "time, and every tenth wave a boss."},
      {"Elder",
       "You and your foe strike on your own. Spells you find go onto your action bar: click a "
       "slot, or press 1 to 6, to cast one."},
      {"Elder",
       "Fallen foes leave loot. Open your bag to wear what is better, and sell the rest for "
       "gold to rank up your spells."},
      {"Elder",
       "Each fall costs a life, and lives come back with time. Now go, and see how far you "
       "get!"},
  };
  return messages;
}

// A dialog with a speaker, the message and one button; hidden until the elder speaks.
// It belongs to the start menu, so it shows in the town only, and an unfinished
// conversation waits there for the player's return.
ui::Conversation& BuildGreetingDialog(platform::Scene& scene) {
  GameObject& object =
      scene.CreateObject("GreetingDialog", "Untagged", scene.FindByName("StartMenu"));
  auto& window = object.AddComponent<platform::Window>();
  window.rect = kDialog;
  window.layer = kDialogLayer;
  AddLabel(scene, &object, "Speaker", {kDialog.x + 20, kDialog.y + 10, 400, 34}, "Elder", 24, kGold,
           platform::TextAlign::kLeft, true)
      .layer = kDialogLayer + 1;
  platform::Label& text =
      AddLabel(scene, &object, "Message", {kDialog.x + 20, kDialog.y + 48, kDialog.w - 40, 76}, "",
               20, kParchment, platform::TextAlign::kLeft);
  text.layer = kDialogLayer + 1;
  text.alignTop = true;
  const LabelledButton next = AddLabelledButton(
      scene, &object, "NextButton", {kDialog.x + kDialog.w - 180, kDialog.y + 130, 160, 46}, "",
      kDialogLayer + 1);

  auto& conversation = object.AddComponent<ui::Conversation>();
  conversation.ConvID = kGreetingConversation;
  conversation.window = &object;
  conversation.text = &text;
  conversation.buttonText = next.caption;
  conversation.conversation = Greeting();
  // The elder opens the conversation with its first message; left enabled, its own
  // scene-start step would move it on once more and skip that message.
  conversation.enabled = false;
  platform::Handle<ui::Conversation> target(&conversation);
  next.button->onClick.Add([target] {
    if (ui::Conversation* c = target.Get()) c->ShowNextMessage();
  });
  object.SetActive(false);
  return conversation;
}

}  // namespace

void BuildTownUi(platform::Scene& scene) {
  ui::Conversation& conversation = BuildGreetingDialog(scene);
  GameObject& elder = scene.CreateObject("Elder");
  elder.SetPosition(kElderPlace);
  elder.look = ElderLook();
  elder.AddComponent<ui::TutorialLogic>();
  auto& npc = elder.AddComponent<ui::NPC>();
  npc.timeBeforeDialogShows = kGreetingDelaySeconds;
  npc.conversation = &conversation;
  npc.dialog = &conversation.gameObject();
  // Escape ends the greeting as its last Close would.
  GameObject* logic = scene.FindWithTag("GameLogic");
  auto* keys = logic != nullptr ? logic->GetComponent<ui::WindowKeys>() : nullptr;
  if (keys == nullptr) return;
  platform::Handle<ui::Conversation> target(&conversation);
  keys->windows.push_back({conversation.gameObject().GetComponent<platform::Window>(), [target] {
                             if (ui::Conversation* c = target.Get()) c->End();
                           }});
}

void BuildDeveloperUi(platform::Scene& scene) {
  GameObject& overlay = scene.CreateObject("DeveloperOverlay");
  auto& panel = overlay.AddComponent<platform::Window>();
  // Under the HUD's bag button; as tall as its listing, which holds a full bag and the
  // worn items at this size.
  panel.rect = {880, 100, 380, 420};
  panel.layer = kDeveloperLayer;
  platform::Label& label = AddLabel(scene, &overlay, "Listing", {896, 112, 348, 396}, "", 12,
                                    kParchment, platform::TextAlign::kLeft);
  label.layer = kDeveloperLayer + 1;
  label.alignTop = true;
  label.richText = false;
  overlay.AddComponent<ui::DebugScript>().debugText = &overlay;
  overlay.SetActive(false);

  GameObject* logic = scene.FindWithTag("GameLogic");
  if (logic == nullptr) return;
  logic->AddComponent<ui::DeveloperOverlay>().overlay = &overlay;
  auto& share = logic->AddComponent<ui::PhotoShare>();
  // Under the title in the town and under the HUD's messages in a fight, clear of the
  // start menu's buttons and of the action bar; a path too long for the line wraps onto
  // a second.
  GameObject& message = scene.CreateObject("PictureMessage");
  share.message = &AddLabel(scene, &message, "Text", {140, 248, 1000, 48}, "", 17, kParchment,
                            platform::TextAlign::kCenter);
  share.message->layer = kDeveloperLayer;
  share.message->outlined = true;
  logic->AddComponent<ui::PhotoMaker>();
}

}  // namespace content

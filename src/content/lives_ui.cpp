/*
 * Adds the lives and rewarded-ad logic to the GameLogic object and builds the dialogs they work
 * with. The ad identifier is kept outside the scene and copied into AdLogic before any dialog is
 * made, since the no-lives dialog words its message and places its buttons by whether ads are
 * enabled. Both ad buttons go through one helper that starts the video and then runs a follow-up
 * step. The no-lives dialog and the test-ad overlay are built hidden, to be shown later by other
 * code.
 */
#include "content/lives_ui.h"

#include <utility>

#include "content/widget_builders.h"
#include "game/game.h"
#include "lives/ad_logic.h"
#include "lives/life_logic.h"
#include "lives/retry_dialog_logic.h"
#include "platform/ads/test_ad_screen.h"
#include "platform/handle.h"
#include "platform/widgets/image.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Rect;
using platform::Scene;

// Above the other dialogs (10 and 11) and everything else on the canvas.
constexpr int kDialogLayer = 12;
constexpr int kAdLayer = 100;

// A function-local static is created on first use, so the identifier can be set before any scene
// exists and is still there when another scene is built.
std::string& GameIdSetting() {
  static std::string gameId;
  return gameId;
}

platform::Label& Text(Scene& scene, GameObject* parent, const char* name, Rect rect, int layer,
                      std::string text, float size, platform::Color color, bool bold = false) {
  auto& label = AddLabel(scene, parent, name, rect, std::move(text), size, color,
                         platform::TextAlign::kCenter, bold);
  label.layer = layer;
  return label;
}

platform::Button& Press(Scene& scene, GameObject* parent, const char* name, Rect rect, int layer,
                        std::string caption) {
  auto& button = AddButton(scene, parent, name, rect, std::move(caption));
  button.layer = layer;
  return button;
}

// Pressing shows the rewarded video while the AdLogic exists, then runs `after`.
template <class After>
void ShowsAd(platform::Button& button, lives::AdLogic& ads, After after) {
  // The handle keeps the callback from reaching a destroyed AdLogic. The follow-up step is outside
  // that check, so the no-lives dialog still closes when there is no AdLogic left to show a video.
  platform::Handle<lives::AdLogic> target(&ads);
  button.onClick.Add([target, after] {
    if (lives::AdLogic* logic = target.Get()) logic->ShowRewardedVideo();
    after();
  });
}

void BuildRetryDialogLogic(Scene& scene, const FightUi& ui, lives::AdLogic& ads) {
  GameObject& dialog = ui.retryDialog->gameObject();
  auto& adButton = Press(scene, &dialog, "RetryAdButton", {440, 466, 190, 44}, 11, "Watch an ad");
  // Starts inactive, and its object is handed to RetryDialogLogic below together with the retry
  // and town buttons.
  adButton.gameObject().SetActive(false);
  ShowsAd(adButton, ads, [] {});
  auto& logic = dialog.AddComponent<lives::RetryDialogLogic>();
  logic.retryText = ui.retryText;
  logic.retryUIWindow = ui.retryDialog;
  logic.retryButton = ui.retryButton;
  logic.adButton = &adButton.gameObject();
  logic.townButton = &ui.townButton->gameObject();
}

platform::Window& BuildNoLivesDialog(Scene& scene, lives::AdLogic& ads) {
  GameObject& root = scene.CreateObject("NoLivesLeftDialog");
  auto& dialog = root.AddComponent<platform::Window>();
  dialog.rect = {420, 200, 440, 300};
  dialog.layer = kDialogLayer;
  dialog.modal = true;
  Text(scene, &root, "Heading", {420, 215, 440, 50}, kDialogLayer + 1, "No lives left", 36, kGold,
       true);
  const char* message = ads.AdsEnabled()
                            ? "A new life comes back with time.\nWatch a short ad to get one now."
                            : "A new life comes back with time.";
  Text(scene, &root, "Message", {430, 270, 420, 90}, kDialogLayer + 1, message, 22, kParchment);
  platform::Handle<platform::Window> handle(&dialog);
  // With ads the buttons span 450 to 630 and 650 to 830, which leaves 30 units to either edge of
  // the dialog (420 to 860). Moving one button means moving the other to keep that balance.
  auto& adButton =
      Press(scene, &root, "AdButton", {450, 400, 180, 60}, kDialogLayer + 1, "Watch ad");
  ShowsAd(adButton, ads, [handle] {
    if (platform::Window* window = handle.Get()) window->Hide();
  });
  ads.adButton = &adButton.gameObject();
  // Without ads Close is the only button, so it sits in the middle.
  const float closeX = ads.AdsEnabled() ? 650 : 550;
  auto& close =
      Press(scene, &root, "CloseNoLivesButton", {closeX, 400, 180, 60}, kDialogLayer + 1, "Close");
  close.onClick.Add([handle] {
    if (platform::Window* window = handle.Get()) window->Hide();
  });
  // Close is both the default and the escape button, so neither key can start an ad by accident.
  dialog.defaultButtons = {&close};
  dialog.escapeButtons = {&close};
  dialog.Hide();
  return dialog;
}

void BuildTestAdScreen(Scene& scene) {
  GameObject& holder = scene.CreateObject("TestAd");
  auto& screen = holder.AddComponent<platform::TestAdScreen>();
  GameObject& root = scene.CreateObject("TestAdWindow", "Untagged", &holder);
  auto& window = root.AddComponent<platform::Window>();
  window.rect = {0, 0, 1280, 720};
  window.layer = kAdLayer;
  auto& backdrop =
      scene.CreateObject("Backdrop", "Untagged", &root).AddComponent<platform::Image>();
  backdrop.rect = window.rect;
  backdrop.layer = kAdLayer;
  backdrop.color = {0.08f, 0.10f, 0.16f, 1};
  Text(scene, &root, "Title", {240, 200, 800, 90}, kAdLayer + 1, "TEST AD", 72, kGold, true);
  Text(scene, &root, "Message", {240, 300, 800, 40}, kAdLayer + 1,
       "A rewarded video would play here.", 26, kParchment);
  // The screen keeps pointers to this label and to the skip button, which is why Text and Press
  // return references to the widgets they make.
  screen.countdown =
      &Text(scene, &root, "Countdown", {240, 360, 800, 40}, kAdLayer + 1, "", 26, kParchment);
  screen.skipButton =
      &Press(scene, &root, "SkipAdButton", {1080, 40, 160, 56}, kAdLayer + 1, "Skip");
  screen.window = &window;
  window.Hide();
}

}  // namespace

void SetAdGameId(std::string gameId) {
  GameIdSetting() = std::move(gameId);
}

void BuildLivesUi(Scene& scene, const FightUi& ui) {
  GameObject* logic = scene.FindWithTag("GameLogic");
  logic->AddComponent<lives::LifeLogic>();
  auto& ads = logic->AddComponent<lives::AdLogic>();
  // Must come before the dialogs are built: BuildNoLivesDialog asks AdsEnabled, and ads are off
  // while the identifier is empty. Set later, the dialog would keep the wording and the centred
  // Close button of a game without ads.
  ads.gameId = GameIdSetting();
  BuildRetryDialogLogic(scene, ui, ads);
  logic->GetComponent<game::Game>()->noLivesLeftDialog = &BuildNoLivesDialog(scene, ads);
  BuildTestAdScreen(scene);
}

}  // namespace content

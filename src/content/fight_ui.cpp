#include "content/fight_ui.h"

#include <string>

#include "content/widget_builders.h"
#include "platform/widgets/image.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Rect;
using platform::Scene;
using platform::TextAlign;

platform::ProgressBar& AddBar(Scene& scene, GameObject* parent, const char* name, Rect rect,
                              Color fill) {
  auto& bar = scene.CreateObject(name, "Untagged", parent).AddComponent<platform::ProgressBar>();
  bar.rect = rect;
  bar.fill = fill;
  return bar;
}

void BuildStartMenu(Scene& scene, FightUi& ui) {
  GameObject& root = scene.CreateObject("StartMenu");
  ui.startMenu = &root.AddComponent<platform::UILayer>();
  AddGameTitle(scene, &root);
  ui.newGameButton = &AddButton(scene, &root, "NewGameButton", {520, 300, 240, 64}, "New game");
  ui.continueButton = &AddButton(scene, &root, "ContinueButton", {520, 384, 240, 64}, "Continue");
  ui.livesInMenu = &AddLabel(scene, &root, "LivesInMenu", {440, 460, 400, 60}, "", 22, kParchment);
}

// The boss's bar: as wide as the middle of the HUD's top row, under the wave label, with
// the boss's name on it; hidden until a boss fights.
void BuildBossBar(Scene& scene, GameObject& hud, FightUi& ui) {
  constexpr Rect kArea{463, 74, 354, 30};
  ui.bossBar = &scene.CreateObject("BossBar", "Untagged", &hud);
  auto& frame = scene.CreateObject("Frame", "Untagged", ui.bossBar).AddComponent<platform::Image>();
  frame.rect = {kArea.x - 3, kArea.y - 3, kArea.w + 6, kArea.h + 6};
  frame.color = {0.08f, 0.06f, 0.06f, 1};
  ui.bossBarFill = &AddBar(scene, ui.bossBar, "Fill", kArea, {0.72f, 0.1f, 0.12f, 1});
  ui.bossBarFill->background = {0.22f, 0.08f, 0.08f, 1};
  ui.bossName = &AddLabel(scene, ui.bossBar, "Name", kArea, "", 20, {1, 0.94f, 0.84f, 1},
                          TextAlign::kCenter, true);
  ui.bossName->outlined = true;
  ui.bossBar->SetActive(false);
}

void BuildHud(Scene& scene, FightUi& ui) {
  GameObject& root = scene.CreateObject("HUD");
  ui.hud = &root.AddComponent<platform::UILayer>();
  ui.hpBar = &AddBar(scene, &root, "HpBar", {24, 24, 280, 28}, {0.78f, 0.12f, 0.14f, 1});
  ui.hpText = &AddLabel(scene, &root, "HpText", {24, 24, 280, 28}, "", 18, {1, 1, 1, 1});
  ui.xpBar = &AddBar(scene, &root, "XpBar", {24, 58, 280, 12}, {0.55f, 0.3f, 0.85f, 1});
  ui.levelLabel = &AddLabel(scene, &root, "LevelLabel", {24, 76, 280, 30}, "", 22, kParchment,
                            TextAlign::kLeft, true);
  ui.buffBar = &scene.CreateObject("BuffBar", "Untagged", &root).AddComponent<ui::BuffBar>();
  ui.buffBar->rect = {24, 112, 280, 52};
  ui.waveLabel = &AddLabel(scene, &root, "WaveLabel", {520, 20, 240, 48}, "", 36, kGold,
                           TextAlign::kCenter, true);
  // Messages over the playfield each keep a band of their own below the HUD, above the
  // fighters' floating numbers: the level-up, then the loot line (two lines).
  ui.levelUpText = &scene.CreateObject("LevelUpText", "Untagged", &root);
  AddLabel(scene, ui.levelUpText, "Text", kLevelUpBand, "", 34, kGold, TextAlign::kCenter, true)
      .outlined = true;
  BuildBossBar(scene, root, ui);
  ui.lootText = &scene.CreateObject("LootText", "Untagged", &root);
  AddLabel(scene, ui.lootText, "Text", kLootBand, "", 24, kParchment).outlined = true;
}

void BuildRetryDialog(Scene& scene, FightUi& ui) {
  GameObject& root = scene.CreateObject("RetryDialog");
  ui.retryDialog = &root.AddComponent<platform::Window>();
  ui.retryDialog->rect = {420, 200, 440, 320};
  ui.retryDialog->layer = 10;
  ui.retryDialog->modal = true;
  AddLabel(scene, &root, "Heading", {420, 215, 440, 50}, "You have fallen", 36, kGold,
           TextAlign::kCenter, true)
      .layer = 11;
  ui.retryText = &AddLabel(scene, &root, "RetryText", {430, 272, 420, 100}, "", 22, kParchment);
  ui.retryText->layer = 11;
  ui.retryButton = &AddButton(scene, &root, "RetryButton", {540, 400, 200, 60}, "Retry");
  ui.retryButton->layer = 11;
  // Without lives Retry is greyed; this way back to the start menu, where the countdown
  // to the next life shows, is then offered instead, so no player is ever stuck here.
  ui.townButton = &AddButton(scene, &root, "BackToTownButton", {650, 466, 190, 44}, "Back to town");
  ui.townButton->layer = 11;
  ui.townButton->gameObject().SetActive(false);
  // Enter retries while a life is left, else goes back to town; Escape spends nothing:
  // it goes back to town when that is offered and otherwise leaves the dialog waiting.
  ui.retryDialog->defaultButtons = {ui.retryButton, ui.townButton};
  ui.retryDialog->escapeButtons = {ui.townButton};
  ui.retryDialog->Hide();
}

}  // namespace

FightUi BuildFightUi(Scene& scene) {
  FightUi ui;
  BuildStartMenu(scene, ui);
  BuildHud(scene, ui);
  BuildRetryDialog(scene, ui);
  return ui;
}

}  // namespace content

/*
 * Builds the start menu's top-ten panel and name entry, and joins them to the online score
 * components. One parentless object carries the score client, the upload queue and the display;
 * client and display point at each other, and the display gets the row labels to fill. Game
 * receives that object as its highscore, and the name entry hands its text to Game once editing
 * ends. The start menu and the GameLogic object, with its Game and UIHandler, must exist
 * beforehand, because they are used without a check.
 */
#include "content/leaderboard_ui.h"

#include <string>

#include "content/widget_builders.h"
#include "game/game.h"
#include "online/display_highscores.h"
#include "online/high_score_que.h"
#include "online/high_scores.h"
#include "platform/widgets/input_field.h"
#include "ui/ui_handler.h"

namespace content {
namespace {

constexpr int kRows = 10;
constexpr platform::Rect kPanel{900, 220, 340, 440};
constexpr float kRowHeight = 34;
// Ten rows of 34 starting at y 290 end at 630, inside the panel's bottom edge at 660; more or
// taller rows need a higher kPanel.
constexpr float kFirstRow = kPanel.y + 70;

constexpr platform::Rect kNameArea{40, 220, 340, 150};

// The player-name entry of the start menu; an ended edit stores the name.
void BuildNameField(platform::Scene& scene, platform::GameObject& menu, game::Game& game,
                    ui::UIHandler& handler) {
  platform::GameObject& object = scene.CreateObject("PlayerName", "Untagged", &menu);
  auto& panel = object.AddComponent<platform::Window>();
  panel.rect = kNameArea;
  AddLabel(scene, &object, "Heading", {kNameArea.x, kNameArea.y + 12, kNameArea.w, 40}, "Your name",
           26, kGold, platform::TextAlign::kCenter, true);
  auto& field = scene.CreateObject("PlayerNameInputField", "Untagged", &object)
                    .AddComponent<platform::InputField>();
  field.rect = {kNameArea.x + 20, kNameArea.y + 60, kNameArea.w - 40, 48};
  field.placeholder = "Click to type a name";
  field.characterLimit = 16;
  // "|" separates the board's fields; the board refuses names holding it.
  field.refused = "|";
  AddLabel(scene, &object, "Hint", {kNameArea.x, kNameArea.y + 112, kNameArea.w, 30},
           "Enter to keep it for the top ten", 18, kParchment);
  // The callback holds handles rather than references, so an edit that ends after either object is
  // gone does nothing.
  platform::Handle<game::Game> target(&game);
  platform::Handle<platform::InputField> entry(&field);
  field.onEndEdit.Add([target, entry] {
    if (target && entry) target->SavePlayerName(entry->text());
  });
  handler.playerNameInputField = &field;
}

}  // namespace

void BuildLeaderboardUi(platform::Scene& scene, const FightUi& ui) {
  platform::GameObject& menu = ui.startMenu->gameObject();
  platform::GameObject& panelObject = scene.CreateObject("TopTenPanel", "Untagged", &menu);
  auto& panel = panelObject.AddComponent<platform::Window>();
  panel.rect = kPanel;
  AddLabel(scene, &panelObject, "Heading", {kPanel.x, kPanel.y + 12, kPanel.w, 44}, "Top ten", 30,
           kGold, platform::TextAlign::kCenter, true);

  platform::GameObject& holder = scene.CreateObject("Highscores");
  auto& scores = holder.AddComponent<online::HighScores>();
  holder.AddComponent<online::HighScoreQue>();
  auto& display = holder.AddComponent<online::DisplayHighscores>();
  scores.myDisplay = &display;
  display.myScores = &scores;
  display.rowColor = kParchment;
  display.highlightColor = kGold;
  // The three lists grow together, so one index addresses the same row in each. Index 0 makes
  // Rank1, Name1 and Wave1 at y 290; index 9 makes the tenth row at y 596.
  for (int i = 0; i < kRows; ++i) {
    const float y = kFirstRow + static_cast<float>(i) * kRowHeight;
    const std::string row = std::to_string(i + 1);
    display.rRanks.emplace_back(&AddLabel(scene, &panelObject, ("Rank" + row).c_str(),
                                          {kPanel.x + 16, y, 44, kRowHeight}, "", 22, kParchment,
                                          platform::TextAlign::kRight));
    // The name column ends at offset 258, just short of the score column, which runs from 262 to
    // 324 in a panel 340 wide.
    display.rNames.emplace_back(&AddLabel(scene, &panelObject, ("Name" + row).c_str(),
                                          {kPanel.x + 68, y, 190, kRowHeight}, "", 22, kParchment,
                                          platform::TextAlign::kLeft));
    display.rScores.emplace_back(&AddLabel(scene, &panelObject, ("Wave" + row).c_str(),
                                           {kPanel.x + 262, y, 62, kRowHeight}, "", 22, kParchment,
                                           platform::TextAlign::kRight));
  }
  platform::GameObject* logic = scene.FindWithTag("GameLogic");
  auto* game = logic->GetComponent<game::Game>();
  game->highscore = &holder;
  BuildNameField(scene, menu, *game, *logic->GetComponent<ui::UIHandler>());
}

}  // namespace content

#include "content/leaderboard_ui.h"

#include <string>

#include "content/widget_builders.h"
#include "game/game.h"
#include "online/display_highscores.h"
#include "online/high_score_que.h"
#include "online/high_scores.h"

namespace content {
namespace {

constexpr int kRows = 10;
constexpr platform::Rect kPanel{900, 220, 340, 440};
constexpr float kRowHeight = 34;
constexpr float kFirstRow = kPanel.y + 70;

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
  for (int i = 0; i < kRows; ++i) {
    const float y = kFirstRow + static_cast<float>(i) * kRowHeight;
    const std::string row = std::to_string(i + 1);
    display.rRanks.emplace_back(&AddLabel(scene, &panelObject, ("Rank" + row).c_str(),
                                          {kPanel.x + 16, y, 44, kRowHeight}, "", 22, kParchment,
                                          platform::TextAlign::kRight));
    display.rNames.emplace_back(&AddLabel(scene, &panelObject, ("Name" + row).c_str(),
                                          {kPanel.x + 68, y, 190, kRowHeight}, "", 22, kParchment,
                                          platform::TextAlign::kLeft));
    display.rScores.emplace_back(&AddLabel(scene, &panelObject, ("Wave" + row).c_str(),
                                           {kPanel.x + 262, y, 62, kRowHeight}, "", 22, kParchment,
                                           platform::TextAlign::kRight));
  }
  if (auto* game = scene.FindWithTag("GameLogic")->GetComponent<game::Game>())
    game->highscore = &holder;
}

}  // namespace content

/*
 * Fills the score rows from lists that HighScores delivers. Awake finds the HighScores on the same
 * object, Start writes placeholders and launches the endless refresh routine, and each readable
 * answer returns through SetScoresToMenu. The refresh does not wait for an answer, so a failed
 * download leaves the rows as they are until a later one succeeds.
 */
#include "online/display_highscores.h"

#include "game/game.h"
#include "online/high_scores.h"
#include "platform/game_object.h"
#include "platform/preferences.h"

namespace online {

void DisplayHighscores::Awake() {
  myScores = gameObject().GetComponent<HighScores>();
}

void DisplayHighscores::Start() {
  for (std::size_t i = 0; i < rNames.size(); ++i)
    if (platform::Label* name = rNames[i].Get())
      name->text = std::to_string(i + 1) + ". Fetching...";
  StartRoutine(RefreshRoutine());
}

platform::Routine DisplayHighscores::RefreshRoutine() {
  for (;;) {
    if (HighScores* scores = myScores.Get()) scores->DownloadScores();
    co_await platform::WaitGameSeconds{30};
  }
}

void DisplayHighscores::SetScoresToMenu(const std::vector<PlayerScore>& highscoreList) {
  const std::string player = platform::Preferences::GetString(game::Game::PLAYER_NAME);
  for (std::size_t i = 0; i < rNames.size(); ++i) {
    platform::Label* name = rNames[i].Get();
    // The score and rank lists may be shorter than the name list; rows past their end simply have
    // no such label.
    platform::Label* score = i < rScores.size() ? rScores[i].Get() : nullptr;
    const bool filled = i < highscoreList.size();
    // Without a stored name no row counts as the player's own, even one whose username is empty.
    const bool own = filled && !player.empty() && highscoreList[i].username == player;
    if (name != nullptr) {
      // With three scores, the fourth name label reads "4. " and its rank label is cleared, so the
      // number is not shown twice.
      name->text = filled ? highscoreList[i].username : std::to_string(i + 1) + ". ";
      name->color = own ? highlightColor : rowColor;
    }
    if (score != nullptr) {
      if (filled) score->text = std::to_string(highscoreList[i].score);
      score->color = own ? highlightColor : rowColor;
    }
    if (platform::Label* rank = i < rRanks.size() ? rRanks[i].Get() : nullptr) {
      rank->text = filled ? std::to_string(i + 1) + "." : "";
      rank->color = own ? highlightColor : rowColor;
    }
  }
}

}  // namespace online

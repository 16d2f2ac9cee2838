/*
 * Enters the player's name once and then turns the progress of the high score counters into output
 * lines. Until the name field has been found, each frame ends early and nothing is printed.
 */
#include "app/autoplay_leaderboard.h"

#include "game/game.h"
#include "game/locator.h"
#include "online/high_scores.h"
#include "platform/preferences.h"
#include "platform/widgets/input_field.h"
#include "ui/ui_handler.h"

namespace app {

void AutoplayLeaderboard::AfterFrame() {
  if (!named_) {
    ui::UIHandler* hud = game::Locator::GetUIHandler();
    platform::InputField* field = hud ? hud->playerNameInputField.Get() : nullptr;
    if (field == nullptr) return;
    // Set even when a name is already stored, so a stored name is never overwritten and the field
    // is not looked up again.
    named_ = true;
    if (platform::Preferences::GetString(game::Game::PLAYER_NAME).empty()) {
      field->Click();
      field->Insert(name_);
      field->Submit();
    }
  }
  const online::HighScores* scores = online::HighScores::instance.Get();
  if (scores == nullptr) return;
  // The counter is compared, not the score, so an equal score sent twice still shows. Several
  // uploads between two frames give one line.
  if (scores->uploadsDone > uploads_) {
    uploads_ = scores->uploadsDone;
    out_ << "upload " << scores->lastUploadedScore << std::endl;
  }
  if (scores->boardsRead > boards_) {
    boards_ = scores->boardsRead;
    out_ << "board " << scores->scoreList.size() << " rows";
    if (!scores->scoreList.empty())
      out_ << ", first " << scores->scoreList[0].username << " " << scores->scoreList[0].score;
    out_ << std::endl;
  }
}

}  // namespace app

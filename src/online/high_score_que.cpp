#include "online/high_score_que.h"

#include "game/game.h"
#include "online/high_scores.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace online {

void HighScoreQue::Awake() {
  RegisterOperation("CheckQue", [this] { CheckQue(); });
}

void HighScoreQue::UploadScore(int level) {
  levelToBeUploaded = level;
  CheckQue();
}

void HighScoreQue::CheckQue() {
  const double now = clock().RealTime();
  if (now <= lastTimeHighScoreWasSent + timeBetweenUploads ||
      levelToBeUploaded <= lastLevelUploaded) {
    // One pending look at a time: a record that arrives while one waits joins it
    // instead of starting a second chain of looks.
    if (!IsInvoking("CheckQue")) Invoke("CheckQue", 1);
    return;
  }
  const std::string name = platform::Preferences::GetString(game::Game::PLAYER_NAME);
  if (!name.empty()) HighScores::UploadScore(name, levelToBeUploaded);
  lastTimeHighScoreWasSent = now;
  lastLevelUploaded = levelToBeUploaded;
}

}  // namespace online

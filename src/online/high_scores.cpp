/*
 * Runs the leaderboard requests as coroutines and keeps the last readable list. UploadScore is
 * static and reaches the component through the handle that Awake sets, so calls made before Awake
 * do nothing. A successful upload starts a download, whose answer goes through OrganizeInfo to the
 * display.
 */
#include "online/high_scores.h"

#include "online/display_highscores.h"
#include "online/leaderboard_settings.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/web/web_request.h"

namespace online {

platform::Handle<HighScores> HighScores::instance;

void HighScores::Awake() {
  instance = this;
  myDisplay = gameObject().GetComponent<DisplayHighscores>();
}

void HighScores::UploadScore(std::string username, int score) {
  if (HighScores* live = instance.Get())
    live->StartRoutine(live->UploadRoutine(std::move(username), score));
}

void HighScores::DownloadScores() {
  StartRoutine(DownloadRoutine());
}

bool HighScores::OrganizeInfo(const std::string& rawData) {
  std::optional<std::vector<PlayerScore>> rows = ParseScores(rawData);
  if (!rows) {
    platform::Log::Write("The leaderboard answer could not be read; the board keeps its rows");
    return false;
  }
  // Replaced only after parsing has succeeded, so a rejected answer cannot leave a partial list.
  scoreList = std::move(*rows);
  return true;
}

// The name is taken by value: the coroutine keeps its own copy, which stays valid if the caller's
// string is gone when the routine runs.
platform::Routine HighScores::UploadRoutine(std::string username, int score) {
  const LeaderboardSettings& settings = LeaderboardSettings::Current();
  // For the name Ann and score 12 the path after the write code is /add/Ann/12. The name is
  // escaped because it has to fit into one path segment.
  std::shared_ptr<platform::WebRequest> request =
      platform::WebRequest::Get(settings.baseUrl + settings.writeCode + "/add/" +
                                platform::EscapeUrl(username) + "/" + std::to_string(score));
  platform::WaitForWebRequest wait(request);
  co_await wait;
  if (!request->succeeded()) {
    platform::Log::Write("Error uploading " + request->error());
    co_return;
  }
  platform::Log::Write("Upload Successful");
  ++uploadsDone;
  lastUploadedScore = score;
  // Fetches the board at once, so the new score need not wait for the display's next periodic
  // refresh.
  DownloadScores();
}

platform::Routine HighScores::DownloadRoutine() {
  const LeaderboardSettings& settings = LeaderboardSettings::Current();
  std::shared_ptr<platform::WebRequest> request =
      platform::WebRequest::Get(settings.baseUrl + settings.readCode + "/pipe/0/10");
  platform::WaitForWebRequest wait(request);
  co_await wait;
  if (!request->succeeded()) {
    platform::Log::Write("Error downloading " + request->error());
    co_return;
  }
  if (!OrganizeInfo(request->body())) co_return;
  ++boardsRead;
  if (DisplayHighscores* display = myDisplay.Get()) display->SetScoresToMenu(scoreList);
}

}  // namespace online

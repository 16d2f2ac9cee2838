#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/player_score.h"
#include "platform/component.h"
#include "platform/handle.h"

namespace online {

class DisplayHighscores;

// Talks to the leaderboard service: uploads a record and downloads the top ten, each
// as a routine that waits for its web request, and hands the parsed rows to the
// display on the same object. Failures are logged; the game goes on.
class HighScores : public platform::Component {
 public:
  // The rows of the last answer that could be read, best first.
  std::vector<PlayerScore> scoreList;
  platform::Handle<DisplayHighscores> myDisplay;
  // The one live instance; empty when there is none.
  static platform::Handle<HighScores> instance;

  // What has come back so far, for observers such as the headless player.
  std::int64_t uploadsDone = 0;
  int lastUploadedScore = 0;
  std::int64_t boardsRead = 0;

  void Awake() override;

  // Starts an upload on the live instance; without one, the score is dropped.
  static void UploadScore(std::string username, int score);
  // Starts a download of the top ten.
  void DownloadScores();
  // Parses an answer into scoreList; false (logged, scoreList kept) when it is rejected.
  bool OrganizeInfo(const std::string& rawData);

 private:
  platform::Routine UploadRoutine(std::string username, int score);
  platform::Routine DownloadRoutine();
};

}  // namespace online

#pragma once

#include <string>
#include <vector>

#include "online/player_score.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/label.h"

namespace online {

class HighScores;

// The top-ten panel: a name label and a score label per row, refreshed from the
// service every 30 seconds of game time. The row of the player's own name (the stored
// "player_name") is drawn in highlightColor.
class DisplayHighscores : public platform::Component {
 public:
  std::vector<platform::Handle<platform::Label>> rNames;
  std::vector<platform::Handle<platform::Label>> rScores;
  // Optional rank labels: "1." … beside a filled row, empty while the name label
  // carries the row number itself.
  std::vector<platform::Handle<platform::Label>> rRanks;
  platform::Handle<HighScores> myScores;
  platform::Color rowColor{0.93f, 0.90f, 0.82f, 1};
  platform::Color highlightColor{1.0f, 0.80f, 0.25f, 1};

  void Awake() override;
  void Start() override;

  void SetScoresToMenu(const std::vector<PlayerScore>& highscoreList);

 private:
  platform::Routine RefreshRoutine();
};

}  // namespace online

#pragma once

#include "platform/component.h"

namespace online {

// Decides when a new record may be sent: at most one upload per timeBetweenUploads of
// real time, and only a record above the last one handled. A record reached while the
// player has no name counts as handled, so only a later, higher one is ever sent.
class HighScoreQue : public platform::Component {
 public:
  float timeBetweenUploads = 60;
  // Real seconds since the start when the last upload was started.
  double lastTimeHighScoreWasSent = 0;
  int lastLevelUploaded = 0;
  int levelToBeUploaded = 0;

  void Awake() override;

  void UploadScore(int level);
  // Sends the waiting record when allowed; otherwise looks again a second later.
  void CheckQue();
};

}  // namespace online

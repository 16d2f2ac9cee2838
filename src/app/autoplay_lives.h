#pragma once

#include <ostream>
#include <string>

#include "platform/runtime.h"
#include "platform/widgets/button.h"

namespace app {

// How the headless player starts fights and goes on after a death, like a returning
// player: at the start menu it presses "Continue" when there is a save to continue and
// "New game" only when there is none; after a death it presses "Retry" and so comes back
// to the menu, while a life is left. With no life left it watches a rewarded ad for one
// when it may (watchAds), and otherwise the run is over. Every press waits until its
// button has been on screen for a moment. One line per decision on `out`:
//   new game | continue with <L> lives | retry with <L> lives | watch an ad for a life
//   no lives left
// and, before the first press in the start menu, the state the game started with
// (StateLine).
class AutoplayLives {
 public:
  enum class Phase {
    kFighting,  // the fight is on; nothing here to press
    kBetween,   // in the menu, a dialog or an ad
    kOver,      // no life left and no ad to watch
  };

  AutoplayLives(std::ostream& out, bool watchAds) : out_(out), watchAds_(watchAds) {}

  Phase AfterFrame(platform::Runtime& runtime);

 private:
  // The shown button `name` once it has been on screen for kPause of real time.
  platform::Button* Settled(platform::Runtime& runtime, const char* name);
  // Presses the button when there is one, writing `line` when the press is taken.
  void Press(platform::Button* button, const std::string& line);
  // The ad button `name` when ads may be watched and it is offered, else the end.
  Phase WatchAdOrStop(platform::Runtime& runtime, const char* name);

  static constexpr double kPause = 0.5;
  std::ostream& out_;
  bool watchAds_;
  bool stateShown_ = false;
  std::string waitingFor_;
  double shownAt_ = 0;
};

}  // namespace app

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "app/autoplay_casting.h"
#include "app/autoplay_jumping.h"
#include "app/autoplay_leaderboard.h"
#include "app/autoplay_lives.h"
#include "app/autoplay_loot.h"
#include "app/autoplay_policy.h"
#include "app/autoplay_ranking.h"
#include "platform/runtime.h"

namespace app {

// The headless player: it starts fights from the start menu and goes on after deaths
// as AutoplayLives says, casts as AutoplayCasting says, ranks spells up as AutoplayRanking
// says (each as far as `policy` lets it), and prints one line per event on `out`:
//   boss <name> wave <N> <mechanics>   a boss appeared, with the names of its mechanics
//   wave <N> cleared …          an enemy of wave N died
//   wave <N> boss cleared …     the boss of wave N died
//   wave <N> minion slain …     a minion of the boss of wave N died
//   hero died at wave <N> …     the hero fell
// each followed by the game time, the hero's level and hit points; its loot lines are
// AutoplayLoot's and AutoplayRanking's, its fire-floor lines AutoplayJumping's, its lines
// between fights AutoplayLives', its leaderboard lines AutoplayLeaderboard's. The run is
// over after wave `waves` is cleared (a boss wave by the boss's own death), or when the
// hero has died with no life left; its last line is the state then (StateLine).
class Autoplayer {
 public:
  Autoplayer(std::ostream& out, std::optional<std::int64_t> waves, bool watchAds,
             AutoplayPolicy policy = {}, std::string name = "Autoplayer");

  // Looks at the scene after a frame and acts; true when the run is over.
  bool AfterFrame(platform::Runtime& runtime);

  // The casts of the run so far, by spell name.
  const std::map<std::string, int>& Casts() const { return casting_.Casts(); }

 private:
  void Report(const std::string& headline, const platform::Runtime& runtime);
  // The state line at the end of the run; true.
  bool Finish();

  std::ostream& out_;
  std::optional<std::int64_t> waves_;
  bool heroAlive_ = false;
  bool bundleReported_ = false;
  // Enemies (by instance id) seen alive and not yet reported dead.
  std::set<int> alive_;
  // Bosses (by instance id) already announced.
  std::set<int> announced_;
  AutoplayLoot loot_;
  AutoplayCasting casting_;
  AutoplayJumping jumping_;
  AutoplayRanking ranking_;
  bool rankUp_;
  AutoplayLives lives_;
  AutoplayLeaderboard leaderboard_;
};

}  // namespace app

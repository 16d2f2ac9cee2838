#pragma once

#include <map>
#include <ostream>
#include <string>

namespace app {

// How the headless player spends its gold: whenever it can afford the next rank of the
// spell it has cast most often (the first by name among equals), it opens the spell
// book, presses that spell's rank-up button and closes the book again, as a player
// would, between two frames of the fight. One line per rank bought on `out`:
//   spell ranked up <name> to rank <R>
class AutoplayRanking {
 public:
  explicit AutoplayRanking(std::ostream& out) : out_(out) {}

  // `casts` are the casts of the run so far, by spell name (AutoplayCasting::Casts).
  void AfterFrame(const std::map<std::string, int>& casts);

 private:
  std::ostream& out_;
};

}  // namespace app

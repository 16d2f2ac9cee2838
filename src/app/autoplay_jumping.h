#pragma once

#include <map>
#include <ostream>
#include <random>

namespace app {

// How the headless player meets fire floors: it jumps when a floor coming from the right
// is about to reach the hero, so that the floor passes under the jump's highest point,
// with a reaction time that varies from floor to floor (up to kReactionSpread early or
// late), so now and then it jumps too early or too late. Each floor's outcome is one line
// on `out`: "fire floor cleared t=…" once it has passed the hero without a hit, "fire
// floor hit t=…" when it burned the hero.
class AutoplayJumping {
 public:
  static constexpr float kReactionSpread = 0.25f;

  explicit AutoplayJumping(std::ostream& out) : out_(out) {}

  void AfterFrame();

 private:
  struct Floor {
    float reaction = 0;
    bool jumped = false;
    bool reported = false;
  };
  std::ostream& out_;
  // Floors in flight and not yet reported, by instance id.
  std::map<int, Floor> floors_;
  // Its own generator, so that the player's reactions leave the game's draws alone.
  std::mt19937 reactions_{20261223};
};

}  // namespace app

#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace app {

// The headless player and the leaderboard: at its first start (no stored name) it
// enters `name` in the start menu's name field, and it prints a line on `out` for
// each upload and each board that comes back:
//   upload <score>
//   board <n> rows, first <name> <score>     (or "board 0 rows")
class AutoplayLeaderboard {
 public:
  AutoplayLeaderboard(std::ostream& out, std::string name) : out_(out), name_(std::move(name)) {}

  void AfterFrame();

 private:
  std::ostream& out_;
  std::string name_;
  bool named_ = false;
  std::int64_t uploads_ = 0;
  std::int64_t boards_ = 0;
};

}  // namespace app

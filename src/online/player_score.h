#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace online {

// One row of the leaderboard: a player's name and the highest wave reached.
struct PlayerScore {
  PlayerScore(std::string username, int score) : username(std::move(username)), score(score) {}
  std::string username;
  int score;
};

// Reads a board answer: one entry per line-feed-separated line, empty lines dropped,
// fields separated by "|" with the name first and the score second (further fields
// ignored). Nothing when any line lacks a second field or its score is not a decimal
// 32-bit integer: the answer is rejected as a whole.
std::optional<std::vector<PlayerScore>> ParseScores(std::string_view rawData);

}  // namespace online

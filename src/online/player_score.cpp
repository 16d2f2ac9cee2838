/*
 * Cuts the answer into lines through views of the caller's text and copies just the names of the
 * rows that parse.
 */
#include "online/player_score.h"

#include <charconv>

namespace online {

std::optional<std::vector<PlayerScore>> ParseScores(std::string_view rawData) {
  std::vector<PlayerScore> rows;
  while (!rawData.empty()) {
    const std::size_t end = rawData.find('\n');
    const std::string_view line = rawData.substr(0, end);
    rawData = end == std::string_view::npos ? std::string_view() : rawData.substr(end + 1);
    if (line.empty()) continue;
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    // In "Ann|12|x" this takes 2 characters from index 4, "12"; with no second bar the count is
    // huge and substr stops at the line's end.
    const std::string_view field = line.substr(bar + 1, line.find('|', bar + 1) - bar - 1);
    int score = 0;
    const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), score);
    if (field.empty() || error != std::errc() || stop != field.data() + field.size())
      return std::nullopt;
    rows.emplace_back(std::string(line.substr(0, bar)), score);
  }
  return rows;
}

}  // namespace online

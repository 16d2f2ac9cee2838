// A leaderboard answer comes from the network: any bytes must parse into rows or be
// refused whole, never crash, and the rows written back as lines must read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "online/player_score.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto rows = online::ParseScores(text);
  if (!rows) return 0;
  std::string lines;
  for (const online::PlayerScore& row : *rows) {
    if (row.username.find('\n') != std::string::npos) std::abort();
    if (row.username.find('|') != std::string::npos) return 0;
    lines += row.username + "|" + std::to_string(row.score) + "\n";
  }
  const auto again = online::ParseScores(lines);
  if (!again || again->size() != rows->size()) std::abort();
  return 0;
}

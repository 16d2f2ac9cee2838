#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server {

// One entry of a board: the name, its best score and when that score was reached
// (seconds since 1970).
struct BoardEntry {
  std::string name;
  std::int32_t score = 0;
  std::int64_t time = 0;
};

struct BoardRank {
  std::int64_t rank = 0;  // 1 for the best
  std::int32_t score = 0;
};

// Where a board's entries live. Each name keeps its best score: an upload that is not
// higher changes nothing. Entries order by score, best first, and equal scores by who
// reached them first. Every call may come from any server thread at once.
class ScoreStore {
 public:
  virtual ~ScoreStore() = default;
  // Records the upload and calls `done` (on any thread) once the outcome is durable:
  // true when the store has it (whether or not it was a new best), false on a failure.
  virtual void Add(BoardEntry entry, std::function<void(bool)> done) = 0;
  // `count` entries from position `start` (0 is the best); nothing on a failure.
  virtual std::optional<std::vector<BoardEntry>> Range(std::int64_t start, std::int64_t count) = 0;
  // The name's place; an empty inner value when the name has no entry, nothing on a
  // failure.
  virtual std::optional<std::optional<BoardRank>> Rank(const std::string& name) = 0;
  // Finishes every accepted upload (committed and answered) before returning.
  virtual void Close() = 0;
};

}  // namespace server

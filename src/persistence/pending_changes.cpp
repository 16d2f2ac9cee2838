/*
 * Keeps notes of unfinished sales and rank-ups as comma-separated integers in the preferences,
 * where they outlast the process until a save clears them.
 */
#include "persistence/pending_changes.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/preferences.h"

namespace persistence {

using platform::Preferences;

std::vector<std::int32_t> PendingNumbers(const char* key) {
  std::vector<std::int32_t> numbers;
  const std::string text = Preferences::GetString(key);
  std::string_view rest = text;
  while (!rest.empty()) {
    // Without a further comma find gives npos, which min turns into the length of the rest.
    const std::size_t comma = std::min(rest.find(','), rest.size());
    std::int32_t number = 0;
    const std::string_view part = rest.substr(0, comma);
    const auto [end, failure] = std::from_chars(part.data(), part.data() + part.size(), number);
    // A part must parse to its end: "4,x,,9" yields 4 and 9.
    if (failure == std::errc() && end == part.data() + part.size()) {
      numbers.push_back(number);
    }
    rest.remove_prefix(std::min(comma + 1, rest.size()));
  }
  return numbers;
}

// Returns the extended text without storing it: "3,5" with 8 gives "3,5,8".
std::string WithPendingNumbers(const char* key, const std::vector<std::int32_t>& numbers) {
  std::string note = Preferences::GetString(key);
  for (const std::int32_t number : numbers) {
    note += (note.empty() ? "" : ",") + std::to_string(number);
  }
  return note;
}

void ClearPendingChanges() {
  for (const char* key : {PENDING_SALE, PENDING_RANK_UP}) {
    if (Preferences::HasKey(key)) Preferences::DeleteKey(key);
  }
}

}  // namespace persistence

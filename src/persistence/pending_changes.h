#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace persistence {

// Changes of the save file's tables that were paid for in the preference store. The gold
// lives in the store and the tables in the save file, two files that cannot change at one
// instant; so a change that costs or earns gold writes the new gold and a note of the
// change in one transaction of the store, then writes the save file, and that save clears
// the note. A start that finds a note finishes the change on the tables it loads: it was
// paid for.

// The ids of sold records the save file may still hold.
inline constexpr const char* PENDING_SALE = "PENDING_SALE";
// Pairs of a spell id and the rank it was bought to, which the save file may not hold yet.
inline constexpr const char* PENDING_RANK_UP = "PENDING_RANK_UP";

// The numbers of the note under `key`, in the order written ("3,17,4"); what does not
// read as a number is skipped.
std::vector<std::int32_t> PendingNumbers(const char* key);
// The note under `key` with `numbers` added at its end.
std::string WithPendingNumbers(const char* key, const std::vector<std::int32_t>& numbers);
// Clears every note; the save file has just been written with the tables as they are.
void ClearPendingChanges();

}  // namespace persistence

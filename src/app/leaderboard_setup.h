#pragma once

#include "app/options.h"

namespace app {

// The leaderboard settings of this run: the defaults, then "leaderboard.json" in the
// data directory when there is one, then the file of --leaderboard-settings, then
// --leaderboard-url. An unreadable file is logged and skipped. The codes come from
// files only, so the write code never shows in a process list.
void SetUpLeaderboard(const Options& options);

}  // namespace app

#pragma once

#include <string>

namespace app {

// The state that survives a restart, as one line for the headless player's output:
//   state hero_level=<L> xp=<X> gold=<G> lives=<N> highest=<H>
//         items=<name>@<position>,… spells=<name>:<rank>@<slot>,…
// Two runs on the same data directory print the same line at the end of the first and
// at the start of the second.
std::string StateLine();

}  // namespace app

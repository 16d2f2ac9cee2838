#pragma once

namespace app {

// Ctrl-C (SIGINT) and SIGTERM end the frame loops at the next frame boundary instead of
// killing the process, so the program shuts down as after any other exit.
void CatchInterrupts();
bool Interrupted();

}  // namespace app

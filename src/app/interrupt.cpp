/*
 * The signal handler only sets a flag, which is never cleared; ShouldStop polls it through
 * Interrupted.
 */
#include "app/interrupt.h"

#include <csignal>

namespace app {
namespace {

// A volatile sig_atomic_t is a type that a signal handler may write while normal code reads it.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) {
  interrupted = 1;
}

}  // namespace

void CatchInterrupts() {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
}

bool Interrupted() {
  return interrupted != 0;
}

}  // namespace app

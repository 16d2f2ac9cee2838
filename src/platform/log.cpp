/*
 * Routes a written line by shared state, under a mutex: into memory while capturing, nowhere when
 * quiet, otherwise to stderr. The state is a single static made on first use.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

// Lines may come from worker threads (renderers, web requests) as well as the main one.
struct LogState {
  std::mutex mutex;
  bool capturing = false;
  bool quiet = false;
  std::vector<std::string> lines;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Tested before quiet, so a capture records lines even when the log is silenced.
  if (s.capturing) {
    s.lines.emplace_back(line);
    return;
  }
  if (s.quiet) return;
  // A string_view need not end in a null character, so its length is passed as the precision.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::BeginCapture() {
  std::lock_guard lock(State().mutex);
  State().capturing = true;
  State().lines.clear();
}

std::vector<std::string> Log::EndCapture() {
  std::lock_guard lock(State().mutex);
  State().capturing = false;
  // The move empties the list, so Contains finds nothing once a capture has ended; it is done
  // before the lock is released.
  return std::move(State().lines);
}

const std::vector<std::string>& Log::Captured() {
  return State().lines;
}

bool Log::Contains(std::string_view fragment) {
  std::lock_guard lock(State().mutex);
  for (const std::string& line : State().lines) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Log::SetQuiet(bool quiet) {
  State().quiet = quiet;
}

}  // namespace platform

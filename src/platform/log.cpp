#include "platform/log.h"

#include <cstdio>

namespace platform {
namespace {

struct LogState {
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
  if (s.capturing) {
    s.lines.emplace_back(line);
    return;
  }
  if (s.quiet) return;
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::BeginCapture() {
  State().capturing = true;
  State().lines.clear();
}

std::vector<std::string> Log::EndCapture() {
  State().capturing = false;
  return std::move(State().lines);
}

const std::vector<std::string>& Log::Captured() {
  return State().lines;
}

bool Log::Contains(std::string_view fragment) {
  for (const std::string& line : State().lines) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Log::SetQuiet(bool quiet) {
  State().quiet = quiet;
}

}  // namespace platform

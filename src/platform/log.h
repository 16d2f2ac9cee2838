#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The developer log: plain English sentences about failures and notable events.
// By default lines go to stderr; tests capture them to assert a line was written.
// Any thread may write a line.
class Log {
 public:
  static void Write(std::string_view line);

  // Starts capturing: lines are kept in memory instead of going to stderr.
  static void BeginCapture();
  // Stops capturing and returns what was captured.
  static std::vector<std::string> EndCapture();
  static const std::vector<std::string>& Captured();
  static bool Contains(std::string_view fragment);

  // Sends lines nowhere at all (the headless player keeps stdout for its event lines).
  static void SetQuiet(bool quiet);
};

}  // namespace platform

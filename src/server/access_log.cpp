#include "server/access_log.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace server {

std::string AccessLog::Escape(std::string_view text) {
  const std::string quoted = nlohmann::json(std::string(text))
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return quoted.substr(1, quoted.size() - 2);
}

void AccessLog::Write(std::string_view remote, std::string_view method, std::string_view target,
                      int status, std::size_t bytes, double seconds) const {
  if (fd_ < 0) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  char numbers[160];
  std::snprintf(numbers, sizeof numbers, "\",\"status\":%d,\"bytes\":%zu,\"us\":%.0f}\n", status,
                bytes, seconds * 1e6);
  std::string line =
      "{\"time\":" +
      std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) +
      ",\"remote\":\"" + Escape(remote) + "\",\"method\":\"" + Escape(method) + "\",\"target\":\"" +
      Escape(target) + numbers;
  [[maybe_unused]] const ssize_t written = write(fd_, line.data(), line.size());
}

}  // namespace server

// A web answer comes from the network: any bytes must give a status and body or a clear
// error, never a crash or a hang, and never a body over the limit or one beside an error.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/web/http_get.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxBytes = 256;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return 0;
  // The answer is written whole and the writing end shut, so the reader meets the end of
  // the stream rather than waiting (inputs stay far below the socket's buffer).
  if (size > 0 && write(ends[1], data, size) != static_cast<ssize_t>(size)) std::abort();
  shutdown(ends[1], SHUT_WR);
  std::uint64_t seen = 0;
  const platform::HttpAnswer answer =
      platform::ReadHttpAnswer(ends[0], 1, kMaxBytes, [&](std::uint64_t received, std::uint64_t) {
        if (received < seen) std::abort();
        seen = received;
      });
  close(ends[0]);
  close(ends[1]);
  if (answer.body.size() > kMaxBytes) std::abort();
  if (!answer.error.empty() && (answer.status != 0 || !answer.body.empty())) std::abort();
  if (answer.error.empty() && (answer.status < 100 || answer.status > 999)) std::abort();
  return 0;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Time limits of every web request, in seconds: how long to wait for the connection
// and for each read or write of it.
struct WebTimeouts {
  double connectSeconds = 3;
  double readSeconds = 5;
};

// What an HTTP GET brought back: the status and body of the answer, or the transport
// failure (then `error` says what went wrong and `status` is 0).
struct HttpAnswer {
  int status = 0;
  std::string error;
  std::string body;
};

// Told how many bytes of the body have arrived and how many the answer announced (0
// while that is unknown).
using HttpProgress = std::function<void(std::uint64_t received, std::uint64_t total)>;

// One blocking HTTP/1.1 GET of a plain http:// URL over a connection of its own, closed
// after the answer. The answer's body may come whole, in chunks or until the server
// closes; a body (announced or received) larger than maxBytes ends it with an error.
// A URL that is not http://, has no host or has spaces or control characters in it
// fails with "Unsupported URL" and sends nothing.
HttpAnswer HttpGet(std::string_view url, const WebTimeouts& limits, std::size_t maxBytes,
                   const HttpProgress& progress);

// Reads one answer to a GET from a connected socket, each read waiting at most
// readSeconds: the part of HttpGet after the request is sent.
HttpAnswer ReadHttpAnswer(int fd, double readSeconds, std::size_t maxBytes,
                          const HttpProgress& progress);

}  // namespace platform

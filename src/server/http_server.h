#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "server/access_log.h"
#include "server/loop_cores.h"
#include "server/router.h"

namespace server {

struct HttpSettings {
  std::string host = "127.0.0.1";
  // 0 picks a free port.
  int port = 8357;
  int threads = 4;
  LoopPinning pinning = LoopPinning::kAuto;
  // Connections beyond this are closed as soon as they are accepted.
  int maxConnections = 10000;
  // The whole of a request must arrive within this, and an idle keep-alive connection
  // is closed after it: a client that sends a byte a second is dropped.
  double requestSeconds = 10;
  // Requests whose head is larger answer 431 and close.
  std::uint32_t maxHeaderBytes = 8192;
};

// The HTTP/1.1 server: one event loop per thread; one listening socket hands each
// connection to the loop with the fewest open ones, so the loops carry even shares.
// Keep-alive, no Nagle delay, bounded connections, per-request time-outs and a size
// cap; GET and HEAD only. Answers come from the router; no exception text ever reaches a client.
// Each loop gathers the access-log lines of the requests it answers in one go and
// writes them together, and the last of them when the server stops.
class HttpServer {
 public:
  HttpServer(HttpSettings settings, std::shared_ptr<const Router> router,
             std::shared_ptr<AccessLogSink> log);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds the listening sockets; false with the reason in `error`.
  bool Listen(std::string& error);
  // The bound port (after Listen).
  int port() const;
  // Serves until SIGTERM or SIGINT: then it stops accepting, lets the requests in
  // flight finish (up to a grace period) and returns.
  void Run();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace server

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/routine.h"
#include "platform/web/http_get.h"

namespace platform {

// One HTTP GET (http_get.h), sent at creation on a worker thread of its own, so a dead
// or slow server costs the routine that waits for it, never a frame. Its outcome becomes
// visible on the thread that asks (the main thread): Poll() or isDone() moves the
// worker's answer over once it is there, so routines and components never see a
// half-written result. Only plain http:// URLs are sent; anything else fails at once.
class WebRequest {
 public:
  // Answers larger than this are refused: no answer the game asks for comes near it.
  static constexpr std::size_t kDefaultMaxBytes = 16u * 1024 * 1024;

  // Starts the request; never null. An answer whose Content-Length or body exceeds
  // maxBytes ends the request with an error as soon as that is known.
  static std::shared_ptr<WebRequest> Get(std::string url, std::size_t maxBytes = kDefaultMaxBytes);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // The limits used by requests started from now on (a setting of the program).
  static void SetTimeouts(WebTimeouts timeouts);
  static WebTimeouts Timeouts();
  // Requests whose worker has not finished yet.
  static int InFlight();
  // Waits until no request is in flight, for at most maxSeconds; whether none is.
  static bool WaitUntilIdle(double maxSeconds);

  // True once the answer (or the failure) has arrived on this thread.
  bool isDone();
  // No transport failure and a 2xx status.
  bool succeeded() const { return done_ && error_.empty(); }
  // What went wrong, empty on success: a transport failure or "HTTP <status>".
  const std::string& error() const { return error_; }
  int status() const { return status_; }
  // 0 … 1: how much of the answer has arrived, from its Content-Length (0 while it is
  // unknown); 1 once done.
  float progress() const;
  const std::string& body() const { return body_; }

 private:
  struct Shared;
  WebRequest();
  std::shared_ptr<Shared> shared_;
  bool done_ = false;
  int status_ = 0;
  std::string error_;
  std::string body_;
};

// The awaitable for a finished web request: `WaitForWebRequest wait{request};
// co_await wait;` resumes the routine in the routine phase of the frame in which the
// answer arrived.
struct WaitForWebRequest : WaitUntil {
  explicit WaitForWebRequest(std::shared_ptr<WebRequest> request);
};

// A path segment with every byte outside the unreserved set (letters, digits, "-",
// ".", "_", "~") percent-encoded with upper-case hex digits, so any name, with spaces,
// "/", "|", "%" or letters outside ASCII, arrives as one intact segment.
std::string EscapeUrl(std::string_view segment);

}  // namespace platform

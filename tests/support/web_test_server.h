#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime.h"

namespace testing_support {

// A small HTTP server on a free loopback port for the web client's tests: it keeps
// the raw target of every request and answers each with `answer` (status 200 and
// the body returned; a status set by the handler otherwise).
class WebTestServer {
 public:
  using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit WebTestServer(Answer answer) : answer_(std::move(answer)) {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      {
        std::lock_guard lock(mutex_);
        targets_.push_back(request.target);
      }
      answer_(request, response);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~WebTestServer() {
    server_.stop();
    thread_.join();
  }

  std::string BaseUrl(const std::string& path = "/lb/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<std::string> Targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
  }

 private:
  Answer answer_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
};

// Runs frames of the runtime until `done` holds, sleeping a little between them so the
// web workers get their turn; false when it still does not hold after `wallSeconds`.
inline bool RunFramesUntil(platform::Runtime& runtime, const std::function<bool()>& done,
                           double wallSeconds = 10) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    runtime.Frame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testing_support

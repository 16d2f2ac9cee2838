/*
 * Runs an HTTP server on its own thread so that a loader can meet good, missing, stalled and
 * oversized answers. The test's thread sets bodies and mode while the handler reads them on the
 * server's side, so both go through one mutex; the request count and the stop flag are atomics.
 * The constructor returns only once the server is running, and the destructor stops it and joins
 * the thread.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// A content server on a free loopback port for the bundle loader's tests: it answers
// /quessa/bundles/<name> with the bytes set for that name (404 otherwise), counts the
// requests it gets, and can be told to stall after the headers or to announce a huge
// answer.
class BundleServer {
 public:
  enum class Mode { kServe, kStallAfterHeaders, kHugeAnswer };

  BundleServer() {
    server_.Get(R"(/quessa/bundles/([^/]+))", [this](const httplib::Request& request,
                                                     httplib::Response& response) {
      ++requests_;
      // Held until the handler returns. The content providers below run after that, without the
      // lock, so a stalled answer does not block Serve or SetMode.
      std::lock_guard lock(mutex_);
      if (mode_ == Mode::kStallAfterHeaders) {
        response.set_content_provider(
            1000, "application/octet-stream", [this](std::size_t, std::size_t, httplib::DataSink&) {
              // Sends none of the 1000 announced bytes for up to 100 waits of 20 ms, about two
              // seconds, and then breaks the answer off by returning false.
              for (int i = 0; i < 100 && !stopping_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
              return false;
            });
        return;
      }
      if (mode_ == Mode::kHugeAnswer) {
        response.set_content_provider(std::size_t{200} * 1024 * 1024, "application/octet-stream",
                                      [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                        // The announced 209715200 bytes are made in pieces of at
                                        // most 64 KB, so the whole body is never in memory.
                                        const std::string zeros(
                                            std::min<std::size_t>(length, 65536), '\0');
                                        return sink.write(zeros.data(), zeros.size());
                                      });
        return;
      }
      const auto found = bodies_.find(request.matches[1]);
      if (found == bodies_.end()) {
        response.status = 404;
        return;
      }
      response.set_content(found->second, "application/octet-stream");
    });
    // Binding before the thread starts fixes the port, so BaseUrl is right as soon as the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~BundleServer() {
    // Set before the stop, because a stalled answer leaves its loop early only when it sees the
    // flag, and the join has to wait for it.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  std::string BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/quessa/bundles/";
  }
  void Serve(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex_);
    bodies_[name] = std::move(bytes);
  }
  void SetMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
  }
  int Requests() const { return requests_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, std::string> bodies_;
  Mode mode_ = Mode::kServe;
  std::atomic<int> requests_{0};
  std::atomic<bool> stopping_{false};
};

}  // namespace testing_support

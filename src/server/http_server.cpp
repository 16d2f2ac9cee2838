#include "server/http_server.h"

// Boost 1.74 uses std::exchange in its headers without including <utility>.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace server {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

namespace {

constexpr std::chrono::seconds kGrace{2};

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Shared {
  HttpSettings settings;
  std::shared_ptr<const Router> router;
  AccessLog log;
  std::atomic<int> connections{0};
  std::atomic<bool> stopping{false};
};

// One connection: read a request, route it, write the answer, and again while the
// client keeps the connection alive.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, Shared& shared) : stream_(std::move(socket)), shared_(shared) {
    ++shared_.connections;
    beast::error_code ignored;
    remote_ = stream_.socket().remote_endpoint(ignored).address().to_string();
  }
  ~Session() { --shared_.connections; }

  void Read() {
    parser_.emplace();
    parser_->header_limit(shared_.settings.maxHeaderBytes);
    parser_->body_limit(0);
    stream_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(shared_.settings.requestSeconds)));
    http::async_read(stream_, buffer_, *parser_,
                     beast::bind_front_handler(&Session::OnRead, shared_from_this()));
  }

 private:
  void OnRead(beast::error_code ec, std::size_t) {
    if (ec == http::error::header_limit) return Answer({431, "request too large\n"}, false);
    if (ec == http::error::body_limit) return Answer({413, "request too large\n"}, false);
    if (ec == http::error::end_of_stream || ec) return Close();
    started_ = Now();
    const auto& request = parser_->get();
    method_ = std::string(request.method_string());
    target_ = std::string(request.target());
    version_ = request.version();
    keepAlive_ = request.keep_alive();
    if (request.method() != http::verb::get && request.method() != http::verb::head)
      return Answer({405, "only GET is served\n"}, keepAlive_);
    head_ = request.method() == http::verb::head;
    // The answer may come from a store thread: it is written on this connection's loop.
    // The pending answer holds the session until it is written.
    std::shared_ptr<Session> self = shared_from_this();
    net::any_io_executor executor = stream_.get_executor();
    shared_.router->Route(
        target_,
        [self, executor](Response response) {
          net::dispatch(executor, [self, response = std::move(response)]() mutable {
            self->Answer(std::move(response), self->keepAlive_);
          });
        },
        std::string_view(request[http::field::if_none_match].data(),
                         request[http::field::if_none_match].size()));
  }

  void Answer(Response answer, bool keepAlive) {
    if (started_ == 0) started_ = Now();
    keepAlive = keepAlive && !shared_.stopping.load();
    response_ = {};
    response_.version(version_);
    response_.result(static_cast<http::status>(answer.status));
    response_.set(http::field::content_type, answer.contentType);
    if (answer.etag.empty()) {
      response_.set(http::field::cache_control, "no-store");
    } else {
      // Tagged answers may be kept, but are asked for again each time (304 when unchanged).
      response_.set(http::field::etag, answer.etag);
      response_.set(http::field::cache_control, "no-cache");
    }
    response_.keep_alive(keepAlive);
    response_.body() = std::move(answer.body);
    response_.prepare_payload();
    if (head_) response_.body().clear();
    status_ = answer.status;
    http::async_write(stream_, response_,
                      beast::bind_front_handler(&Session::OnWrite, shared_from_this(), keepAlive));
  }

  void OnWrite(bool keepAlive, beast::error_code ec, std::size_t bytes) {
    shared_.log.Write(remote_, method_, shared_.router->Redact(target_), status_, bytes,
                      Now() - started_);
    started_ = 0;
    method_.clear();
    target_.clear();
    if (ec || !keepAlive) return Close();
    Read();
  }

  void Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.socket().close(ignored);
  }

  beast::tcp_stream stream_;
  Shared& shared_;
  beast::flat_buffer buffer_{8192};
  std::optional<http::request_parser<http::empty_body>> parser_;
  http::response<http::string_body> response_;
  std::string remote_;
  std::string method_;
  std::string target_;
  unsigned version_ = 11;
  bool keepAlive_ = false;
  bool head_ = false;
  int status_ = 0;
  double started_ = 0;
};

// Runs a loop until it is stopped; an exception escaping a handler is reported and the
// loop goes on, so one bad request never ends the server.
void RunLoop(net::io_context& context) {
  auto work = net::make_work_guard(context);
  for (;;) {
    try {
      context.run();
      return;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "wavebound-server: a request failed: %s\n", e.what());
    }
  }
}

// One event loop with its own listening socket.
struct Loop {
  net::io_context context{1};
  tcp::acceptor acceptor{context};
};

void Accept(Loop& loop, Shared& shared) {
  loop.acceptor.async_accept([&loop, &shared](beast::error_code ec, tcp::socket socket) {
    if (ec) {
      if (ec == net::error::operation_aborted || !loop.acceptor.is_open()) return;
    } else if (shared.connections.load() >= shared.settings.maxConnections) {
      beast::error_code ignored;
      socket.close(ignored);
    } else {
      socket.set_option(tcp::no_delay(true), ec);
      std::make_shared<Session>(std::move(socket), shared)->Read();
    }
    Accept(loop, shared);
  });
}

}  // namespace

struct HttpServer::Impl {
  Shared shared;
  std::vector<std::unique_ptr<Loop>> loops;
  int port = 0;
};

HttpServer::HttpServer(HttpSettings settings, std::shared_ptr<const Router> router, AccessLog log)
    : impl_(new Impl{{std::move(settings), std::move(router), log}, {}, 0}) {}

HttpServer::~HttpServer() = default;

bool HttpServer::Listen(std::string& error) {
  beast::error_code ec;
  const auto address = net::ip::make_address(impl_->shared.settings.host, ec);
  if (ec) {
    error = "bad listening address " + impl_->shared.settings.host;
    return false;
  }
  int port = impl_->shared.settings.port;
  for (int i = 0; i < std::max(1, impl_->shared.settings.threads); ++i) {
    auto loop = std::make_unique<Loop>();
    tcp::acceptor& acceptor = loop->acceptor;
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) {
      const int on = 1;
      if (setsockopt(acceptor.native_handle(), SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0)
        ec = beast::error_code(errno, boost::system::system_category());
    }
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
      error = "cannot listen on " + impl_->shared.settings.host + ":" + std::to_string(port) +
              ": " + ec.message();
      return false;
    }
    // The first socket picks the port when asked for any; the others share it.
    port = acceptor.local_endpoint().port();
    impl_->loops.push_back(std::move(loop));
  }
  impl_->port = port;
  return true;
}

int HttpServer::port() const {
  return impl_->port;
}

void HttpServer::Run() {
  Shared& shared = impl_->shared;
  for (auto& loop : impl_->loops) Accept(*loop, shared);
  Loop& first = *impl_->loops.front();
  net::signal_set signals(first.context, SIGTERM, SIGINT);
  net::steady_timer grace(first.context);
  signals.async_wait([this, &grace](beast::error_code ec, int) {
    if (ec) return;
    impl_->shared.stopping = true;
    for (auto& loop : impl_->loops)
      net::post(loop->context, [&loop = *loop] {
        beast::error_code ignored;
        loop.acceptor.close(ignored);
      });
    // Requests in flight get the grace period to finish; idle connections end with it.
    grace.expires_after(kGrace);
    grace.async_wait([this](beast::error_code) {
      for (auto& loop : impl_->loops) loop->context.stop();
    });
  });
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < impl_->loops.size(); ++i)
    threads.emplace_back([&loop = *impl_->loops[i]] { RunLoop(loop.context); });
  RunLoop(first.context);
  for (std::thread& thread : threads) thread.join();
}

}  // namespace server

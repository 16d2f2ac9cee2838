#include "server/http_server.h"

// Boost 1.74 uses std::exchange in its headers without including <utility>.
#include <utility>

#include <array>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <charconv>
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

// Sockets and timers bound to their loop's executor directly: no type-erased executor
// to copy on every operation.
using Executor = net::io_context::executor_type;
using Socket = net::basic_stream_socket<tcp, Executor>;
using Acceptor = net::basic_socket_acceptor<tcp, Executor>;
using Clock = std::chrono::steady_clock;
using Timer = net::basic_waitable_timer<Clock, net::wait_traits<Clock>, Executor>;

constexpr std::chrono::seconds kGrace{2};
// How often a loop closes connections past their deadline.
constexpr std::chrono::milliseconds kSweep{250};
constexpr std::chrono::milliseconds kAcceptPause{50};

double Now() {
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

struct Shared {
  HttpSettings settings;
  std::shared_ptr<const Router> router;
  std::shared_ptr<AccessLogSink> logSink;
  std::atomic<int> connections{0};
  std::atomic<bool> stopping{false};
};

class Session;

// One event loop with its connections and its log lines.
struct Loop {
  explicit Loop(Shared& shared) : shared(shared), log(shared.logSink) {}

  Shared& shared;
  net::io_context context{1};
  Timer sweep{context.get_executor()};
  // Connections handed to this loop that are still open.
  std::atomic<int> open{0};
  AccessLog log;
  bool flushPosted = false;
  // Every connection the loop accepted that may still be open.
  std::vector<std::weak_ptr<Session>> sessions;

  // Gathers a request's log line; the lines are written once the loop has run the
  // work that is ready now, so a busy loop writes the lines of many requests at once
  // and an idle one at once.
  void Log(std::string_view remote, std::string_view method, std::string_view target, int status,
           std::size_t bytes, double seconds) {
    log.Write(remote, method, target, status, bytes, seconds);
    if (flushPosted || !shared.logSink || !shared.logSink->enabled()) return;
    flushPosted = true;
    net::post(context, [this] {
      flushPosted = false;
      log.Flush();
    });
  }
};

// Statuses whose answers carry no body and no length.
bool Bodyless(int status) {
  return status == 204 || status == 304 || (status >= 100 && status < 200);
}

void AppendNumber(std::string& out, std::size_t value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// One connection: read a request, route it, write the answer, and again while the
// client keeps the connection alive. Everything but the hand-over of an answer from a
// store thread runs on the loop's thread.
class Session : public std::enable_shared_from_this<Session> {
 public:
  // The connection was counted in the loop and in the server when it was accepted.
  Session(Socket socket, Loop& loop) : socket_(std::move(socket)), loop_(loop) {
    beast::error_code ignored;
    remote_ = socket_.remote_endpoint(ignored).address().to_string();
  }
  ~Session() {
    --loop_.open;
    --loop_.shared.connections;
  }

  void Read() {
    parser_.emplace();
    parser_->header_limit(loop_.shared.settings.maxHeaderBytes);
    parser_->body_limit(0);
    // The whole request must arrive, and be answered, by then; an idle keep-alive
    // connection ends with it too.
    deadline_ =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(loop_.shared.settings.requestSeconds));
    http::async_read(socket_, buffer_, *parser_,
                     beast::bind_front_handler(&Session::OnRead, shared_from_this()));
  }

  bool Expired(Clock::time_point now) const { return now >= deadline_; }

  void Close() {
    beast::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

 private:
  void OnRead(beast::error_code ec, std::size_t) {
    if (ec == http::error::header_limit) return Answer({431, "request too large\n"}, false);
    if (ec == http::error::body_limit) return Answer({413, "request too large\n"}, false);
    if (ec) return Close();
    started_ = Now();
    const auto& request = parser_->get();
    method_.assign(request.method_string().data(), request.method_string().size());
    target_.assign(request.target().data(), request.target().size());
    version_ = request.version();
    keepAlive_ = request.keep_alive();
    if (request.method() != http::verb::get && request.method() != http::verb::head)
      return Answer({405, "only GET is served\n"}, keepAlive_);
    head_ = request.method() == http::verb::head;
    // The pending answer holds the session until it is written; it hands its hold on
    // to the loop, so the session always ends on its own thread.
    loop_.shared.router->Route(
        target_,
        [self = shared_from_this()](Response response) mutable {
          Session& session = *self;
          session.Deliver(std::move(self), std::move(response));
        },
        std::string_view(request[http::field::if_none_match].data(),
                         request[http::field::if_none_match].size()));
  }

  // An answer from the router: written at once when it comes on the loop's thread,
  // otherwise passed to the loop.
  void Deliver(std::shared_ptr<Session> self, Response response) {
    const Executor executor = socket_.get_executor();
    if (executor.running_in_this_thread()) return Answer(std::move(response), keepAlive_);
    net::post(executor, [self = std::move(self), response = std::move(response)]() mutable {
      self->Answer(std::move(response), self->keepAlive_);
    });
  }

  void Answer(Response answer, bool keepAlive) {
    if (started_ == 0) started_ = Now();
    keepAlive = keepAlive && !loop_.shared.stopping.load(std::memory_order_relaxed);
    status_ = answer.status;
    body_ = std::move(answer.body);
    head_text_ = version_ == 10 ? "HTTP/1.0 " : "HTTP/1.1 ";
    AppendNumber(head_text_, static_cast<std::size_t>(answer.status));
    head_text_ += ' ';
    const beast::string_view reason =
        http::obsolete_reason(static_cast<http::status>(answer.status));
    head_text_.append(reason.data(), reason.size());
    head_text_ += "\r\nContent-Type: ";
    head_text_.append(answer.contentType);
    if (answer.etag.empty()) {
      head_text_ += "\r\nCache-Control: no-store";
    } else {
      // Tagged answers may be kept, but are asked for again each time (304 when unchanged).
      head_text_ += "\r\nETag: ";
      head_text_ += answer.etag;
      head_text_ += "\r\nCache-Control: no-cache";
    }
    if (version_ == 10 && keepAlive) head_text_ += "\r\nConnection: keep-alive";
    if (version_ != 10 && !keepAlive) head_text_ += "\r\nConnection: close";
    if (Bodyless(answer.status)) {
      body_ = {};
    } else {
      head_text_ += "\r\nContent-Length: ";
      AppendNumber(head_text_, body_.view().size());
    }
    head_text_ += "\r\n\r\n";
    if (head_) body_ = {};
    const std::string_view body = body_.view();
    const std::array<net::const_buffer, 2> buffers = {net::buffer(head_text_),
                                                      net::buffer(body.data(), body.size())};
    net::async_write(socket_, buffers,
                     beast::bind_front_handler(&Session::OnWrite, shared_from_this(), keepAlive));
  }

  void OnWrite(bool keepAlive, beast::error_code ec, std::size_t bytes) {
    loop_.Log(remote_, method_, loop_.shared.router->Redact(target_), status_, bytes,
              Now() - started_);
    started_ = 0;
    method_.clear();
    target_.clear();
    body_ = {};
    if (ec || !keepAlive) return Close();
    Read();
  }

  Socket socket_;
  Loop& loop_;
  beast::flat_buffer buffer_{8192};
  std::optional<http::request_parser<http::empty_body>> parser_;
  std::string head_text_;
  Body body_;
  std::string remote_;
  std::string method_;
  std::string target_;
  Clock::time_point deadline_{};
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

void Bind(int core) {
  if (!BindThisThread(core))
    std::fprintf(stderr, "wavebound-server: an event loop cannot be bound to core %d\n", core);
}

// The one listening socket, on the first loop's thread. Each connection goes to the
// loop with the fewest open connections (the next in turn on a tie) and stays there.
// Sockets of their own per loop would leave the spreading to the kernel, which picks
// by a hash of the client's address: uneven shares, and the fullest loop sets the
// slowest answers.
struct Listener {
  explicit Listener(Loop& first)
      : acceptor(first.context.get_executor()), pause(first.context.get_executor()) {}

  Loop& Quietest() {
    Loop* best = nullptr;
    for (std::size_t i = 0; i < loops.size(); ++i) {
      Loop& loop = *loops[(turn + i) % loops.size()];
      if (!best || loop.open.load() < best->open.load()) best = &loop;
    }
    turn = (turn + 1) % loops.size();
    return *best;
  }

  Acceptor acceptor;
  // Holds accepting back for a moment after a failed accept.
  Timer pause;
  std::vector<Loop*> loops;
  std::size_t turn = 0;
};

void Start(Loop& loop, Socket socket) {
  auto session = std::make_shared<Session>(std::move(socket), loop);
  loop.sessions.push_back(session);
  session->Read();
}

// Counts an accepted connection in and passes it to its loop, or closes it when the
// server has as many as it may keep.
void HandOver(Loop& loop, Socket socket) {
  beast::error_code ec;
  if (loop.shared.connections.load() >= loop.shared.settings.maxConnections) {
    socket.close(ec);
    return;
  }
  socket.set_option(tcp::no_delay(true), ec);
  ++loop.open;
  ++loop.shared.connections;
  net::post(loop.context,
            [&loop, socket = std::move(socket)]() mutable { Start(loop, std::move(socket)); });
}

void Accept(Listener& listener) {
  Loop& loop = listener.Quietest();
  listener.acceptor.async_accept(
      loop.context.get_executor(), [&listener, &loop](beast::error_code ec, Socket socket) {
        if (ec) {
          if (ec == net::error::operation_aborted || !listener.acceptor.is_open()) return;
          // A failed accept (out of file descriptors, say) leaves the connection waiting
          // in the backlog, so accepting again at once would fail again at once and spin
          // the loop's core; a pause gives ended connections time to free their places.
          listener.pause.expires_after(kAcceptPause);
          listener.pause.async_wait([&listener](beast::error_code waited) {
            if (!waited) Accept(listener);
          });
          return;
        }
        HandOver(loop, std::move(socket));
        // The rest of a burst is taken at once (the socket does not block), not one
        // connection per turn of the first loop's work, which would hold the last ones'
        // first requests back.
        for (;;) {
          Loop& next = listener.Quietest();
          Socket more = listener.acceptor.accept(next.context.get_executor(), ec);
          if (ec) break;
          HandOver(next, std::move(more));
        }
        Accept(listener);
      });
}

// Closes the connections past their deadline and forgets the ended ones; again every
// kSweep.
void Sweep(Loop& loop) {
  loop.sweep.expires_after(kSweep);
  loop.sweep.async_wait([&loop](beast::error_code ec) {
    if (ec) return;
    const Clock::time_point now = Clock::now();
    std::erase_if(loop.sessions, [now](const std::weak_ptr<Session>& weak) {
      const std::shared_ptr<Session> session = weak.lock();
      if (!session) return true;
      if (session->Expired(now)) session->Close();
      return false;
    });
    Sweep(loop);
  });
}

}  // namespace

struct HttpServer::Impl {
  Shared shared;
  std::vector<std::unique_ptr<Loop>> loops;
  std::unique_ptr<Listener> listener;
  int port = 0;
};

HttpServer::HttpServer(HttpSettings settings, std::shared_ptr<const Router> router,
                       std::shared_ptr<AccessLogSink> log)
    : impl_(new Impl{{std::move(settings), std::move(router), std::move(log)}, {}, {}, 0}) {}

HttpServer::~HttpServer() = default;

bool HttpServer::Listen(std::string& error) {
  beast::error_code ec;
  const auto address = net::ip::make_address(impl_->shared.settings.host, ec);
  if (ec) {
    error = "bad listening address " + impl_->shared.settings.host;
    return false;
  }
  for (int i = 0; i < std::max(1, impl_->shared.settings.threads); ++i)
    impl_->loops.push_back(std::make_unique<Loop>(impl_->shared));
  impl_->listener = std::make_unique<Listener>(*impl_->loops.front());
  for (auto& loop : impl_->loops) impl_->listener->loops.push_back(loop.get());
  Acceptor& acceptor = impl_->listener->acceptor;
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(impl_->shared.settings.port));
  acceptor.open(endpoint.protocol(), ec);
  if (!ec) acceptor.set_option(net::socket_base::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(net::socket_base::max_listen_connections, ec);
  if (!ec) acceptor.non_blocking(true, ec);
  if (ec) {
    error = "cannot listen on " + impl_->shared.settings.host + ":" +
            std::to_string(impl_->shared.settings.port) + ": " + ec.message();
    return false;
  }
  impl_->port = acceptor.local_endpoint().port();
  return true;
}

int HttpServer::port() const {
  return impl_->port;
}

void HttpServer::Run() {
  Accept(*impl_->listener);
  for (auto& loop : impl_->loops) Sweep(*loop);
  Loop& first = *impl_->loops.front();
  net::signal_set signals(first.context, SIGTERM, SIGINT);
  net::steady_timer grace(first.context);
  signals.async_wait([this, &grace](beast::error_code ec, int) {
    if (ec) return;
    impl_->shared.stopping = true;
    beast::error_code ignored;
    impl_->listener->acceptor.close(ignored);
    // Requests in flight get the grace period to finish; idle connections end with it.
    grace.expires_after(kGrace);
    grace.async_wait([this](beast::error_code) {
      for (auto& loop : impl_->loops) loop->context.stop();
    });
  });
  const std::vector<int> cores = LoopCores(AllowedCores(), static_cast<int>(impl_->loops.size()),
                                           impl_->shared.settings.pinning);
  // Each loop writes the last of its log lines once it has stopped.
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < impl_->loops.size(); ++i)
    threads.emplace_back([&loop = *impl_->loops[i], core = cores.empty() ? -1 : cores[i]] {
      if (core >= 0) Bind(core);
      RunLoop(loop.context);
      loop.log.Flush();
    });
  // The first loop's thread is bound last, so the others start with the whole set.
  if (!cores.empty()) {
    Bind(cores.front());
    std::string list;
    for (const int core : cores) list += (list.empty() ? "" : ", ") + std::to_string(core);
    std::fprintf(stderr, "wavebound-server: the event loops are bound to cores %s, one each\n",
                 list.c_str());
  }
  RunLoop(first.context);
  first.log.Flush();
  for (std::thread& thread : threads) thread.join();
}

}  // namespace server

/*
 * Runs HttpGet against a real socket on the loopback interface whose server thread sends back
 * bytes chosen by the test. A test builds a RawAnswerServer, passes its origin to HttpGet, then
 * checks the returned status, body and error and, through Request(), what the client sent. The
 * server accepts a single connection, so each answer needs a server of its own. The request is
 * recorded on the server's thread and read on the test's, which is why it sits behind a mutex.
 */
#include "platform/web/http_get.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <thread>

#include "support/loopback_socket.h"

namespace platform {
namespace {

// A loopback server that answers its first connection with fixed bytes: it reads the
// request's head, writes `answer`, then closes at once or waits for the client to.
class RawAnswerServer {
 public:
  RawAnswerServer(std::string answer, bool closeAfter)
      : answer_(std::move(answer)), closeAfter_(closeAfter) {
    // Fills port_ with the port the socket got, which Origin() then puts in the URL.
    listener_ = testing_support::BoundLoopbackSocket(port_);
    listen(listener_, 4);
    // Started in the body rather than the initialiser list: by now every member exists, including
    // the mutex and request declared after the thread, and the socket listens, so a client can
    // connect even before accept() is reached.
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawAnswerServer() {
    // Wakes a thread still blocked in accept(), as when no client ever came; accept() then fails
    // and Serve() returns. The descriptor is closed only after the join, so its number cannot be
    // reused while the thread may still use it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  // Has no trailing slash, so callers append the path themselves or leave it out to test a URL
  // without one.
  std::string Origin(const char* host = "127.0.0.1") const {
    return "http://" + std::string(host) + ":" + std::to_string(port_);
  }
  std::string Request() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock; it is empty until the server has finished reading a
    // request.
    return request_;
  }

 private:
  void Serve() {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    std::string request;
    char buffer[4096];
    // The head may arrive in several pieces, so reading goes on until the blank line that ends it.
    // A client that closes early leaves whatever had come so far.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    {
      // Stored before the answer goes out, so a test that calls Request() once HttpGet has its
      // answer finds the request there.
      std::lock_guard lock(mutex_);
      request_ = request;
    }
    // With MSG_NOSIGNAL, a client that has already hung up makes send() fail instead of raising
    // SIGPIPE, which would end the whole test program.
    send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
    if (!closeAfter_) {
      // Discards input until the client closes. Meanwhile the client sees no end of stream, so it
      // has to find the end of the answer in the bytes themselves.
      while (recv(client, buffer, sizeof buffer, 0) > 0) {
      }
    }
    close(client);
  }

  std::string answer_;
  bool closeAfter_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::string request_;
};

constexpr WebTimeouts kLimits{2, 2};
// Small enough that 17 bytes, one too many, already test the limit.
constexpr std::size_t kMaxBytes = 16;

TEST(HttpGetTest, EveryWayAnAnswerCanEndGivesItsBodyOrAClearError) {
  const std::string tooLarge = "The answer is larger than 16 bytes";
  const std::string cutOff = "The connection closed before the whole answer came";
  const struct {
    const char* name;
    std::string answer;
    // False also for the two answers refused early. In "chunks too large" the sizes 9 and 9 make
    // 18, over the limit of 16, and none of the second chunk's data is sent, so its size line
    // alone must bring the error.
    bool closeAfter;
    int status;
    // For "chunks" the pieces of 4 and 5 bytes join to "Wavebound"; the ";x=1" extension and the
    // trailer leave no trace. A 204 has no body, whatever length it announces.
    std::string body;
    // Empty on success. Every row with an error expects status 0 and no body, even where a valid
    // status line or part of the body had arrived.
    std::string error;
  } cases[] = {
      // Answers that end by their length must not wait for the server to close.
      {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, 200, "hello", ""},
      {"chunks",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nWave\r\n5;x=1\r\nbound\r\n"
       "0\r\nTrailer: t\r\n\r\n",
       false, 200, "Wavebound", ""},
      {"no body", "HTTP/1.1 204 No Content\r\nContent-Length: 9\r\n\r\n", false, 204, "", ""},
      {"to the close", "HTTP/1.0 200 OK\r\n\r\nuntil closed", true, 200, "until closed", ""},
      {"interim first",
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", false, 200,
       "ok", ""},
      {"bare line ends", "HTTP/1.1 200 OK\ncontent-length:  3 \n\nabc", false, 200, "abc", ""},
      {"error status", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope", false, 404,
       "nope", ""},
      {"announced too large", "HTTP/1.1 200 OK\r\nContent-Length: 17\r\n\r\n", false, 0, "",
       tooLarge},
      {"chunks too large",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\n123456789\r\n9\r\n", false, 0, "",
       tooLarge},
      {"closed too large", "HTTP/1.1 200 OK\r\n\r\n" + std::string(17, 'x'), true, 0, "", tooLarge},
      {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcd", true, 0, "", cutOff},
      {"chunks cut off", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nab", true, 0,
       "", cutOff},
      {"bad chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", true, 0, "",
       "The answer's chunks are malformed"},
      {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc", true,
       0, "", "The answer gives two lengths"},
      {"not http", "SSH-2.0-server\r\n", true, 0, "", "The server's answer is not HTTP"},
      {"no status", "HTTP/1.1 099 Low\r\n\r\n", true, 0, "", "The server's answer is not HTTP"},
      {"nothing", "", true, 0, "", "The server closed the connection without an answer"},
  };
  for (const auto& c : cases) {
    RawAnswerServer server(c.answer, c.closeAfter);
    const HttpAnswer answer = HttpGet(server.Origin() + "/lb/x?y=1", kLimits, kMaxBytes, {});
    EXPECT_EQ(answer.status, c.status) << c.name;
    EXPECT_EQ(answer.body, c.body) << c.name;
    EXPECT_EQ(answer.error, c.error) << c.name;
    // The request line is checked for failing answers too, which shows that the error came from
    // the answer and not from a request that was never sent. The query must arrive unchanged.
    EXPECT_EQ(server.Request().substr(0, server.Request().find("\r\n")), "GET /lb/x?y=1 HTTP/1.1")
        << c.name;
  }
}

TEST(HttpGetTest, TheRequestNamesItsHostAndAsksForTheConnectionToClose) {
  RawAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false);
  // A name the resolver knows, and no path: the target is the root.
  const HttpAnswer answer = HttpGet(server.Origin("localhost"), kLimits, kMaxBytes, {});
  EXPECT_EQ(answer.error, "");
  EXPECT_EQ(answer.status, 200);
  const std::string request = server.Request();
  EXPECT_TRUE(request.starts_with("GET / HTTP/1.1\r\n")) << request;
  EXPECT_NE(request.find("\r\nHost: " + server.Origin("localhost").substr(7) + "\r\n"),
            std::string::npos)
      << request;
  EXPECT_NE(request.find("\r\nConnection: close\r\n"), std::string::npos) << request;
}

TEST(HttpGetTest, ProgressFollowsTheAnnouncedLength) {
  RawAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nabcd", false);
  std::uint64_t received = 0;
  std::uint64_t total = 0;
  // Each call overwrites the last, so only the final report is checked: 4 bytes of 4. The
  // variables are read without a lock as soon as HttpGet returns.
  HttpGet(server.Origin() + "/", kLimits, kMaxBytes, [&](std::uint64_t got, std::uint64_t of) {
    received = got;
    total = of;
  });
  EXPECT_EQ(received, 4u);
  EXPECT_EQ(total, 4u);
}

TEST(HttpGetTest, AUrlThatCouldChangeTheRequestOrHasNoHostIsNotSent) {
  // The last three URLs point at this server, so one that was sent after all would show up in its
  // recorded request.
  RawAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false);
  const std::string origin = server.Origin();
  const std::string urls[] = {"https://127.0.0.1/",
                              "http://",
                              "http:///x",
                              "http://127.0.0.1:0/",
                              "http://127.0.0.1:65536/",
                              "http://127.0.0.1:8a/",
                              "http://[::1/",
                              "http://user@127.0.0.1/",
                              origin + "/a b",
                              origin + "/a\r\nX-Evil: 1",
                              origin + "/\x7f"};
  for (const std::string& url : urls) {
    const HttpAnswer answer = HttpGet(url, kLimits, kMaxBytes, {});
    EXPECT_EQ(answer.error, "Unsupported URL") << url;
  }
  EXPECT_EQ(server.Request(), "");
}

TEST(HttpGetTest, ARefusedConnectionSaysWhere) {
  // A port held by a socket that does not listen: connecting to it is refused.
  int port = 0;
  // Keeping the socket bound until the end stops another program from taking the port and
  // accepting the connection.
  const int held = testing_support::BoundLoopbackSocket(port);
  ASSERT_GE(held, 0);
  const std::string authority = "127.0.0.1:" + std::to_string(port);
  const HttpAnswer answer = HttpGet("http://" + authority + "/", kLimits, kMaxBytes, {});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.error, "Could not connect to " + authority + ": Connection refused");
  close(held);
}

}  // namespace
}  // namespace platform

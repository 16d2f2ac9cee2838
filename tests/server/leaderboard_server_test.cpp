/*
 * Drives real server processes through HTTP requests and raw sockets, and checks answers,
 * connection limits, thread placement, shutdown and command-line options. The parameterised
 * fixture runs its tests once on SQLite and once on a Redis of its own; the other tests start the
 * servers they need with extra options. Each server reports its address and its two codes through
 * a settings file, and requests are built from those values. Waits are bounded loops, so a server
 * that hangs fails a test instead of blocking it.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/loop_cores.h"
#include "server_processes.h"

namespace server_test {
namespace {

// In a target, "W" stands for the write code and "R" for the read code as a whole
// segment right after the base path.
struct Step {
  std::string target;
  int status;
  std::string body;  // checked when not empty; "*" any body
};

// The steps share one board and must run in this order, since later answers rest on earlier
// uploads. Ann sends 5, 3 and 7 and keeps 7, but Bob reached 7 before her, so she ranks second;
// a/b comes after Bob, Ann, Dee Dee and Cyd, hence "5|1". Name length goes by characters, not
// bytes: 33 letters x are refused, while a longer run of bytes made of two-byte letters is
// accepted. Eve's score of 2147483647 is the largest a signed 32-bit number holds, and one more is
// refused.
const std::vector<Step>& Table() {
  static const std::vector<Step> steps = {
      {"/lb/R/pipe/0/10", 200, ""},
      {"/lb/W/add/Ann/5", 200, "ok\n"},
      {"/lb/W/add/Ann/3", 200, "ok\n"},
      {"/lb/W/add/Bob/7", 200, "ok\n"},
      {"/lb/W/add/Ann/7", 200, "ok\n"},
      {"/lb/W/add/Cyd/2", 200, "ok\n"},
      {"/lb/W/add/Dee%20Dee/7", 200, "ok\n"},
      {"/lb/W/add/a%2Fb/1", 200, "ok\n"},
      {"/lb/W/add/Zo%C3%AB/1", 200, "ok\n"},
      // Best kept, equal scores in the order they were reached.
      {"/lb/R/pipe/0/3", 200, "Bob|7|T\nAnn|7|T\nDee Dee|7|T\n"},
      {"/lb/R/pipe/3/3", 200, "Cyd|2|T\na/b|1|T\nZoë|1|T\n"},
      {"/lb/R/pipe/9/10", 200, ""},
      {"/lb/R/rank/Ann", 200, "2|7\n"},
      {"/lb/R/rank/a%2Fb", 200, "5|1\n"},
      {"/lb/R/rank/Nobody", 404, "*"},
      // Names and scores that would break the board, or are not numbers of range.
      {"/lb/W/add/a%7Cb/1", 400, "*"},
      {"/lb/W/add/a%0Ab/1", 400, "*"},
      {"/lb/W/add/a%0Db/1", 400, "*"},
      {"/lb/W/add/a%09b/1", 400, "*"},
      {"/lb/W/add/a%C2%85b/1", 400, "*"},
      {"/lb/W/add//1", 400, "*"},
      {"/lb/W/add/" + std::string(33, 'x') + "/1", 400, "*"},
      {"/lb/W/add/%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9"
       "%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9"
       "%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9/1",
       200, "ok\n"},
      {"/lb/W/add/%FF%FE/1", 400, "*"},
      {"/lb/W/add/%C0%AF/1", 400, "*"},
      {"/lb/W/add/bad%2/1", 400, "*"},
      {"/lb/W/add/Eve/-1", 400, "*"},
      {"/lb/W/add/Eve/2147483648", 400, "*"},
      {"/lb/W/add/Eve/1e3", 400, "*"},
      {"/lb/W/add/Eve/+3", 400, "*"},
      {"/lb/W/add/Eve/", 400, "*"},
      {"/lb/W/add/Eve/3/4", 400, "*"},
      {"/lb/W/add/Eve/2147483647", 200, "ok\n"},
      {"/lb/R/pipe/0/1", 200, "Eve|2147483647|T\n"},
      {"/lb/R/pipe/x/1", 400, "*"},
      // Wrong codes: the other code, none, a near miss.
      {"/lb/R/add/Mal/99", 403, "forbidden\n"},
      {"/lb/W/pipe/0/10", 403, "forbidden\n"},
      {"/lb//add/Mal/99", 403, "forbidden\n"},
      {"/lb/Wx/add/Mal/99", 403, "forbidden\n"},
      {"/lb/R/rank/Mal", 404, "*"},
      {"/lb/R/unknown", 404, "*"},
      {"/elsewhere", 404, "*"},
      {"/lb/R/pipe/0/10?" + std::string(1100, 'a'), 414, "*"},
  };
  return steps;
}

// "/lb/" is four characters long, so the placeholder letter sits at index 4 and only that letter
// is replaced. "/lb/Wx/add/Mal/99" therefore becomes the real write code with an x behind it, the
// near miss of the table. Targets without a placeholder, such as "/lb//add/Mal/99", pass through
// unchanged.
std::string Fill(std::string target, const TestServer& server) {
  if (target.starts_with("/lb/W/") || target.starts_with("/lb/Wx/"))
    target.replace(4, 1, server.writeCode);
  else if (target.starts_with("/lb/R/"))
    target.replace(4, 1, server.readCode);
  return target;
}

// Time fields vary; each one in an answer is checked to be a number and shown as "T".
std::string MaskTimes(const std::string& body) {
  std::string out;
  std::size_t at = 0;
  while (at < body.size()) {
    // Without a further newline, end is npos and the line runs to the end of the body.
    const std::size_t end = body.find('\n', at);
    std::string line = body.substr(at, end - at);
    const std::size_t last = line.rfind('|');
    // Two bars mark a board line, name|score|time: "Bob|7|1234" becomes "Bob|7|T". A rank answer
    // such as "2|7" has one bar and stays as it is, and a time holding anything but digits is left
    // visible, so the comparison with the expected text fails.
    if (std::count(line.begin(), line.end(), '|') == 2 &&
        line.find_first_not_of("0123456789", last + 1) == std::string::npos)
      line = line.substr(0, last + 1) + "T";
    out += line + "\n";
    at = end == std::string::npos ? body.size() : end + 1;
  }
  return out;
}

// A plain TCP connection, for requests an HTTP client library would not send.
class RawConnection {
 public:
  // The host must be a numeric IPv4 address, as inet_pton looks up no names. When connecting
  // fails, fd_ becomes -1: Send then returns false and the destructor has nothing to close.
  RawConnection(const std::string& host, int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    // 100000 microseconds, a tenth of a second; Receive relies on this limit to return when the
    // server stays silent.
    const timeval wait{0, 100000};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    if (connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~RawConnection() {
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor a second time.
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // True only when the socket took all the bytes in one call. MSG_NOSIGNAL turns a write to a
  // closed connection into a plain error; without it SIGPIPE would end the whole test program.
  bool Send(std::string_view bytes) const {
    return fd_ >= 0 && send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                           static_cast<ssize_t>(bytes.size());
  }
  // Adds what arrives within a tenth of a second; false once the server has closed.
  bool Receive(std::string& into) const {
    char chunk[4096];
    const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
    if (got > 0) into.append(chunk, static_cast<std::size_t>(got));
    // Zero bytes mean an orderly close, and errors such as a reset count as closed too. Only the
    // time limit running out, EAGAIN or EWOULDBLOCK, means that the connection is still open with
    // nothing to read.
    return got > 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
  }
  // Reads until the server closes (true), or gives up after a hundred rounds.
  bool ReceiveUntilClosed(std::string& into) const {
    // Each round waits at most a tenth of a second, so this takes about ten seconds at worst.
    for (int round = 0; round < 100; ++round)
      if (!Receive(into)) return true;
    return false;
  }

 private:
  int fd_;
};

TEST(LeaderboardServerHttpTest, AnswersHeadsForEachKindOfRequest) {
  // Idle keep-alive connections end after a second, so every exchange ends.
  TestServer server("sqlite", "", std::nullopt, {"--request-timeout", "1"});
  ASSERT_FALSE(server.baseUrl.empty()) << server.Output();
  httplib::Client client(server.host, server.port);
  ASSERT_EQ(client.Get("/lb/" + server.writeCode + "/add/Ann/7")->status, 200);
  const std::string rank = "/lb/" + server.readCode + "/rank/Ann";
  // The parts in answerHolds may stand anywhere in the received bytes, but answerEnds must be
  // their very end. Anything sent after the expected body, or a body after a HEAD answer,
  // therefore fails the test.
  struct Exchange {
    std::string request;
    std::vector<std::string> answerHolds;
    std::string answerEnds;
  };
  // Ann is alone on the board with 7, so the rank body is "1|7" and a newline: the four bytes that
  // Content-Length announces.
  const std::vector<Exchange> exchanges = {
      {"GET " + rank + " HTTP/1.0\r\n\r\n",
       {"HTTP/1.0 200 OK\r\n", "Content-Length: 4\r\n"},
       "\r\n\r\n1|7\n"},
      {"GET " + rank + " HTTP/1.0\r\nConnection: keep-alive\r\n\r\n",
       {"HTTP/1.0 200 OK\r\n", "Connection: keep-alive\r\n"},
       "1|7\n"},
      {"GET " + rank + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
       {"HTTP/1.1 200 OK\r\n", "Connection: close\r\n", "Cache-Control: no-store\r\n",
        "Content-Type: text/plain; charset=utf-8\r\n"},
       "1|7\n"},
      // HEAD: the length of the answer GET would give, and no body.
      {"HEAD " + rank + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
       {"HTTP/1.1 200 OK\r\n", "Content-Length: 4\r\n"},
       "\r\n\r\n"},
      {"POST " + rank + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
       {"HTTP/1.1 405 Method Not Allowed\r\n"},
       "only GET is served\n"},
      {"GET " + rank + " HTTP/1.1\r\nHost: a\r\nX-Big: " + std::string(9000, 'a') + "\r\n\r\n",
       {"HTTP/1.1 431 Request Header Fields Too Large\r\n"},
       "request too large\n"},
      // Two requests in one send get two answers, in order.
      {"GET " + rank + " HTTP/1.1\r\nHost: a\r\n\r\nGET /lb/" + server.readCode +
           "/rank/Nobody HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
       {"HTTP/1.1 200 OK\r\n", "\r\n\r\n1|7\nHTTP/1.1 404 Not Found\r\n"},
       "not found\n"},
  };
  for (const Exchange& exchange : exchanges) {
    RawConnection connection(server.host, server.port);
    ASSERT_TRUE(connection.Send(exchange.request)) << exchange.request.substr(0, 60);
    std::string answer;
    // The HTTP/1.0 request with keep-alive does not ask for a close, so there it is the idle limit
    // of one second that ends the connection and lets this return true.
    EXPECT_TRUE(connection.ReceiveUntilClosed(answer)) << exchange.request.substr(0, 60);
    for (const std::string& part : exchange.answerHolds)
      EXPECT_NE(answer.find(part), std::string::npos) << exchange.request.substr(0, 60) << answer;
    EXPECT_TRUE(answer.ends_with(exchange.answerEnds)) << exchange.request.substr(0, 60) << answer;
  }
}

TEST(LeaderboardServerHttpTest, AClientSendingAByteAtATimeIsDropped) {
  TestServer server("sqlite", "", std::nullopt, {"--request-timeout", "0.5"});
  ASSERT_FALSE(server.baseUrl.empty()) << server.Output();
  RawConnection slow(server.host, server.port);
  ASSERT_TRUE(slow.Send("GET /lb/"));
  std::string answer;
  bool closed = false;
  // Each round sends one byte and then waits up to a tenth of a second, well under the half-second
  // limit. A server that restarted its clock at each byte would keep the connection for all
  // hundred rounds; it has to time the request as a whole. A failed send and a close seen while
  // reading both count as dropped.
  for (int round = 0; round < 100 && !closed; ++round)
    closed = !slow.Send("a") || !slow.Receive(answer);
  EXPECT_TRUE(closed);
  EXPECT_EQ(answer, "");
  // The server goes on answering others.
  httplib::Client client(server.host, server.port);
  const auto board = client.Get("/lb/" + server.readCode + "/pipe/0/10");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->status, 200);
}

// A keep-alive request for a name with no entry.
std::string NobodyRequest(const TestServer& server) {
  // HTTP/1.1 keeps a connection open unless told otherwise, so the request carries no Connection
  // header. The expected 404 needs no upload beforehand.
  return "GET /lb/" + server.readCode + "/rank/Nobody HTTP/1.1\r\nHost: a\r\n\r\n";
}

// True when the connection answers NobodyRequest and stays open.
bool AnswersOnce(const TestServer& server, const RawConnection& connection) {
  std::string answer;
  if (!connection.Send(NobodyRequest(server))) return false;
  // The answer may come in pieces, so reading goes on until its last words are there, for about
  // two seconds at most. A close before that point gives false.
  for (int round = 0; round < 20 && !answer.ends_with("not found\n"); ++round)
    if (!connection.Receive(answer)) return false;
  return answer.ends_with("not found\n");
}

TEST(LeaderboardServerHttpTest, EveryConnectionOfABurstIsAnswered) {
  TestServer server("sqlite", "", std::nullopt, {"--threads", "3"});
  ASSERT_FALSE(server.baseUrl.empty()) << server.Output();
  std::vector<std::unique_ptr<RawConnection>> burst;
  // All 64 connections are opened before the first one is used and stay open while each is asked
  // in turn, so the server has to hold them together.
  for (int i = 0; i < 64; ++i)
    burst.push_back(std::make_unique<RawConnection>(server.host, server.port));
  for (std::size_t i = 0; i < burst.size(); ++i)
    EXPECT_TRUE(AnswersOnce(server, *burst[i])) << "connection " << i;
}

TEST(LeaderboardServerHttpTest, ConnectionsOverTheCapAreClosedAndEndedOnesFreeTheirPlace) {
  TestServer server("sqlite", "", std::nullopt, {"--max-connections", "2"});
  ASSERT_FALSE(server.baseUrl.empty()) << server.Output();
  auto first = std::make_unique<RawConnection>(server.host, server.port);
  const RawConnection second(server.host, server.port);
  // Both connections are answered before the third is opened, which makes sure that they already
  // hold the two places.
  ASSERT_TRUE(AnswersOnce(server, *first));
  ASSERT_TRUE(AnswersOnce(server, second));
  {
    const RawConnection third(server.host, server.port);
    std::string answer;
    // The result is ignored because the server may have closed the connection before the request
    // leaves; what counts is that it ends without a single byte of answer.
    third.Send(NobodyRequest(server));
    EXPECT_TRUE(third.ReceiveUntilClosed(answer));
    EXPECT_EQ(answer, "");
  }
  // Each ended connection gives its place back, however often, on any thread.
  first.reset();
  for (int turn = 0; turn < 10; ++turn) {
    bool answered = false;
    // The server learns of a closed connection a moment later, so a new one may be turned away at
    // first. While second stays open only one place is free, and every turn must get it back from
    // the turn before; a place lost once would make all later turns fail.
    for (int attempt = 0; attempt < 100 && !answered; ++attempt) {
      // The temporary connection is closed at the end of this statement, before the next attempt.
      answered = AnswersOnce(server, RawConnection(server.host, server.port));
      if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(answered) << "turn " << turn;
  }
  // The connection that stayed open throughout must not have suffered from the others coming and
  // going.
  EXPECT_TRUE(AnswersOnce(server, second));
}

// The cores a thread may run on, as the kernel lists them ("3", "0-9").
std::string AllowedList(const std::filesystem::path& status) {
  // A status file that cannot be opened, as when the thread has just ended, gives an empty string.
  std::ifstream in(status);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("Cpus_allowed_list:"))
      return line.substr(line.find_first_not_of(" \t", line.find(':') + 1));
  return "";
}

// The same for every thread of a process.
std::multiset<std::string> ThreadCores(pid_t pid) {
  // A multiset, because several threads may have the same list and their order does not matter.
  // With the error code, a process that is gone gives an empty set instead of an exception.
  std::multiset<std::string> lists;
  std::error_code ec;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec))
    lists.insert(AllowedList(task.path() / "status"));
  return lists;
}

TEST(LeaderboardServerHttpTest, BoundLoopsRunOnACoreEachAndStillAnswer) {
  const std::vector<int> allowed = server::AllowedCores();
  // With exactly two cores for the two loops "auto" would bind them as well, and the cases below
  // could not tell it from "always".
  if (allowed.size() < 3) GTEST_SKIP() << "needs three cores";
  // A child process inherits the cores of its parent, so the server's unbound threads must show
  // the list of this process.
  const std::string all = AllowedList("/proc/self/status");
  // Two loops on more than two cores: only "always" binds them, to the first two.
  for (const std::string pinning : {"always", "never", "auto"}) {
    TestServer server("sqlite", "", std::nullopt, {"--pin-threads", pinning});
    ASSERT_FALSE(server.baseUrl.empty()) << server.Output();
    const RawConnection one(server.host, server.port);
    const RawConnection two(server.host, server.port);
    EXPECT_TRUE(AnswersOnce(server, one)) << pinning;
    EXPECT_TRUE(AnswersOnce(server, two)) << pinning;
    // The store's writer and the access log's writer keep every core.
    std::multiset<std::string> expected = {all, all};
    if (pinning == "always")
      expected.insert({std::to_string(allowed[0]), std::to_string(allowed[1])});
    else
      expected.insert({all, all});
    // The loops bind themselves as they start.
    std::multiset<std::string> cores;
    // Reads the lists again every ten milliseconds, for about two seconds, until they match.
    for (int attempt = 0; attempt < 200 && cores != expected; ++attempt) {
      if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      cores = ThreadCores(server.process().pid());
    }
    EXPECT_EQ(cores, expected) << pinning;
  }
}

class LeaderboardServerTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "redis") {
      redis = std::make_unique<TestRedis>();
      ASSERT_TRUE(redis->ready()) << "redis-server did not start";
    }
    server = Start();
    ASSERT_FALSE(server->baseUrl.empty()) << server->Output();
  }
  // A given folder lets a new server take over the data of an earlier one; without it the server
  // uses a folder of its own.
  std::unique_ptr<TestServer> Start(std::optional<std::filesystem::path> dataDir = {}) {
    return std::make_unique<TestServer>(GetParam(), redis ? redis->socket() : "", dataDir);
  }
  static httplib::Result Get(const TestServer& server, const std::string& target) {
    httplib::Client client(server.host, server.port);
    client.set_url_encode(false);
    return client.Get(target);
  }

  // Declared before server so that it is destroyed after it: the server never outlives the Redis
  // it talks to.
  std::unique_ptr<TestRedis> redis;
  std::unique_ptr<TestServer> server;
};

TEST_P(LeaderboardServerTest, TheTableOfRequestsGetsItsAnswers) {
  for (const Step& step : Table()) {
    const httplib::Result result = Get(*server, Fill(step.target, *server));
    ASSERT_TRUE(result) << step.target;
    EXPECT_EQ(result->status, step.status) << step.target;
    if (step.body != "*") {
      EXPECT_EQ(MaskTimes(result->body), step.body) << step.target;
    }
  }
  // The codes never show in the access log; the first segment after the base is "…".
  // The log gathers lines in memory: they are all written by the time SIGTERM has
  // stopped the server.
  server->process().Signal(SIGTERM);
  ASSERT_EQ(server->process().Wait(20), 0);
  const std::string output = server->Output();
  // Log entries are counted by their opening characters. There must be one for each step, so
  // refused requests are logged too, even the one answered with 414.
  std::size_t lines = 0;
  for (std::size_t at = output.find("{\"time\":"); at != std::string::npos;
       at = output.find("{\"time\":", at + 1))
    ++lines;
  EXPECT_EQ(lines, Table().size());
  EXPECT_EQ(output.find(server->writeCode), std::string::npos);
  EXPECT_NE(output.find("\"target\":\"/lb/…/add/Ann/5\""), std::string::npos);
}

TEST_P(LeaderboardServerTest, ConcurrentUploadsLeaveExactlyEachNamesBest) {
  constexpr int kThreads = 8;
  constexpr int kNames = 20;
  std::atomic<int> failures = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      httplib::Client client(server->host, server->port);
      client.set_keep_alive(true);
      for (int round = 0; round < 25; ++round)
        for (int n = 0; n < kNames; ++n) {
          // Scores go round below 100, so lower ones often follow higher ones and a store that
          // kept the latest would fail. For p0, thread 6 sends 21 + 78 = 99 in round 3 and 28 + 78
          // = 106, that is 6, in round 4; 99 has to remain. Each name gets 200 uploads from eight
          // threads.
          const int score = (round * 7 + t * 13 + n) % 100;
          auto result = client.Get("/lb/" + server->writeCode + "/add/p" + std::to_string(n) + "/" +
                                   std::to_string(score));
          if (!result || result->status != 200) ++failures;
        }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  // The same formula, worked through without the server, gives the expected board.
  std::map<std::string, int> best;
  for (int t = 0; t < kThreads; ++t)
    for (int round = 0; round < 25; ++round)
      for (int n = 0; n < kNames; ++n) {
        int& b = best["p" + std::to_string(n)];
        b = std::max(b, (round * 7 + t * 13 + n) % 100);
      }
  const auto board = Get(*server, "/lb/" + server->readCode + "/pipe/0/100");
  ASSERT_TRUE(board);
  std::map<std::string, int> seen;
  std::istringstream lines(board->body);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t bar = line.find('|');
    // The rest of the line is score|time, and stoi stops at the bar between them.
    seen[line.substr(0, bar)] = std::stoi(line.substr(bar + 1));
  }
  EXPECT_EQ(seen, best);
}

TEST_P(LeaderboardServerTest, SigtermDuringUploadsLosesNoAcknowledgedUpload) {
  std::atomic<bool> stop = false;
  std::vector<std::vector<std::string>> acknowledged(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      httplib::Client client(server->host, server->port);
      client.set_keep_alive(true);
      for (int i = 0; !stop && i < 100000; ++i) {
        const std::string name = "t" + std::to_string(t) + "n" + std::to_string(i);
        auto result = client.Get("/lb/" + server->writeCode + "/add/" + name + "/1");
        // Only names whose 200 arrived are noted. An upload cut off by the shutdown may be stored
        // or not; the test claims nothing about it.
        if (result && result->status == 200) acknowledged[t].push_back(name);
      }
    });
  while (acknowledged[0].size() < 50) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  server->process().Signal(SIGTERM);
  EXPECT_EQ(server->process().Wait(20), 0);
  // Set only after the process has ended, so that uploads keep coming during the whole shutdown.
  stop = true;
  for (std::thread& thread : threads) thread.join();

  // The same data, served again, holds every upload that was answered with 200.
  const std::filesystem::path data = server->settingsFile().parent_path() / "data";
  auto again = Start(data);
  ASSERT_FALSE(again->baseUrl.empty());
  // About twenty names per thread are looked up: of 500 names every 25th, of ten names each one.
  // The step is at least 1, since 500 / 20 works but 10 / 20 is zero and the loop would never move
  // on.
  for (const auto& names : acknowledged)
    for (std::size_t i = 0; i < names.size(); i += std::max<std::size_t>(1, names.size() / 20)) {
      const auto rank = Get(*again, "/lb/" + again->readCode + "/rank/" + names[i]);
      ASSERT_TRUE(rank);
      EXPECT_EQ(rank->status, 200) << names[i];
    }
  // The sampling may skip the last name, which was acknowledged closest to the shutdown and is the
  // likeliest to be lost.
  const auto last = Get(*again, "/lb/" + again->readCode + "/rank/" + acknowledged[0].back());
  ASSERT_TRUE(last);
  EXPECT_EQ(last->status, 200);
}

INSTANTIATE_TEST_SUITE_P(Stores, LeaderboardServerTest, testing::Values("sqlite", "redis"),
                         [](const auto& info) { return info.param; });

TEST(LeaderboardServerRedisTest, TwoInstancesOnOneRedisAnswerTheSameBoard) {
  TestRedis redis;
  ASSERT_TRUE(redis.ready());
  // Declared before the servers, so it is removed only after both have stopped using it.
  TempFolder shared;
  TestServer first("redis", redis.socket(), shared.path() / "data");
  TestServer second("redis", redis.socket(), shared.path() / "data");
  ASSERT_FALSE(first.baseUrl.empty());
  ASSERT_FALSE(second.baseUrl.empty());
  for (const char* upload : {"/add/Ann/4", "/add/Bob/9", "/add/Ann/12"}) {
    httplib::Client client(first.host, first.port);
    ASSERT_EQ(client.Get("/lb/" + first.writeCode + upload)->status, 200);
  }
  httplib::Client client(second.host, second.port);
  // The second instance may serve its cached top ten for up to a second.
  std::string board;
  // Fifty rounds of a tenth of a second give five seconds, well beyond the age a cached board may
  // have.
  for (int attempt = 0; attempt < 50 && board != "Ann|12|T\nBob|9|T\n"; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    board = MaskTimes(client.Get("/lb/" + second.readCode + "/pipe/0/10")->body);
  }
  EXPECT_EQ(board, "Ann|12|T\nBob|9|T\n");
}

TEST(LeaderboardServerRedisTest, UploadsGoOnAfterRedisForgetsTheScript) {
  TestRedis redis;
  ASSERT_TRUE(redis.ready());
  TestServer server("redis", redis.socket());
  ASSERT_FALSE(server.baseUrl.empty()) << server.Output();
  httplib::Client client(server.host, server.port);
  ASSERT_EQ(client.Get("/lb/" + server.writeCode + "/add/Ann/4")->status, 200);
  // SCRIPT FLUSH empties the script cache of Redis but leaves its data, so the board must still
  // hold Ann's 4 beside Bob's later upload.
  Process flush({"redis-cli", "-s", redis.socket().string(), "SCRIPT", "FLUSH"});
  ASSERT_EQ(flush.Wait(10), 0);
  ASSERT_EQ(client.Get("/lb/" + server.writeCode + "/add/Bob/9")->status, 200);
  EXPECT_EQ(MaskTimes(client.Get("/lb/" + server.readCode + "/pipe/0/10")->body),
            "Bob|9|T\nAnn|4|T\n");
}

TEST(LeaderboardServerOptionsTest, HelpAndBadOptions) {
  TempFolder folder;
  const std::string out = (folder.path() / "out").string();
  for (const auto& [args, status] : std::vector<std::pair<std::vector<std::string>, int>>{
           {{WAVEBOUND_SERVER_PATH, "--help"}, 0},
           {{WAVEBOUND_SERVER_PATH, "--bogus"}, 2},
           {{WAVEBOUND_SERVER_PATH, "--port", "70000"}, 2},
           {{WAVEBOUND_SERVER_PATH, "--store", "files"}, 2},
           {{WAVEBOUND_SERVER_PATH, "--read-code", "XYZ"}, 2},
           {{WAVEBOUND_SERVER_PATH, "--pin-threads", "sometimes"}, 2},
       }) {
    // Every run appends to the same file, so the usage text looked for below may come from any of
    // them. A run ended by a signal gives 128 or more and cannot pass for the expected 2.
    Process process(args, out);
    EXPECT_EQ(process.Wait(10), status) << args[1];
  }
  std::ifstream in(out);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(text.find("usage: wavebound-server"), std::string::npos);
}

}  // namespace
}  // namespace server_test

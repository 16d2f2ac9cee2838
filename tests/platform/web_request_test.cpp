/*
 * Checks URL escaping, and that a routine waiting for a web request resumes once the request ends,
 * be it by an answer, an error status or a timeout. Fetcher starts a GET and suspends on it; tests
 * run frames until it notes the frame in which it resumed, then read the outcome from the request.
 * Servers and sockets are local, so no outside network is needed. Timeouts are a static setting,
 * which is why the fixture resets them after each test.
 */
#include "platform/web/web_request.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/runtime.h"
#include "support/loopback_socket.h"
#include "support/web_test_server.h"

namespace platform {
namespace {

// Works on bytes, not characters: "ë" is two bytes in UTF-8 and becomes %C3%AB. The percent sign
// is escaped too, so escaping a string twice changes it again.
TEST(EscapeUrlTest, EveryByteOutsideTheUnreservedSetIsPercentEncoded) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"Autoplayer-1.0_~", "Autoplayer-1.0_~"},
      {"two words", "two%20words"},
      {"a/b|c%d", "a%2Fb%7Cc%25d"},
      {"Zoë", "Zo%C3%AB"},
      {"?#&+=\n", "%3F%23%26%2B%3D%0A"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeUrl(c.in), c.out) << c.in;
}

class Fetcher : public Component {
 public:
  // Takes the URL by value because a coroutine keeps its own copy of a value parameter; a
  // reference to the caller's temporary could dangle after a suspension. The request is held in a
  // member so that tests can read it after the routine has ended.
  Routine Fetch(std::string url) {
    request = WebRequest::Get(std::move(url));
    WaitForWebRequest wait(request);
    co_await wait;
    resumedInFrame = clock().FrameCount();
  }
  std::shared_ptr<WebRequest> request;
  // -1 means the routine has not resumed yet; tests wait for a value of zero or more.
  std::int64_t resumedInFrame = -1;
};

class WebRequestTest : public testing::Test {
 protected:
  void TearDown() override { WebRequest::SetTimeouts({}); }
  Runtime runtime;
  Fetcher& fetcher = runtime.scene().CreateObject("f").AddComponent<Fetcher>();
};

TEST_F(WebRequestTest, AnEscapedSegmentArrivesIntactAndTheAnswerReachesTheRoutine) {
  testing_support::WebTestServer server([](const httplib::Request&, httplib::Response& response) {
    response.set_content("a|1\n", "text/plain");
  });
  const std::string name = "Sir Lancelot / the | brave";
  // Only the name is escaped. The slash before "7" has to stay a separator, while the one inside
  // the name must not become one.
  fetcher.StartRoutine(fetcher.Fetch(server.BaseUrl() + EscapeUrl(name) + "/7"));
  ASSERT_TRUE(
      testing_support::RunFramesUntil(runtime, [&] { return fetcher.resumedInFrame >= 0; }));
  EXPECT_TRUE(fetcher.request->succeeded());
  EXPECT_EQ(fetcher.request->body(), "a|1\n");
  ASSERT_EQ(server.Targets().size(), 1u);
  const std::string target = server.Targets()[0];
  EXPECT_EQ(target, "/lb/Sir%20Lancelot%20%2F%20the%20%7C%20brave/7");
  // Skips the four characters of "/lb/" and stops at the last slash. That slash is the separator
  // before "7", since the one in the name travels as %2F.
  EXPECT_EQ(httplib::detail::decode_url(target.substr(4, target.rfind('/') - 4), false), name);
}

TEST_F(WebRequestTest, AnErrorStatusAndARefusedConnectionAreFailures) {
  testing_support::WebTestServer server(
      [](const httplib::Request&, httplib::Response& response) { response.status = 403; });
  // The server does answer here, but a 403 still counts as a failure, with the status as its error
  // text.
  fetcher.StartRoutine(fetcher.Fetch(server.BaseUrl() + "x"));
  ASSERT_TRUE(
      testing_support::RunFramesUntil(runtime, [&] { return fetcher.resumedInFrame >= 0; }));
  EXPECT_FALSE(fetcher.request->succeeded());
  EXPECT_EQ(fetcher.request->error(), "HTTP 403");

  // No routine waits for this request, so the test polls isDone itself.
  auto refused = WebRequest::Get("ftp://127.0.0.1/x");
  ASSERT_TRUE(testing_support::RunFramesUntil(runtime, [&] { return refused->isDone(); }));
  EXPECT_EQ(refused->error(), "Unsupported URL");
}

TEST_F(WebRequestTest, AServerThatNeverAnswersCostsTheRoutineNotTheFrame) {
  // A socket that listens but never accepts: the connection is made by the kernel and
  // the answer never comes.
  int port = 0;
  const int silent = testing_support::BoundLoopbackSocket(port);
  ASSERT_GE(silent, 0);
  ASSERT_EQ(listen(silent, 4), 0);
  // Shortened so that the unanswered request gives up soon enough for a test.
  WebRequest::SetTimeouts({0.5, 0.5});

  fetcher.StartRoutine(fetcher.Fetch("http://127.0.0.1:" + std::to_string(port) + "/lb/"));
  // Frames go on while the request is pending, and the routine must still be suspended afterwards.
  runtime.Advance(0.5);
  EXPECT_LT(fetcher.resumedInFrame, 0);
  ASSERT_TRUE(
      testing_support::RunFramesUntil(runtime, [&] { return fetcher.resumedInFrame >= 0; }));
  EXPECT_FALSE(fetcher.request->succeeded());
  EXPECT_FALSE(fetcher.request->error().empty());
  close(silent);
}

}  // namespace
}  // namespace platform

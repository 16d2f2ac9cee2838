/*
 * Starts a real server as a child process for each test and asks it over HTTP for the playfield
 * bundle. One test compares the answer with the bundle file beside the server's executable, then
 * repeats the request with the tag it received; the other sends targets that must find nothing.
 * Set-up ends a test early when the server reported no port.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "server_processes.h"

namespace server_test {
namespace {

// The server started by the test command serves the playfield bundle the build wrote
// beside it.
std::string BuiltBundle() {
  // A missing file reads as an empty string, which the test rules out before it compares bodies.
  std::ifstream in(std::filesystem::path(WAVEBOUND_SERVER_PATH).parent_path() / "playfield.bundle");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class BundleServerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(server.port, 0) << server.Output();
    // Targets go out as written, so the escapes in them reach the server unchanged.
    client.set_url_encode(false);
  }
  TestServer server{"sqlite", {}};
  // Declared after server, whose port it needs when the members are built.
  httplib::Client client{"127.0.0.1", server.port};
};

TEST_F(BundleServerTest, ServesTheBundleWithItsLengthAndTagAndAnswers304WhenUnchanged) {
  const std::string bytes = BuiltBundle();
  ASSERT_FALSE(bytes.empty());
  const httplib::Result first = client.Get("/quessa/bundles/playfield");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 200);
  EXPECT_EQ(first->body, bytes);
  EXPECT_EQ(first->get_header_value("Content-Length"), std::to_string(bytes.size()));
  const std::string etag = first->get_header_value("ETag");
  ASSERT_FALSE(etag.empty());

  const httplib::Result again = client.Get("/quessa/bundles/playfield", {{"If-None-Match", etag}});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 304);
  EXPECT_TRUE(again->body.empty());
  // A tag that does not match must bring the whole bundle again.
  const httplib::Result other =
      client.Get("/quessa/bundles/playfield", {{"If-None-Match", "\"something else\""}});
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 200);
}

// Names that could reach outside the bundle folder, or are not plain names, answer 404.
TEST_F(BundleServerTest, NamesOutsideThePlainSetAnswer404) {
  for (const char* target :
       {"/quessa/bundles/..%2Fdata%2Fcodes.json", "/quessa/bundles/%2e%2e%2fplayfield",
        "/quessa/bundles/playfield%00", "/quessa/bundles/playfield%00.txt",
        "/quessa/bundles//etc/passwd", "/quessa/bundles/%2Fetc%2Fpasswd",
        "/quessa/bundles/..\\playfield", "/quessa/bundles/../lb/x", "/quessa/bundles/.hidden",
        "/quessa/bundles/", "/quessa/bundles/missing", "/quessa/bundles/playfield.bundle"}) {
    const httplib::Result answer = client.Get(target);
    ASSERT_TRUE(answer) << target;
    EXPECT_EQ(answer->status, 404) << target;
  }
}

}  // namespace
}  // namespace server_test

#include "server/access_log.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace server {
namespace {

// The lines a log writes into a file, read back once the log is gone.
std::vector<nlohmann::json> LinesOf(const std::vector<std::string>& targets) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return {};
  {
    AccessLog log(std::make_shared<AccessLogSink>(fileno(file)));
    for (const std::string& target : targets) log.Write("127.0.0.1", "GET", target, 200, 52, 1e-4);
  }
  std::string text;
  char chunk[4096];
  std::rewind(file);
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    text.append(chunk, got);
  std::fclose(file);
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return lines;
}

TEST(AccessLogTest, EveryTargetGivesOneWholeJsonLineAndTheLastAreWrittenAtTheEnd) {
  const struct {
    std::string target;
    std::string shown;
  } cases[] = {
      {"/lb/…/add/Ann/5", "/lb/…/add/Ann/5"},   {"/a\"b\\c", "/a\"b\\c"},
      {"/line\nbreak\r\t", "/line\nbreak\r\t"}, {"/bad\xff\xfe", "/bad\uFFFD\uFFFD"},
      {"/half\xe2\x80", "/half\uFFFD"},         {"/Zo\xc3\xab", "/Zoë"},
  };
  std::vector<std::string> targets;
  for (const auto& c : cases) targets.push_back(c.target);
  const std::vector<nlohmann::json> lines = LinesOf(targets);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_TRUE(lines[i].is_object()) << cases[i].shown;
    EXPECT_EQ(lines[i].value("target", ""), cases[i].shown);
    EXPECT_EQ(lines[i].value("status", 0), 200);
    EXPECT_EQ(lines[i].value("bytes", 0), 52);
    EXPECT_EQ(lines[i].value("us", -1), 100);
  }
}

TEST(AccessLogTest, ManyLinesGoOutInChunksWithoutLosingAny) {
  const std::vector<std::string> targets(2000, "/lb/…/pipe/0/10");
  const std::vector<nlohmann::json> lines = LinesOf(targets);
  ASSERT_EQ(lines.size(), targets.size());
  for (const nlohmann::json& line : lines) ASSERT_TRUE(line.is_object());
}

// A disk that stops taking lines (here a pipe nobody reads yet) holds no loop back: what
// does not fit in the queue is dropped and counted, what was queued is written whole
// and in order once the disk takes it again, and nothing is cut mid-line.
TEST(AccessLogTest, AStalledLogDropsWhatItCannotHoldAndWritesTheRestWhole) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_GT(fcntl(ends[1], F_SETPIPE_SZ, 4096), 0);
  constexpr int kChunks = 100;
  constexpr int kLinesPerChunk = 10;
  std::size_t dropped = 0;
  std::string received;
  {
    std::optional<AccessLogSink> sink(std::in_place, ends[1], 2000);
    for (int chunk = 0; chunk < kChunks; ++chunk) {
      std::string lines;
      for (int line = 0; line < kLinesPerChunk; ++line) {
        std::string text = std::to_string(chunk * kLinesPerChunk + line);
        lines += text + std::string(89 - text.size(), '.') + "\n";
      }
      sink->Write(lines);
    }
    dropped = sink->droppedLines();
    std::thread reader([&] {
      char buffer[4096];
      for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(got));
    });
    // The queue is written out before the sink is gone; the reader then sees the end.
    sink.reset();
    close(ends[1]);
    reader.join();
  }
  close(ends[0]);
  EXPECT_GT(dropped, 0u);
  std::istringstream in(received);
  std::vector<int> numbers;
  for (std::string line; std::getline(in, line);) {
    ASSERT_EQ(line.size(), 89u) << line;
    numbers.push_back(std::stoi(line));
  }
  EXPECT_FALSE(numbers.empty());
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(numbers.size() + dropped, static_cast<std::size_t>(kChunks * kLinesPerChunk));
}

}  // namespace
}  // namespace server

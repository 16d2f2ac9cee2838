#include "server/access_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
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

}  // namespace
}  // namespace server

/*
 * Checks how command-line words become Options, or an error text. The parsing tests pass their
 * words through Parse and look at the two halves of the result: an empty error with the fields
 * filled in, or a message about what was wrong. The cases cover defaults, both ways of giving a
 * value, repeats, options that depend on one another and the limits on values. The last test looks
 * for a list of options in the usage text.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// The words start at the first option, without the program name that argv carries. A braced list
// converts straight to the vector parameter.
ParsedOptions Parse(std::vector<std::string> args) {
  return ParseOptions(args);
}

TEST(Options, NoArgumentsGiveTheWindowedDefaults) {
  const ParsedOptions parsed = Parse({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_FALSE(parsed.options.headless);
  EXPECT_FALSE(parsed.options.fast);
  // These fields are empty, rather than zero, when the option is absent, so no limit can be told
  // from a limit of 0.
  EXPECT_FALSE(parsed.options.seconds);
  EXPECT_FALSE(parsed.options.frames);
  EXPECT_FALSE(parsed.options.seed);
  EXPECT_FALSE(parsed.options.dataDir);
  EXPECT_FALSE(parsed.options.screenshot);
  EXPECT_FALSE(parsed.options.help);
}

TEST(Options, EveryOptionLandsInItsField) {
  const ParsedOptions parsed = Parse({"--headless",
                                      "--fast",
                                      "--seconds",
                                      "2.5",
                                      "--frames",
                                      "90",
                                      "--seed",
                                      "18446744073709551615",
                                      "--data-dir",
                                      "/tmp/wb data",
                                      "--screenshot",
                                      "shot.png",
                                      "--autoplay",
                                      "--waves",
                                      "12",
                                      "--ad-game-id",
                                      "0012345",
                                      "--watch-ads",
                                      "--leaderboard-settings",
                                      "lb.json",
                                      "--leaderboard-url",
                                      "http://10.0.0.2:80/lb/",
                                      "--name",
                                      "Zoë the Brave"});
  ASSERT_EQ(parsed.error, "");
  const Options& o = parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.fast);
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.frames, 90);
  // The largest unsigned 64-bit number, 2^64 - 1: a parser going through a signed type or a double
  // would lose it.
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/wb data"));
  EXPECT_EQ(o.screenshot, std::filesystem::path("shot.png"));
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.waves, 12);
  // Kept as text, since a number would drop the two leading zeros.
  EXPECT_EQ(o.adGameId, "0012345");
  EXPECT_TRUE(o.watchAds);
  EXPECT_EQ(o.leaderboardSettings, std::filesystem::path("lb.json"));
  EXPECT_EQ(o.leaderboardUrl, "http://10.0.0.2:80/lb/");
  EXPECT_EQ(o.name, "Zoë the Brave");
}

TEST(Options, WindowOptionsLandInTheirFields) {
  const ParsedOptions parsed = Parse({"--frame-stats", "frames.csv", "--renderer", "software"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.frameStats, std::filesystem::path("frames.csv"));
  EXPECT_EQ(parsed.options.renderer, frontend::RendererKind::kSoftware);
  EXPECT_EQ(Parse({"--renderer=accelerated"}).options.renderer,
            frontend::RendererKind::kAccelerated);
}

TEST(Options, ValuesMayBeAttachedWithEquals) {
  // Only the first equals sign separates name from value: --data-dir=a=b gives the path a=b.
  const ParsedOptions parsed = Parse({"--seconds=3", "--data-dir=a=b"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.seconds, 3.0);
  EXPECT_EQ(parsed.options.dataDir, std::filesystem::path("a=b"));
}

TEST(Options, TheLastOfARepeatedOptionWins) {
  EXPECT_EQ(Parse({"--frames", "5", "--frames", "7"}).options.frames, 7);
}

TEST(Options, HelpIsReadEvenWithOptionsThatWouldNotCombine) {
  // --fast without --headless is an error by itself, as the table of bad lines shows; with --help
  // the combination isn't reported, so the user can still get the help.
  const ParsedOptions parsed = Parse({"--fast", "--help"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.help);
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  // Each entry pairs a command line with a fragment its error must contain. Some sit just past a
  // limit: the larger seed is 2^64, one more than fits, and two game ids have six and eight digits
  // where seven are needed. A missing value is told apart from an empty one: --seconds says a
  // value is needed, while --seconds= reports a bad one.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--waves", "3"}, "--waves works only with --autoplay"},
      {{"headless"}, "unknown option headless"},
      {{"--seconds"}, "--seconds needs a value S"},
      {{"--seconds", "two"}, "bad value for --seconds: 'two'"},
      {{"--seconds", "-1"}, "bad value for --seconds"},
      {{"--seconds", "inf"}, "bad value for --seconds"},
      {{"--seconds", "nan"}, "bad value for --seconds"},
      {{"--seconds", "2s"}, "bad value for --seconds"},
      {{"--seconds="}, "bad value for --seconds"},
      {{"--frames", "1.5"}, "bad value for --frames"},
      {{"--frames", "-3"}, "bad value for --frames"},
      {{"--seed", "-1"}, "bad value for --seed"},
      {{"--seed", "18446744073709551616"}, "bad value for --seed"},
      {{"--data-dir", ""}, "bad value for --data-dir"},
      {{"--screenshot"}, "--screenshot needs a value FILE"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--fast"}, "--fast works only with --headless"},
      {{"--ad-game-id", "123456"}, "bad value for --ad-game-id: '123456'"},
      {{"--ad-game-id", "12345678"}, "bad value for --ad-game-id"},
      {{"--ad-game-id", "12345a7"}, "bad value for --ad-game-id"},
      {{"--autoplay", "--watch-ads"}, "--watch-ads works only with --autoplay and --ad-game-id"},
      {{"--ad-game-id", "1234567", "--watch-ads"}, "--watch-ads works only with --autoplay"},
      {{"--headless", "--frame-stats", "f.csv"}, "--frame-stats work only in the window"},
      {{"--headless", "--renderer", "software"}, "--renderer and --frame-stats work only"},
      {{"--renderer", "gl"}, "bad value for --renderer: 'gl'"},
      {{"--leaderboard-url", "https://a/lb/"}, "bad value for --leaderboard-url"},
      {{"--leaderboard-url", "http://a/lb"}, "bad value for --leaderboard-url"},
      {{"--name="}, "bad value for --name"},
  };
  for (const Case& c : cases) {
    const ParsedOptions parsed = Parse(c.args);
    // find returns npos when the fragment is absent, so only part of the message is pinned and its
    // other wording can change. Printing front() needs a non-empty args in each case.
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos)
        << "args starting " << c.args.front() << " gave error '" << parsed.error << "'";
  }
}

TEST(Options, UsageListsEveryOptionWithItsValue) {
  const std::string usage = Usage();
  for (const char* entry : {"--headless", "--fast", "--seconds S", "--frames N", "--seed N",
                            "--data-dir DIR", "--screenshot FILE", "--ad-game-id ID", "--watch-ads",
                            "--frame-stats FILE", "--renderer KIND", "--leaderboard-settings FILE",
                            "--leaderboard-url URL", "--name NAME", "--help"}) {
    // Where an option takes a value the entry includes its placeholder, so --seconds S isn't found
    // if the usage shows the option alone.
    EXPECT_NE(usage.find(entry), std::string::npos) << entry;
  }
}

}  // namespace
}  // namespace app

/*
 * One table describes the options and drives both the parser and the usage text, so a new option
 * needs an entry there and a field in Options. ParseOptions matches an argument to its entry,
 * works out the value and lets the entry's apply function convert and store it. Rules that involve
 * several options are checked once the whole line has been read, so the order of arguments does
 * not matter to them. The first problem found ends the parsing with a message.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>
#include <system_error>

namespace app {
namespace {

// One command-line option: its name, the placeholder of its value (empty for a flag
// that takes none), its line in the usage text, and how it lands in Options.
struct OptionSpec {
  // These views point at string literals in the table, which live as long as the program.
  std::string_view name;
  std::string_view valueName;
  std::string_view help;
  // Returns false to reject the text, which ParseOptions reports as a bad value. A flag is handed
  // an empty view and ignores it.
  std::function<bool(Options&, std::string_view)> apply;
};

// Accepts the text only when the number fills it: for "12x" from_chars reads 12 but stops short of
// the end, so the result is false. Empty text, a leading space or plus sign, and numbers too large
// for the type fail as well.
template <class Number>
bool ReadNumber(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc{} && stop == end;
}

// Seconds and frame counts are amounts: finite and not negative.
bool ReadValue(std::string_view text, double& out) {
  // from_chars also reads "inf", which would pass the test for negative values, so finiteness is
  // tested separately.
  return ReadNumber(text, out) && std::isfinite(out) && out >= 0;
}
bool ReadValue(std::string_view text, std::int64_t& out) {
  return ReadNumber(text, out) && out >= 0;
}
bool ReadValue(std::string_view text, std::uint64_t& out) {
  // No range test is needed: from_chars takes no minus sign for an unsigned type, so "-1" fails.
  return ReadNumber(text, out);
}
bool ReadValue(std::string_view text, std::filesystem::path& out) {
  // Reached with empty text by an argument such as "--data-dir=".
  if (text.empty()) return false;
  out = std::filesystem::path(text);
  return true;
}

// The ad service's game identifiers are seven decimal digits.
bool IsGameId(std::string_view text) {
  return text.size() == 7 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Leaves valueName empty, which tells ParseOptions not to take the next argument as a value.
OptionSpec Flag(std::string_view name, std::string_view help, bool Options::*field) {
  return {name, {}, help, [field](Options& options, std::string_view) {
            options.*field = true;
            return true;
          }};
}

// T follows from the field and selects the ReadValue overload, so seconds is read as a double and
// seed as an unsigned number. The field is assigned only after the text is accepted; when an
// option is repeated, the last value stays.
template <class T>
OptionSpec Value(std::string_view name, std::string_view valueName, std::string_view help,
                 std::optional<T> Options::*field) {
  return {name, valueName, help, [field](Options& options, std::string_view text) {
            T value{};
            if (!ReadValue(text, value)) return false;
            options.*field = std::move(value);
            return true;
          }};
}

// Built on the first call and shared from then on. The order of entries is the order of the usage
// text, and names must be unique because Find stops at the first match.
const std::vector<OptionSpec>& Table() {
  static const std::vector<OptionSpec> table = {
      Flag("--headless", "no window, no audio device", &Options::headless),
      Flag("--fast", "with --headless: virtual clock, 1/60 s frames without sleeping",
           &Options::fast),
      Value("--seconds", "S", "exit after S seconds of game time", &Options::seconds),
      Value("--frames", "N", "exit after N frames", &Options::frames),
      Value("--seed", "N", "seed the random stream", &Options::seed),
      Value("--data-dir", "DIR", "keep the save file and preferences in DIR", &Options::dataDir),
      Value("--screenshot", "FILE", "save a PNG of the last frame at exit", &Options::screenshot),
      Flag("--autoplay", "press New game and let the fight run, printing one line per wave",
           &Options::autoplay),
      Value("--waves", "N", "with --autoplay: exit after wave N is cleared", &Options::waves),
      {"--ad-game-id", "ID", "show rewarded test ads for a life under this 7-digit game id",
       [](Options& options, std::string_view text) {
         if (!IsGameId(text)) return false;
         // Kept as text, so leading zeros survive.
         options.adGameId = std::string(text);
         return true;
       }},
      Flag("--watch-ads", "with --autoplay and --ad-game-id: watch an ad when no life is left",
           &Options::watchAds),
      {"--renderer", "KIND", "draw the window with the 'accelerated' or the 'software' renderer",
       [](Options& options, std::string_view text) {
         options.renderer = frontend::ReadRendererKind(text);
         // An unknown name leaves the field empty, and that rejects the option.
         return options.renderer.has_value();
       }},
      Value("--frame-stats", "FILE", "write what each windowed frame costs to FILE (CSV)",
            &Options::frameStats),
      {"--bundle-url", "URL", "fetch the playfield from this bundle directory (http://…/)",
       [](Options& options, std::string_view text) {
         if (!text.starts_with("http://") || !text.ends_with("/")) return false;
         options.bundleUrl = std::string(text);
         return true;
       }},
      Value("--leaderboard-settings", "FILE",
            "read the leaderboard's address and codes from FILE (JSON)",
            &Options::leaderboardSettings),
      {"--leaderboard-url", "URL", "the leaderboard's base address, http://host:port/path/",
       [](Options& options, std::string_view text) {
         if (!text.starts_with("http://") || !text.ends_with("/")) return false;
         options.leaderboardUrl = std::string(text);
         return true;
       }},
      {"--name", "NAME", "with --autoplay: the player name typed at the first start",
       [](Options& options, std::string_view text) {
         if (text.empty()) return false;
         options.name = std::string(text);
         return true;
       }},
      Flag("--help", "show this text and exit", &Options::help),
      Flag("--version", "print the version and exit", &Options::version),
  };
  return table;
}

// Matches whole names only, without abbreviations. The pointer leads into the static table, so it
// stays valid; null means there is no such option.
const OptionSpec* Find(std::string_view name) {
  for (const OptionSpec& spec : Table()) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  // Returns a copy of parsed that still holds the options read so far, so callers must look at
  // error before using them.
  auto fail = [&parsed](std::string why) {
    parsed.error = std::move(why);
    return parsed;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::string_view name = arg;
    std::optional<std::string_view> attached;
    // Splits at the first '=', so "--name=a=b" gives the name "--name" and the value "a=b".
    if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
      name = arg.substr(0, equals);
      attached = arg.substr(equals + 1);
    }
    const OptionSpec* spec = Find(name);
    // Stray words without dashes end up here too, since there are no positional arguments.
    if (spec == nullptr) return fail("unknown option " + std::string(arg));
    std::string_view value;
    if (spec->valueName.empty()) {
      // Tests whether a value was attached, not whether it has text, so "--fast=" is refused as
      // well.
      if (attached) return fail(std::string(name) + " takes no value");
    } else if (attached) {
      value = *attached;
    } else if (i + 1 < args.size()) {
      // Takes the next argument whatever it looks like: "--name --fast" makes "--fast" the name.
      // Advancing i keeps the loop from reading it again as an option.
      value = args[++i];
    } else {
      return fail(std::string(name) + " needs a value " + std::string(spec->valueName));
    }
    if (!spec->apply(parsed.options, value)) {
      return fail("bad value for " + std::string(name) + ": '" + std::string(value) + "'");
    }
  }
  const Options& options = parsed.options;
  // Help and version skip the combination rules below, so "--help --fast" still shows the usage
  // text.
  if (options.help || options.version) return parsed;
  if (options.fast && !options.headless) {
    return fail("--fast works only with --headless");
  }
  if (options.waves && !options.autoplay) {
    return fail("--waves works only with --autoplay");
  }
  // Both partners are required; one of them missing is enough to fail.
  if (options.watchAds && (!options.autoplay || !options.adGameId)) {
    return fail("--watch-ads works only with --autoplay and --ad-game-id");
  }
  if (!options.help && options.headless && (options.renderer || options.frameStats)) {
    return fail("--renderer and --frame-stats work only in the window");
  }
  return parsed;
}

std::string Usage() {
  constexpr std::size_t kColumn = 22;
  std::string text = "usage: wavebound [options]\n";
  for (const OptionSpec& spec : Table()) {
    std::string left = "  " + std::string(spec.name);
    if (!spec.valueName.empty()) left += " " + std::string(spec.valueName);
    // Pads to the help column but by at least one space: "  --fast" grows from 8 to 22 characters,
    // while "  --leaderboard-settings FILE", already 29 long, becomes 30 and pushes its help text
    // to the right.
    left.resize(std::max(left.size() + 1, kColumn), ' ');
    text += left + std::string(spec.help) + "\n";
  }
  return text;
}

}  // namespace app

/*
 * Turns the argument list into a ServerOptions by looking up each option in one static table,
 * whose rows pair a name and a help text with a function that checks the value and stores it.
 * ServerUsage prints the same table, so an option added there is both parsed and listed. Parsing
 * stops at the first problem and describes it in `error`; the options set before that point keep
 * their new values, so a caller has to look at `error` first. Options are not checked against each
 * other: --redis-host is stored even when the store is sqlite.
 */
#include "server/server_options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

#include "server/board_codes.h"

namespace server {
namespace {

// One row of the table. An empty valueName marks a flag that takes no value. The views do not own
// their text, so a row must be built from string literals or other text that lives as long as the
// table.
struct OptionSpec {
  std::string_view name;
  std::string_view valueName;
  std::string_view help;
  std::function<bool(ServerOptions&, std::string_view)> apply;
};

// The whole text has to be the number: from_chars stops at the first character it can't use, so
// "80x" leaves `stop` short of the end and is refused, as are "+80", " 80" and a number too big
// for an int. `out` changes only on success, so the default survives a bad value.
bool ReadInt(std::string_view text, int min, int max, int& out) {
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size() || value < min || value > max)
    return false;
  out = value;
  return true;
}

// Both bounds are allowed. from_chars also reads "nan" and "inf", and a NaN is neither below min
// nor above max, so without the isfinite test it would pass the range check.
bool ReadSeconds(std::string_view text, double min, double max, double& out) {
  double value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(value) ||
      value < min || value > max)
    return false;
  out = value;
  return true;
}

bool NotEmpty(std::string_view text, std::string& out) {
  if (text.empty()) return false;
  out = std::string(text);
  return true;
}

// Built on the first call and shared after that. The order of the rows is the order of the help
// text. The defaults quoted in the help are plain text, so changing a default elsewhere means
// changing it here too.
const std::vector<OptionSpec>& Table() {
  static const std::vector<OptionSpec> table = {
      {"--host", "ADDR", "listen on this address (default 127.0.0.1)",
       [](ServerOptions& o, std::string_view v) { return NotEmpty(v, o.http.host); }},
      {"--port", "N", "listen on this port, 0 for a free one (default 8357)",
       [](ServerOptions& o, std::string_view v) { return ReadInt(v, 0, 65535, o.http.port); }},
      {"--threads", "N", "event-loop threads (default 4)",
       [](ServerOptions& o, std::string_view v) { return ReadInt(v, 1, 256, o.http.threads); }},
      {"--pin-threads", "WHEN",
       "one core per event loop: auto (when given as many cores as loops), always, never",
       [](ServerOptions& o, std::string_view v) {
         // A word that ParseLoopPinning does not know gives no value; the setting then stays as it
         // was and the option is refused.
         const std::optional<LoopPinning> pinning = ParseLoopPinning(v);
         if (pinning) o.http.pinning = *pinning;
         return pinning.has_value();
       }},
      {"--max-connections", "N", "open connections at most (default 10000)",
       [](ServerOptions& o, std::string_view v) {
         return ReadInt(v, 1, 1000000, o.http.maxConnections);
       }},
      {"--request-timeout", "S", "seconds a request may take to arrive, and idle time (10)",
       [](ServerOptions& o, std::string_view v) {
         return ReadSeconds(v, 0.05, 3600, o.http.requestSeconds);
       }},
      {"--data-dir", "DIR", "keep the codes and the SQLite board here",
       [](ServerOptions& o, std::string_view v) {
         if (v.empty()) return false;
         o.dataDir = std::filesystem::path(v);
         return true;
       }},
      {"--store", "KIND", "sqlite (default) or redis",
       [](ServerOptions& o, std::string_view v) {
         // The match is exact, capitals included: "Redis" is refused.
         if (v != "sqlite" && v != "redis") return false;
         o.store = std::string(v);
         return true;
       }},
      {"--redis-socket", "PATH", "with --store redis: the unix socket of Redis",
       [](ServerOptions& o, std::string_view v) { return NotEmpty(v, o.redis.socket); }},
      {"--redis-host", "ADDR", "with --store redis: the host of Redis (default 127.0.0.1)",
       [](ServerOptions& o, std::string_view v) { return NotEmpty(v, o.redis.host); }},
      {"--redis-port", "N", "with --store redis: the port of Redis (default 6379)",
       [](ServerOptions& o, std::string_view v) { return ReadInt(v, 1, 65535, o.redis.port); }},
      {"--redis-prefix", "TEXT", "with --store redis: prefix of the board's keys",
       [](ServerOptions& o, std::string_view v) { return NotEmpty(v, o.redis.keyPrefix); }},
      {"--base-path", "PATH", "the board's path, starting and ending with / (default /lb/)",
       [](ServerOptions& o, std::string_view v) {
         // The size test is there for "/", which both starts and ends with a slash and would pass
         // the other two tests.
         if (v.size() < 2 || !v.starts_with("/") || !v.ends_with("/")) return false;
         o.basePath = std::string(v);
         return true;
       }},
      {"--write-code-file", "FILE", "read the write code from FILE instead of the data dir",
       [](ServerOptions& o, std::string_view v) {
         if (v.empty()) return false;
         o.writeCodeFile = std::filesystem::path(v);
         return true;
       }},
      {"--read-code", "CODE", "use this read code (24 hex digits) instead of the data dir's",
       [](ServerOptions& o, std::string_view v) {
         if (!IsReadCode(v)) return false;
         o.readCode = std::string(v);
         return true;
       }},
      {"--client-settings", "FILE", "write the game's leaderboard settings to FILE",
       [](ServerOptions& o, std::string_view v) {
         if (v.empty()) return false;
         o.clientSettings = std::filesystem::path(v);
         return true;
       }},
      {"--access-log", "FILE", "JSON access log: a file, - for stdout (default), or none",
       [](ServerOptions& o, std::string_view v) { return NotEmpty(v, o.accessLog); }},
      {"--top-ten-cache", "S", "seconds a thread reuses the top ten, 0 to 1 (default 1)",
       [](ServerOptions& o, std::string_view v) { return ReadSeconds(v, 0, 1, o.topTenSeconds); }},
      {"--bundle-dir", "DIR", "serve the playfield bundles of DIR below /quessa/bundles/",
       [](ServerOptions& o, std::string_view text) {
         // The path is stored before the check, but for an empty value the false result ends the
         // parse with an error.
         o.bundleDir = std::filesystem::path(text);
         return !text.empty();
       }},
      {"--version", "", "print the version and exit",
       [](ServerOptions& o, std::string_view) {
         o.version = true;
         return true;
       }},
      {"--help", "", "show this text and exit",
       [](ServerOptions& o, std::string_view) {
         // Sets a mark and lets the parse go on, so `--help --bogus` still ends in an error about
         // the second argument.
         o.help = true;
         return true;
       }},
  };
  return table;
}

}  // namespace

// Expects the arguments without the program's name, which would be refused as an unknown option.
// An option given twice keeps its last value, and an empty list gives the defaults with no error.
ParsedServerOptions ParseServerOptions(const std::vector<std::string>& args) {
  ParsedServerOptions parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> attached;
    // `--port=80` and `--port 80` mean the same. The split is at the first '=', so a value may
    // hold more of them: `--redis-prefix=a=b` gives "a=b".
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
      attached = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& candidate : Table())
      if (candidate.name == name) spec = &candidate;
    // A stray word without dashes ends here as well. The message quotes the argument whole, with
    // any "=value" part.
    if (spec == nullptr) {
      parsed.error = "unknown option " + args[i];
      return parsed;
    }
    std::string_view value;
    if (spec->valueName.empty()) {
      // Tests whether there was an '=' and not whether text followed it, so `--help=` is refused
      // too.
      if (attached) {
        parsed.error = std::string(name) + " takes no value";
        return parsed;
      }
    } else if (attached) {
      value = *attached;
    } else if (i + 1 < args.size()) {
      // The next argument is taken as it stands, even with a leading dash, which is what lets
      // `--access-log -` name stdout. Moving i on keeps the loop from reading the value as an
      // option.
      value = args[++i];
    } else {
      parsed.error = std::string(name) + " needs a value " + std::string(spec->valueName);
      return parsed;
    }
    if (!spec->apply(parsed.options, value)) {
      parsed.error = "bad value for " + std::string(name);
      return parsed;
    }
  }
  return parsed;
}

std::string ServerUsage() {
  std::string text = "usage: wavebound-server [options]\n";
  for (const OptionSpec& spec : Table()) {
    std::string left = "  " + std::string(spec.name);
    if (!spec.valueName.empty()) left += " " + std::string(spec.valueName);
    // Pads the left part to 28 characters so the help texts line up: "  --port N" has 10 and gets
    // 18 spaces. A left part of 28 or more still gets one space, so the two columns can't run
    // together.
    left.resize(std::max<std::size_t>(left.size() + 1, 28), ' ');
    text += left + std::string(spec.help) + "\n";
  }
  return text;
}

}  // namespace server

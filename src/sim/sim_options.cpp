/*
 * Reads, explains and writes out the program's options. Parsing and the usage text share one table
 * whose entries pair an option's name and help with a setter, so a new row serves both.
 * ParseSimOptions finds the entry, settles where the value comes from and lets the setter judge
 * it, stopping at the first error. CommandLine does not use the table and needs its own line for
 * an option it should show.
 */
#include "sim/sim_options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>
#include <string_view>

namespace sim {
namespace {

using Setter = std::function<bool(SimOptions&, std::string_view)>;

// One row of the option table. The setter returns false to reject a value; a flag's setter is
// given an empty text.
struct Entry {
  std::string_view name;
  std::string_view value;  // the placeholder of its value; empty for a flag
  std::string_view help;
  Setter set;
};

// A whole number (or, for double, a finite one) of at least `least`, the whole text.
template <class Number>
bool Read(std::string_view text, Number least, Number& out) {
  // The end check rejects trailing text such as "12x", and isfinite rejects the "inf" and "nan"
  // that from_chars reads as doubles. `out` may already hold a number that is then refused for
  // being under `least`, so it counts only when the result is true.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size() && std::isfinite(double(out)) &&
         out >= least;
}

template <class Number>
Setter Count(Number SimOptions::*field, Number least) {
  return [field, least](SimOptions& options, std::string_view text) {
    return Read(text, least, options.*field);
  };
}

// A flag that switches one habit of the player off; the text is ignored.
Setter Off(bool app::AutoplayPolicy::*knob) {
  return [knob](SimOptions& options, std::string_view) {
    options.policy.*knob = false;
    return true;
  };
}

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {"--seeds", "N", "play N games (default 100)", Count(&SimOptions::seeds, std::int64_t{1})},
      {"--first-seed", "S", "seed of the first game; the others follow (default 1)",
       Count(&SimOptions::firstSeed, std::uint64_t{0})},
      {"--waves", "N", "end a game once wave N is cleared",
       [](SimOptions& o, std::string_view text) {
         std::int64_t cap = 0;
         // Read into a local first, so `waves` stays empty unless the number is good.
         if (!Read(text, std::int64_t{1}, cap)) return false;
         o.waves = cap;
         return true;
       }},
      {"--seconds", "S", "end a game after S seconds of game time (default 10800)",
       [](SimOptions& o, std::string_view text) { return Read(text, 1.0 / 60, o.seconds); }},
      {"--lives", "N", "continue after a death while fewer than N lives are spent (default 0)",
       Count(&SimOptions::lives, std::int64_t{0})},
      {"--no-cast", "", "the player casts no spells", Off(&app::AutoplayPolicy::cast)},
      {"--no-equip", "", "the player wears no dropped items", Off(&app::AutoplayPolicy::equip)},
      {"--no-rank", "", "the player ranks no spells up", Off(&app::AutoplayPolicy::rankUp)},
      {"--jobs", "J", "games played at once (default: one per core)",
       Count(&SimOptions::jobs, std::int64_t{1})},
      {"--out", "DIR", "folder of the CSV files and the report (default sim-report)",
       [](SimOptions& o, std::string_view text) {
         o.out = text;
         return !text.empty();
       }},
      {"--work-dir", "DIR", "where the games' data directories are made",
       [](SimOptions& o, std::string_view text) {
         o.work = text;
         return !text.empty();
       }},
      {"--log", "", "keep each game's player lines as game-<seed>.log",
       [](SimOptions& o, std::string_view) { return o.log = true; }},
      {"--help", "", "show this text and exit",
       [](SimOptions& o, std::string_view) { return o.help = true; }},
      {"--version", "", "print the version and exit",
       [](SimOptions& o, std::string_view) { return o.version = true; }},
  };
  return entries;
}

}  // namespace

ParsedSimOptions ParseSimOptions(const std::vector<std::string>& args) {
  ParsedSimOptions parsed;
  for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> value;
    // Only the first '=' splits, so "--out=a=b" gives the value "a=b".
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const Entry* entry = nullptr;
    for (const Entry& e : Entries()) {
      if (e.name == name) entry = &e;
    }
    // The order of these checks matters: the later ones use `entry`, and the last branch relies on
    // a next argument being there when the value is still open.
    if (entry == nullptr) {
      parsed.error = "unknown option " + args[i];
    } else if (entry->value.empty() && value) {
      parsed.error = std::string(name) + " takes no value";
    } else if (!entry->value.empty() && !value && i + 1 >= args.size()) {
      parsed.error = std::string(name) + " needs a value " + std::string(entry->value);
    } else {
      // Takes the next argument whatever it looks like and steps over it: "--out --log" names a
      // folder "--log". An empty value after '=' counts as given, so it is left to the setter to
      // judge.
      if (!entry->value.empty() && !value) value = args[++i];
      if (!entry->set(parsed.options, value.value_or(""))) {
        parsed.error =
            "bad value for " + std::string(name) + ": '" + std::string(value.value_or("")) + "'";
      }
    }
  }
  return parsed;
}

std::string SimUsage() {
  std::string text =
      "usage: wavebound-sim [options]\n"
      "Plays seeded headless games with the built-in player, one process per game, and\n"
      "writes a CSV file per game, summary.csv and report.html into the output folder.\n";
  for (const Entry& e : Entries()) {
    std::string left = "  " + std::string(e.name);
    if (!e.value.empty()) left += " " + std::string(e.value);
    // Pads the left column to 20 characters, with at least one space before the help: "  --seeds
    // N" has 11 characters and gets 9 spaces.
    left.resize(std::max<std::size_t>(left.size() + 1, 20), ' ');
    text += left + std::string(e.help) + "\n";
  }
  return text;
}

// Lists what shapes the games. Job count, folders and logging are left out, so batches that differ
// only in those show the same command. The seeds, time limit and lives are written even at their
// defaults, which keeps the line valid if a default changes.
std::string CommandLine(const SimOptions& options) {
  std::ostringstream line;
  line << "wavebound-sim --seeds " << options.seeds << " --first-seed " << options.firstSeed;
  if (options.waves) line << " --waves " << *options.waves;
  line << " --seconds " << options.seconds << " --lives " << options.lives;
  if (!options.policy.cast) line << " --no-cast";
  if (!options.policy.equip) line << " --no-equip";
  if (!options.policy.rankUp) line << " --no-rank";
  return line.str();
}

}  // namespace sim

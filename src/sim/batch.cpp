/*
 * Plays games side by side in forked processes and gathers their waves from the CSV files they
 * leave. RunBatch fills the free places with new children, waits for one to end, and repeats until
 * no game is left to start or wait for. A child hands back nothing but its files and its exit
 * status. Failures are kept by seed, so the last loop can put games and failures in seed order
 * whatever order the children ended in.
 */
#include "sim/batch.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <thread>

#include "sim/game_run.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

// A folder named in the options wins. /dev/shm comes next because it is held in memory on Linux,
// which keeps the games' data off the disk.
fs::path WorkFolder(const SimOptions& options) {
  if (!options.work.empty()) return options.work;
  std::error_code error;
  if (fs::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path(error);
}

// A fresh folder for one game's data; empty when none could be made.
fs::path MakeDataDir(const fs::path& work) {
  std::string pattern = (work / "wavebound-sim-XXXXXX").string();
  // mkdtemp writes the real name over the X's, so it needs a writable string, and `pattern` holds
  // the folder's path afterwards.
  return mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

// The child's whole life: play, write the CSV (and the player's lines).
int PlayInChild(const SimOptions& options, std::uint64_t seed, const fs::path& dataDir) {
  GameSettings settings;
  settings.seed = seed;
  settings.waves = options.waves;
  settings.seconds = options.seconds;
  settings.lives = options.lives;
  settings.policy = options.policy;
  settings.dataDir = dataDir;
  std::ofstream lines;
  if (options.log) lines.open(options.out / ("game-" + std::to_string(seed) + ".log"));
  // A stream without a buffer drops what is written to it, so PlayGame gets a usable stream
  // whether or not a log is wanted.
  std::ostream discard(nullptr);
  const std::vector<WaveRow> rows = PlayGame(settings, options.log ? lines : discard);
  // A CSV file that can't be written makes the parent report "exit status 4" for this seed.
  return WriteGameCsv(options.out / GameCsvName(seed), rows) ? 0 : 4;
}

}  // namespace

std::string GameCsvName(std::uint64_t seed) {
  return "game-" + std::to_string(seed) + ".csv";
}

BatchResult RunBatch(const SimOptions& options) {
  BatchResult result;
  std::error_code error;
  fs::create_directories(options.out, error);
  const fs::path work = WorkFolder(options);
  // hardware_concurrency may return 0 when the number is unknown; without the lower bound of 1 no
  // game would start.
  const std::int64_t jobs = options.jobs > 0
                                ? options.jobs
                                : std::max<std::int64_t>(1, std::thread::hardware_concurrency());
  struct Child {
    std::uint64_t seed;
    fs::path dataDir;
  };
  std::map<pid_t, Child> running;
  std::map<std::uint64_t, std::string> failed;
  std::int64_t started = 0;
  while (started < options.seeds || !running.empty()) {
    while (started < options.seeds && static_cast<std::int64_t>(running.size()) < jobs) {
      // The seed counts as started before anything can fail, so a game that can't be launched is
      // noted as failed and not tried again.
      const std::uint64_t seed = options.firstSeed + static_cast<std::uint64_t>(started++);
      const fs::path dataDir = MakeDataDir(work);
      if (dataDir.empty()) {
        failed[seed] = "no data directory could be made in " + work.string();
        continue;
      }
      std::fflush(nullptr);  // the child must not write what the parent buffered
      const pid_t child = fork();
      // _exit skips the exit handlers and static destructors the child inherited from the parent.
      // The game's own file streams are local to PlayInChild and already closed by then.
      if (child == 0) _exit(PlayInChild(options, seed, dataDir));
      if (child < 0) {
        failed[seed] = "could not start a process for seed " + std::to_string(seed);
        fs::remove_all(dataDir, error);
        continue;
      }
      running[child] = {seed, dataDir};
    }
    // Reached when the last launches failed and no child is left; waitpid would have nothing to
    // wait for.
    if (running.empty()) break;
    int status = 0;
    const pid_t done = waitpid(-1, &status, 0);
    if (done < 0 && errno != EINTR) {
      for (const auto& [pid, child] : running) {
        failed[child.seed] = "the game of seed " + std::to_string(child.seed) + " was lost";
        fs::remove_all(child.dataDir, error);
      }
      break;
    }
    const auto finished = running.find(done);
    // An interrupted wait gives -1, which is not in the map, so the loop simply waits again.
    if (finished == running.end()) continue;
    const Child& child = finished->second;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::ostringstream why;
      why << "the game of seed " << child.seed << " failed ("
          << (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                : "signal " + std::to_string(WTERMSIG(status)))
          << ")";
      failed[child.seed] = why.str();
    }
    // Done for failed games too. It must come before the erase, which ends the life of what
    // `child` refers to.
    fs::remove_all(child.dataDir, error);
    running.erase(finished);
  }
  for (std::int64_t i = 0; i < options.seeds; ++i) {
    const std::uint64_t seed = options.firstSeed + static_cast<std::uint64_t>(i);
    if (failed.contains(seed)) {
      result.failures.push_back(failed[seed]);
      continue;
    }
    // A clean exit is not enough: a game counts once its file can be read back.
    std::optional<std::vector<WaveRow>> rows = ReadGameCsv(options.out / GameCsvName(seed));
    if (!rows) {
      result.failures.push_back("the CSV file of seed " + std::to_string(seed) +
                                " could not be read");
      continue;
    }
    result.games.push_back({seed, std::move(*rows)});
  }
  return result;
}

}  // namespace sim

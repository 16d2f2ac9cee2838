/*
 * Starts the programs that the server tests need and clears them away afterwards. A process
 * wrapper spawns a child, polls for its end and kills it if it is still running; a temporary
 * folder holds sockets, settings, data and output. The Redis and server helpers combine the two:
 * each starts its child, then waits for a file that the child creates before it counts as started.
 * Failures do not throw there but show as a false ready() or empty connection fields, which tests
 * have to check first.
 */
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace server_test {

// A temporary folder removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the chosen name over the X's, so it needs a string of its own to change.
    std::string pattern = (std::filesystem::temp_directory_path() / "wb-server-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A child process, sent SIGKILL at the end unless it has been waited for.
class Process {
 public:
  explicit Process(const std::vector<std::string>& args, const std::string& output = "/dev/null") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams go to one file in append mode, so neither overwrites the other, and runs given
    // the same file add to it.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    std::vector<char*> argv;
    // The pointers borrow from args, which outlives the spawn call; the child gets its own copy.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // posix_spawnp searches PATH, which lets callers give a bare name such as "redis-server".
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Process() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      // Collects the killed child, so no zombie stays behind and it has ended before its folder is
      // removed.
      waitpid(pid_, nullptr, 0);
    }
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  void Signal(int signal) const { kill(pid_, signal); }
  // The exit status, or nothing when it did not end within `seconds`.
  std::optional<int> Wait(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // The system may give a collected pid to another process; forgetting it keeps the
        // destructor from killing that one.
        pid_ = -1;
        // Death by a signal is told apart from an exit as shells do it: SIGKILL, 9, gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
};

inline bool WaitForFile(const std::filesystem::path& file, double seconds = 20) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!std::filesystem::exists(file)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// A Redis of the test's own: no TCP port, a unix socket in a temporary folder, nothing
// kept on disk.
class TestRedis {
 public:
  TestRedis()
      : socket_(folder_.path() / "redis.sock"),
        process_({"redis-server", "--port", "0", "--unixsocket", socket_.string(), "--save", "",
                  "--appendonly", "no", "--dir", folder_.path().string()}) {
    ready_ = WaitForFile(socket_);
  }
  bool ready() const { return ready_; }
  const std::filesystem::path& socket() const { return socket_; }

 private:
  // Members are built in this order and destroyed in reverse: the paths need the folder first, and
  // Redis is killed before its folder goes.
  TempFolder folder_;
  std::filesystem::path socket_;
  Process process_;
  bool ready_ = false;
};

// A wavebound-server on a free loopback port, with its data in a temporary folder (or
// the given one) and the settings it writes for the game read back.
class TestServer {
 public:
  TestServer(const std::string& store, const std::filesystem::path& redisSocket,
             std::optional<std::filesystem::path> dataDir = std::nullopt,
             const std::vector<std::string>& extraArgs = {})
      : dataDir_(dataDir ? *dataDir : folder_.path() / "data"),
        settings_(folder_.path() / "client.json"),
        process_(Arguments(store, redisSocket, extraArgs), (folder_.path() / "output").string()) {
    // Returning early leaves baseUrl empty and port at 0, the signs of a failed start.
    if (!WaitForFile(settings_)) return;
    std::ifstream in(settings_);
    // With false as the last argument, broken JSON gives a value that is no object instead of an
    // exception.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) return;
    baseUrl = json.value("base_url", "");
    writeCode = json.value("write_code", "");
    readCode = json.value("read_code", "");
    const std::string rest = baseUrl.substr(baseUrl.find("//") + 2);
    host = rest.substr(0, rest.find(':'));
    port = std::atoi(rest.substr(rest.find(':') + 1).c_str());
  }

  Process& process() { return process_; }
  const std::filesystem::path& settingsFile() const { return settings_; }
  std::string Output() const {
    std::ifstream in(folder_.path() / "output");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string baseUrl;
  std::string writeCode;
  std::string readCode;
  std::string host;
  int port = 0;

 private:
  std::vector<std::string> Arguments(const std::string& store,
                                     const std::filesystem::path& redisSocket,
                                     const std::vector<std::string>& extraArgs) const {
    // Port 0 lets the system choose a free port, so servers can run side by side.
    std::vector<std::string> args = {WAVEBOUND_SERVER_PATH,
                                     "--port",
                                     "0",
                                     "--threads",
                                     "2",
                                     "--data-dir",
                                     dataDir_.string(),
                                     "--client-settings",
                                     settings_.string(),
                                     "--store",
                                     store};
    if (store == "redis") {
      args.push_back("--redis-socket");
      args.push_back(redisSocket.string());
    }
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    return args;
  }

  // process_ must stay last: its arguments are made from the folder and paths above it, and it has
  // to end before the folder is removed.
  TempFolder folder_;
  std::filesystem::path dataDir_;
  std::filesystem::path settings_;
  Process process_;
};

}  // namespace server_test

#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "game/fight_scene.h"
#include "persistence/database_storage.h"
#include "persistence/pending_changes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace testing_support {

// The real scene on files in the data directory, and a piece of the game's work that a
// child process runs on them and that is killed with SIGKILL at seeded random moments.
class KillRounds : public FightScene {
 protected:
  void SetUp() override {
    platform::Log::BeginCapture();
    FightScene::SetUp();
    RemoveFiles();
    UseStore();
  }
  void TearDown() override {
    FightScene::TearDown();
    RemoveFiles();
    platform::Log::EndCapture();
  }

  static std::filesystem::path StoreFile() {
    return platform::DataDirectory::File("preferences.db");
  }
  static std::filesystem::path SaveFile() { return platform::DataDirectory::File("save_slot.sav"); }
  static void UseStore() {
    platform::Preferences::Use(platform::PreferenceStore::OpenKeepingDamagedAside(StoreFile()));
  }
  static void RemoveFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(platform::DataDirectory::Get())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("preferences.db") || name.starts_with("save_slot.sav")) {
        std::filesystem::remove(entry.path());
      }
    }
  }
  // The hero saved as it is now is where every round starts from.
  void KeepFilesAsTheStart() {
    Hero().Save(true);
    platform::Preferences::Use(nullptr);
    store = *platform::ReadFile(StoreFile());
    save = *platform::ReadFile(SaveFile());
  }
  // The data directory as it was at the start, with the hero's tables loaded from it.
  void Restore() {
    platform::Preferences::Use(nullptr);
    RemoveFiles();
    std::ofstream(StoreFile(), std::ios::binary) << store;
    std::ofstream(SaveFile(), std::ios::binary) << save;
    UseStore();
    Hero().Load(true);
    platform::Preferences::Use(nullptr);
  }
  // Starts as the game does on the files as they are.
  void StartGame() {
    persistence::DatabaseStorage().RemoveUnfinishedSaves();
    UseStore();
    Hero().Load(true);
  }
  // Runs `work` in a child on the files of the start, with writes held as in a frame, to
  // its end; the microseconds it took. The game is then started on what it left.
  long RunToTheEnd(const std::function<void()>& work) {
    Restore();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = Start(work);
    if (child <= 0) return 0;
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto length = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
    StartGame();
    return length;
  }
  // Rounds of `work` killed at a random moment within a little more than `length`: after
  // each, a start (and a second one) finds `worth` as it was, and nothing left pending.
  void KillAtRandomMoments(const std::function<void()>& work, long length,
                           const std::function<float()>& worth, float expected) {
    std::mt19937 random(15);
    std::uniform_int_distribution<long> moment(0, length + length / 10);
    for (int round = 0; round < 24; ++round) {
      Restore();
      const pid_t child = Start(work);
      ASSERT_GT(child, 0);
      std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
      ::kill(child, SIGKILL);
      int status = 0;
      ::waitpid(child, &status, 0);
      StartGame();
      ASSERT_EQ(worth(), expected) << "round " << round << ", gold " << Hero().gold;
      for (const char* key : {persistence::PENDING_SALE, persistence::PENDING_RANK_UP}) {
        EXPECT_FALSE(platform::Preferences::HasKey(key)) << key << ", round " << round;
      }
      EXPECT_FALSE(platform::Log::Contains("cannot be loaded")) << "round " << round;
      // The start left the files agreeing: a second start finds the same.
      platform::Preferences::Use(nullptr);
      StartGame();
      ASSERT_EQ(worth(), expected) << "round " << round;
    }
  }

  std::string store;
  std::string save;

 private:
  pid_t Start(const std::function<void()>& work) {
    const pid_t child = ::fork();
    EXPECT_GE(child, 0) << "fork failed";
    if (child != 0) return child;
    UseStore();
    platform::Preferences::HoldWrites(true);  // as the game's frames do
    work();
    ::_exit(0);
  }
};

}  // namespace testing_support

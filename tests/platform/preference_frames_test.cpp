#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "platform/preferences.h"
#include "platform/runtime.h"
#include "platform/scratch_folder_test.h"

namespace platform {
namespace {

// Stores the hero's numbers on every frame, a few keys at a time, as a wave's save does.
class Saver : public Component {
 public:
  void Update() override {
    ++frame;
    Preferences::SetInt("level", frame);
    Preferences::SetFloat("gold", static_cast<float>(frame) * 1.5f);
    Preferences::SetString("name", "Ada");
    Preferences::DeleteKey("stale");
  }
  int frame = 0;
};

// Reads preferences during the frame, as the game's components do.
class Reader : public Component {
 public:
  void Update() override { read(); }
  std::function<void()> read;
};

class PreferenceFramesTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    Preferences::Use(PreferenceStore::Open(file));
    saver = &runtime.scene().CreateObject("saver").AddComponent<Saver>();
  }
  void TearDown() override {
    Preferences::Use(nullptr);
    ScratchFolderTest::TearDown();
  }
  std::int64_t Commits() { return Preferences::Store().commits(); }

  const std::filesystem::path file = folder / "preferences.db";
  Runtime runtime;
  Saver* saver = nullptr;
};

TEST_F(PreferenceFramesTest, TheWritesOfAFrameCommitOnceAtItsEnd) {
  std::unique_ptr<PreferenceStore> reader = PreferenceStore::Open(file);
  ASSERT_NE(reader, nullptr);
  const std::int64_t before = Commits();
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(Commits() - before, 1);
  // Another connection sees the whole frame once it is over.
  EXPECT_EQ(reader->GetInt("level"), 1);
  EXPECT_EQ(reader->GetFloat("gold"), 1.5f);
  EXPECT_EQ(reader->GetString("name"), "Ada");

  // Writes between frames (a click handled before the frame) commit one by one.
  Preferences::SetInt("between", 1);
  Preferences::SetInt("between", 2);
  EXPECT_EQ(Commits() - before, 3);
  EXPECT_EQ(reader->GetInt("between"), 2);

  saver->enabled = false;
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(Commits() - before, 3) << "a frame without writes commits nothing";
}

TEST_F(PreferenceFramesTest, HeldWritesAreReadAtOnceAndCommittedOnRequest) {
  std::unique_ptr<PreferenceStore> reader = PreferenceStore::Open(file);
  ASSERT_NE(reader, nullptr);
  PreferenceStore& store = Preferences::Store();
  store.HoldWrites(true);
  store.SetInt("gold", 20);
  EXPECT_EQ(store.GetInt("gold"), 20);
  EXPECT_FALSE(reader->HasKey("gold"));
  // What a save file is about to rely on is committed first.
  store.CommitHeldWrites();
  EXPECT_EQ(reader->GetInt("gold"), 20);
  store.SetInt("gold", 30);
  // Closing the store commits what it still holds.
  Preferences::Use(nullptr);
  EXPECT_EQ(reader->GetInt("gold"), 30);
}

// What the game reads every frame (the lives clock, the volumes) comes from memory, and
// a read still gives what the database holds: this store's own writes at once, another
// connection's commits from the next frame on (between frames, at once).
TEST_F(PreferenceFramesTest, RepeatedReadsComeFromMemoryAndStillSeeEveryChange) {
  saver->enabled = false;
  std::unique_ptr<PreferenceStore> other = PreferenceStore::Open(file);
  ASSERT_NE(other, nullptr);
  PreferenceStore& store = Preferences::Store();
  other->SetInt("lives", 3);
  int seen = 0;
  auto reader = &runtime.scene().CreateObject("reader").AddComponent<Reader>();
  reader->read = [&] {
    for (int i = 0; i < 50; ++i) seen = Preferences::GetInt("lives");
  };
  runtime.Frame(1.0 / 60);
  const std::int64_t reads = store.databaseReads();
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(store.databaseReads(), reads) << "an unchanged value is read from memory";
  EXPECT_EQ(seen, 3);

  struct Change {
    const char* what;
    std::function<void()> change;
    int expected;
  };
  const std::vector<Change> changes = {
      {"this store's write", [] { Preferences::SetInt("lives", 4); }, 4},
      {"another connection's write", [&] { other->SetInt("lives", 5); }, 5},
      {"this store's delete", [] { Preferences::DeleteKey("lives"); }, 0},
      {"another connection's write of another kind", [&] { other->SetString("lives", "9"); }, 0},
      {"another connection's write together",
       [&] { other->WriteTogether([&] { other->SetInt("lives", 6); }); }, 6},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(Preferences::GetInt("lives"), c.expected) << "between frames";
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(seen, c.expected) << "in the next frame";
  }
  reader->read = [&] {
    Preferences::SetInt("lives", 7);
    seen = Preferences::GetInt("lives");
  };
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(seen, 7) << "a write is read back within its frame";
  EXPECT_EQ(other->GetInt("lives"), 7);
}

// A child process runs frames and tells the parent after each one; the parent kills it at
// a random moment. Whatever frame the child had reported is in the store, whole.
TEST_F(PreferenceFramesTest, AKilledProcessKeepsEveryFrameItHadFinished) {
  Preferences::Use(nullptr);
  std::mt19937 random(11);
  for (int round = 0; round < 8; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      Preferences::Use(PreferenceStore::Open(file));
      for (;;) {
        runtime.Frame(1.0 / 60);
        if (::write(pipeEnds[1], &saver->frame, sizeof saver->frame) < 0) ::_exit(1);
      }
    }
    ::close(pipeEnds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    int reported = 0;
    int frame = 0;
    while (::read(pipeEnds[0], &frame, sizeof frame) == sizeof frame) reported = frame;
    ::close(pipeEnds[0]);

    std::unique_ptr<PreferenceStore> store = PreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    const int level = store->GetInt("level");
    EXPECT_GE(level, reported) << "round " << round;
    EXPECT_LE(level, reported + 1) << "round " << round;
    EXPECT_EQ(store->GetFloat("gold"), static_cast<float>(level) * 1.5f) << "round " << round;
    store->DeleteAll();
  }
}

}  // namespace
}  // namespace platform

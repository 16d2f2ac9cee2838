/*
 * Checks the file layer that saves depend on: where data files live, which names are accepted, and
 * that a write either replaces the whole target or leaves it as it was. Writes go through a
 * temporary file beside the target, so the tests list the folder afterwards to prove that none is
 * left. Failures are provoked with real obstacles such as a size limit, a pipe or a missing
 * folder, and are recognised by the result and the captured log.
 */
#include "platform/files.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/scratch_folder_test.h"
#include "platform/unchanged_writes.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Lists a single level, temporary files included, which is how the tests notice leftovers.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Lowers the largest file size this process may write, so that a write fails the way
// it does on a full disk (the tests run as root, which ignores permissions).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Crossing the limit raises SIGXFSZ, which ends the process by default. Ignoring it first
    // turns the event into an ordinary write error.
    savedSignal_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    // Only the soft limit drops; the hard one stays, so the destructor may raise it again.
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the signal gets its old handler back, so no write can meet the
    // lowered limit with the default action in force. Both settings apply to the whole process, so
    // the object should live only as long as the write under test.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, savedSignal_);
  }

 private:
  rlimit saved_{};
  sighandler_t savedSignal_;
};

using FilesTest = ScratchFolderTest;

TEST_F(FilesTest, OnlyTheUnfinishedWritesOfGoneProcessesAreRemoved) {
  // 999999999 is above every process id Linux hands out.
  const std::string running = std::to_string(::getpid());
  // The flag says whether the file must survive. Only this target's name followed by .tmp, a
  // process id that is gone and a counter may be removed. A live id, an id that is not a number,
  // an extra suffix or another file's temporary all stay.
  const std::vector<std::pair<std::string, bool>> files = {
      {"save_slot.sav", true},
      {"save_slot.sav.tmp.999999999.0", false},
      {"save_slot.sav.tmp.999999999.17", false},
      {"save_slot.sav.tmp." + running + ".3", true},
      {"save_slot.sav.tmp.x.1", true},
      {"save_slot.sav.tmp.999999999.0.bak", true},
      {"save_slot.sav.corrupt-20380120-000000", true},
      {"preferences.db.tmp.999999999.0", true},
      {"notes.txt", true},
  };
  for (const auto& [name, kept] : files) std::ofstream(folder / name) << name;
  Log::BeginCapture();
  RemoveStaleTemporaryFiles(folder / "save_slot.sav");
  for (const auto& [name, kept] : files) EXPECT_EQ(fs::exists(folder / name), kept) << name;
  EXPECT_TRUE(Log::Contains("left by a write that never finished"));
}

TEST_F(FilesTest, DefaultDataDirectoryIsOneTemporaryFolder) {
  const fs::path& directory = DataDirectory::Get();
  EXPECT_TRUE(fs::is_directory(directory));
  EXPECT_EQ(directory.parent_path(), fs::temp_directory_path());
  // The same object comes back, so asking again does not make a second folder.
  EXPECT_EQ(&DataDirectory::Get(), &directory);
  EXPECT_EQ(DataDirectory::File("save_slot.sav"), directory / "save_slot.sav");
}

TEST_F(FilesTest, SetDataDirectoryCreatesItAndFilesGoThere) {
  // A copy, because Get returns a reference to the very path that Set replaces.
  const fs::path before = DataDirectory::Get();
  // Neither level exists yet, so Set has to create both.
  const fs::path chosen = folder / "player" / "data";
  DataDirectory::Set(chosen);
  EXPECT_TRUE(fs::is_directory(chosen));
  EXPECT_EQ(DataDirectory::Get(), chosen);
  EXPECT_EQ(DataDirectory::File(".hidden"), chosen / ".hidden");
  DataDirectory::Set(before);
  EXPECT_EQ(DataDirectory::Get(), before);
}

TEST_F(FilesTest, FileRefusesNamesThatAreNotPlain) {
  // Two dots are refused even in the middle of a name. The last name is built with an explicit
  // length to keep its zero byte, at which a C path would end early.
  for (const std::string& name :
       {std::string(), std::string("."), std::string(".."), std::string("../save_slot.sav"),
        std::string("a/b"), std::string("/etc/passwd"), std::string("a\\b"), std::string("..\\x"),
        std::string("x..y"), std::string("a\0b", 3)}) {
    Log::BeginCapture();
    EXPECT_EQ(DataDirectory::File(name), fs::path()) << name;
    EXPECT_TRUE(Log::Contains("Refused the data file name")) << name;
  }
}

TEST_F(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNothingElse) {
  const fs::path target = folder / "save_slot.sav";
  // The lengths go 12, 20, 0: a zero byte must survive, and the empty text must leave an empty
  // file that still reads as a value and not as nothing.
  for (const std::string& contents :
       {std::string("{\"items\":[]}"), std::string("longer\0binary\nsecond", 20), std::string()}) {
    ASSERT_TRUE(WriteFileAtomic(target, contents));
    EXPECT_EQ(ReadFile(target), contents);
    EXPECT_EQ(Entries(folder), std::set<std::string>{"save_slot.sav"});
  }
}

TEST_F(FilesTest, APiecewiseWriteAppearsWholeAtCommitAndNotAtAllWithout) {
  const fs::path target = folder / "sound.pcm";
  ASSERT_TRUE(WriteFileAtomic(target, "old"));
  {
    // Destroyed without Commit, which has to discard its temporary file as well.
    AtomicFileWriter abandoned(target);
    EXPECT_TRUE(abandoned.Append("half of a "));
  }
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(Entries(folder), std::set<std::string>{"sound.pcm"});
  AtomicFileWriter writer(target);
  EXPECT_TRUE(writer.Append("first, "));
  // Readers see the old contents for as long as the writer is open.
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_TRUE(writer.Append("second"));
  EXPECT_TRUE(writer.Commit());
  EXPECT_EQ(ReadFile(target), "first, second");
  EXPECT_EQ(Entries(folder), std::set<std::string>{"sound.pcm"});
}

TEST_F(FilesTest, AnUnchangedRewriteTouchesNothingButAnyOtherChangeIsWritten) {
  const fs::path target = folder / "save_slot.sav";
  // Each case writes "first", runs the step in between, then writes the second text; the flag says
  // whether that last write should leave the file alone.
  struct Case {
    const char* name;
    std::function<void()> between;
    std::string second;
    bool untouched;
  };
  const std::vector<Case> cases = {
      {"same text, nothing between", [] {}, "first", true},
      {"other text", [] {}, "second", false},
      {"replaced by another writer", [&] { WriteFileAtomic(target, "other"); }, "first", false},
      {"changed in place", [&] { std::ofstream(target) << "fir5t"; }, "first", false},
      {"removed", [&] { fs::remove(target); }, "first", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts without a file, so the first write is a real one.
    fs::remove(target);
    ASSERT_TRUE(WriteFileAtomicUnlessUnchanged(target, "first"));
    c.between();
    // Taken after the step in between, so that only the second write is measured. If the file was
    // removed, stat fails and the zeros remain, which match no real inode.
    struct stat before {};
    ::stat(target.c_str(), &before);
    ASSERT_TRUE(WriteFileAtomicUnlessUnchanged(target, c.second));
    struct stat after {};
    ::stat(target.c_str(), &after);
    EXPECT_EQ(ReadFile(target), c.second);
    // Replacing a file gives the name a new inode, so an equal number means nothing was written.
    // Comparing sizes would not do: "fir5t" is as long as "first".
    EXPECT_EQ(after.st_ino == before.st_ino, c.untouched);
    EXPECT_EQ(Entries(folder), std::set<std::string>{"save_slot.sav"});
  }
}

TEST_F(FilesTest, FailedWriteIsLoggedAndLeavesNoTrace) {
  std::ofstream(folder / "regular") << "x";
  fs::create_directories(folder / "a_directory" / "inside");
  // In turn: a parent that is a regular file, a target that is a directory, and a parent that does
  // not exist.
  for (const fs::path& target : {folder / "regular" / "save_slot.sav", folder / "a_directory",
                                 folder / "missing" / "save_slot.sav"}) {
    Log::BeginCapture();
    EXPECT_FALSE(WriteFileAtomic(target, "new")) << target;
    EXPECT_TRUE(Log::Contains("Could not write " + target.string())) << target;
    // The missing folder is not created along the way either.
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"a_directory", "regular"})) << target;
  }
  EXPECT_TRUE(fs::is_directory(folder / "a_directory" / "inside"));
  EXPECT_EQ(ReadFile(folder / "regular"), "x");
}

TEST_F(FilesTest, WriteThatRunsOutOfSpaceKeepsTheOldFile) {
  const fs::path target = folder / "save_slot.sav";
  ASSERT_TRUE(WriteFileAtomic(target, "old save"));
  Log::BeginCapture();
  {
    // 4096 bytes can't fit under 1024, so the write fails partway. The inner scope lifts the limit
    // before the checks.
    FileSizeLimit limit(1024);
    EXPECT_FALSE(WriteFileAtomic(target, std::string(4096, 'n')));
  }
  EXPECT_TRUE(Log::Contains("the old file is left as it was"));
  EXPECT_EQ(ReadFile(target), "old save");
  EXPECT_EQ(Entries(folder), std::set<std::string>{"save_slot.sav"});
}

TEST_F(FilesTest, ReadFileGivesNothingForWhatIsNotAReadableFile) {
  Log::BeginCapture();
  EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(ReadFile(folder / "missing" / "deeper"), std::nullopt);
  // A missing file is an ordinary answer and is not logged, unlike the odd files below.
  EXPECT_TRUE(Log::Captured().empty());

  // Opening a pipe for reading normally waits for a writer, so a reader that did not guard against
  // it would hang here.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  for (const fs::path& odd : {folder, folder / "pipe"}) {
    Log::BeginCapture();
    EXPECT_EQ(ReadFile(odd), std::nullopt) << odd;
    EXPECT_TRUE(Log::Contains("it is not a regular file")) << odd;
  }

  const fs::path huge = folder / "huge";
  // Braces are needed: with parentheses this line would declare a stream called huge instead of
  // creating the file.
  std::ofstream{huge};
  // One byte over the limit, reached by setting the length without writing the data.
  fs::resize_file(huge, kMaxReadFileBytes + 1);
  Log::BeginCapture();
  EXPECT_EQ(ReadFile(huge), std::nullopt);
  EXPECT_TRUE(Log::Contains("larger than"));
}

}  // namespace
}  // namespace platform

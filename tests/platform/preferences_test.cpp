/*
 * Checks the preference store at two levels: as an object that a test opens itself, and as the
 * process-wide store behind the static Preferences calls. Most tests write typed values under
 * string keys and read them back through the same in-memory store. The file tests open a database
 * in the scratch folder, use a second connection or a reopened store to show what reached the
 * file, and read the captured log where a call is expected to fail. Reads pass a default that
 * differs from the stored value wherever a lost value could otherwise go unnoticed.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/scratch_folder_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ScratchFolderTest {
 protected:
  // The base class is constructed first, so its folder is ready when this path is built. The path
  // alone opens nothing; tests that need a file pass it to Open.
  const fs::path file = folder / "preferences.db";
  // GoogleTest builds a new fixture for each test, so keys set in one test are not seen in the
  // next.
  std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
};

TEST_F(PreferenceStoreTest, FreshStoreGivesTheDefaults) {
  EXPECT_EQ(store->GetInt("FIRST_TIME", 1), 1);
  EXPECT_EQ(store->GetInt("FIRST_TIME"), 0);
  EXPECT_EQ(store->GetFloat("SaveSlot_1_gold", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("player_name", "nobody"), "nobody");
  EXPECT_EQ(store->GetString("player_name"), "");
  EXPECT_FALSE(store->HasKey("FIRST_TIME"));
}

TEST_F(PreferenceStoreTest, ValuesReadBackExactly) {
  const std::vector<int> ints = {0, 1, -1, 3, INT_MAX, INT_MIN};
  // Includes values that a detour through text or rounding could change: negative zero, the
  // largest float, and FLT_MIN / 8, which is subnormal.
  const std::vector<float> floats = {250.5f, 0.1f, 3.0f, -0.0f, FLT_MAX, FLT_MIN / 8, -1e-30f};
  // The explicit length 3 keeps the embedded zero byte; built from the bare literal, the string
  // would end after "a".
  const std::vector<std::string> texts = {"", "Hero", "Ünïcödé ✓", std::string("a\0b", 3),
                                          std::string(10000, 'x')};
  for (std::size_t i = 0; i < ints.size(); ++i) store->SetInt("int" + std::to_string(i), ints[i]);
  for (std::size_t i = 0; i < floats.size(); ++i) {
    store->SetFloat("float" + std::to_string(i), floats[i]);
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    store->SetString("text" + std::to_string(i), texts[i]);
  }
  for (std::size_t i = 0; i < ints.size(); ++i) {
    // 42 is not among the stored numbers, so a key that was not found cannot pass as a correct
    // read.
    EXPECT_EQ(store->GetInt("int" + std::to_string(i), 42), ints[i]) << i;
  }
  for (std::size_t i = 0; i < floats.size(); ++i) {
    const float read = store->GetFloat("float" + std::to_string(i), 42);
    // Compares bytes because -0.0f == 0.0f is true, so an ordinary comparison would miss a lost
    // sign.
    EXPECT_EQ(std::memcmp(&read, &floats[i], sizeof read), 0) << floats[i] << " read as " << read;
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(store->GetString("text" + std::to_string(i), "default"), texts[i]) << i;
    EXPECT_TRUE(store->HasKey("text" + std::to_string(i)));
  }
  // A default-constructed view has a null data pointer. It must still be stored as an empty text
  // under an existing key, or the read below would give "default".
  store->SetString("unset", std::string_view());
  EXPECT_EQ(store->GetString("unset", "default"), "");
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneValueOfOneKind) {
  store->SetInt("n", 5);
  store->SetFloat("whole", 3.0f);
  store->SetString("digits", "12");
  // Reading a value as another kind gives the caller's default and converts nothing: the int 5
  // read as a float gives 2.5, and the text "12" read as an int gives 9.
  EXPECT_EQ(store->GetFloat("n", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("n", "d"), "d");
  EXPECT_EQ(store->GetInt("whole", 9), 9);
  EXPECT_EQ(store->GetString("whole", "d"), "d");
  EXPECT_EQ(store->GetInt("digits", 9), 9);
  EXPECT_EQ(store->GetFloat("digits", 2.5f), 2.5f);

  store->SetInt("n", 6);
  EXPECT_EQ(store->GetInt("n"), 6);
  // A write of another kind replaces the value instead of adding a second one beside it, so the
  // int 6 is gone and GetInt falls back to -1.
  store->SetString("n", "six");
  EXPECT_EQ(store->GetInt("n", -1), -1);
  EXPECT_EQ(store->GetString("n"), "six");
}

TEST_F(PreferenceStoreTest, DeletingRemovesOnlyWhatWasAsked) {
  store->SetInt("a", 1);
  store->SetString("b", "two");
  store->DeleteKey("a");
  // Deleting an absent key must leave the other keys as they were.
  store->DeleteKey("never set");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("a", 7), 7);
  EXPECT_EQ(store->GetString("b"), "two");

  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("b"));
  store->SetInt("a", 3);
  EXPECT_EQ(store->GetInt("a"), 3);
}

TEST_F(PreferenceStoreTest, KeysAreStoredLiterally) {
  const std::vector<std::string> keys = {
      "'", "\"",    "'; DROP TABLE preferences; --", "a%", "a_", "?1", "\\", "Key", "key",
      " ", "a'b\"c"};
  // Each key gets its own index as value, so if two keys such as "Key" and "key" were treated as
  // one, the earlier would read back the later's number.
  for (std::size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
  }
  // If stored keys acted as patterns, "a%" or "a_" would match "ab"; if case were ignored, "KEY"
  // would match too.
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("ab"));
  EXPECT_FALSE(store->HasKey("KEY"));
  // Taken as a pattern, "a%" would delete "a_" as well.
  store->DeleteKey("a%");
  EXPECT_TRUE(store->HasKey("a_"));
  EXPECT_FALSE(store->HasKey("a%"));
}

TEST_F(PreferenceStoreTest, FileStoreKeepsEveryWriteAtOnce) {
  std::unique_ptr<PreferenceStore> writer = PreferenceStore::Open(file);
  ASSERT_NE(writer, nullptr);
  EXPECT_TRUE(fs::is_regular_file(file));
  writer->SetInt("SaveSlot_1_level", 12);
  writer->SetFloat("SaveSlot_1_gold", 250.5f);
  writer->SetString("player_name", "Ada");

  // A second connection sees the values while the first is still open: nothing waits
  // for a flush or a close.
  std::unique_ptr<PreferenceStore> reader = PreferenceStore::Open(file);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->GetInt("SaveSlot_1_level"), 12);

  // Both connections are closed first, so the reopened store can only get its values from disk.
  writer.reset();
  reader.reset();
  std::unique_ptr<PreferenceStore> reopened = PreferenceStore::Open(file);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("SaveSlot_1_level"), 12);
  EXPECT_EQ(reopened->GetFloat("SaveSlot_1_gold"), 250.5f);
  EXPECT_EQ(reopened->GetString("player_name"), "Ada");
}

TEST_F(PreferenceStoreTest, UnusableFileIsLoggedAndLeftAlone) {
  const std::string garbage(4096, 'g');
  std::ofstream(folder / "not_a_database") << garbage;
  std::ofstream(folder / "regular") << "x";
  // Three ways to fail: a file whose content is no database, a path that runs through a regular
  // file, and a folder that does not exist.
  for (const fs::path& bad : {folder / "not_a_database", folder / "regular" / "preferences.db",
                              folder / "missing" / "preferences.db"}) {
    Log::BeginCapture();
    EXPECT_EQ(PreferenceStore::Open(bad), nullptr) << bad;
    EXPECT_TRUE(Log::Contains("Could not open the preference store")) << bad;
  }
  // A failed open must not overwrite or recreate the file it was given.
  EXPECT_EQ(ReadFile(folder / "not_a_database"), garbage);
}

TEST_F(PreferenceStoreTest, FailingDatabaseCallsAreLoggedAndGiveTheDefault) {
  std::unique_ptr<PreferenceStore> opened = PreferenceStore::Open(file);
  ASSERT_NE(opened, nullptr);
  opened->SetInt("kept", 1);
  // Damage the database, its write-ahead log and its index under the open store.
  for (const fs::path& part :
       {file, fs::path(file.string() + "-wal"), fs::path(file.string() + "-shm")}) {
    // Opening for both in and out does not truncate, so each file keeps its size and only its
    // bytes are replaced.
    std::fstream(part, std::ios::in | std::ios::out | std::ios::binary)
        << std::string(fs::file_size(part), '!');
  }

  Log::BeginCapture();
  EXPECT_EQ(opened->GetInt("kept", 7), 7);
  EXPECT_TRUE(Log::Contains("Could not read the preference \"kept\""));
  opened->SetInt("new", 2);
  EXPECT_TRUE(Log::Contains("Could not store the preference \"new\""));
  opened->DeleteAll();
  EXPECT_TRUE(Log::Contains("Could not delete all preferences"));
}

TEST_F(PreferenceStoreTest, ProcessWideStoreIsInMemoryUntilOneIsUsed) {
  Preferences::Use(nullptr);
  Preferences::SetInt("BGM", 0);
  EXPECT_EQ(Preferences::GetInt("BGM", 1), 0);

  std::unique_ptr<PreferenceStore> opened = PreferenceStore::Open(file);
  ASSERT_NE(opened, nullptr);
  // Use takes over ownership, so this pointer is kept to read the same store directly and show
  // that the static calls reach it.
  PreferenceStore* given = opened.get();
  Preferences::Use(std::move(opened));
  EXPECT_EQ(&Preferences::Store(), given);
  EXPECT_FALSE(Preferences::HasKey("BGM"));
  Preferences::SetFloat("SaveSlot_1_xp", 0.5f);
  Preferences::SetString("player_name", "Ada");
  EXPECT_EQ(given->GetFloat("SaveSlot_1_xp"), 0.5f);
  EXPECT_EQ(Preferences::GetString("player_name"), "Ada");
  Preferences::DeleteKey("player_name");
  EXPECT_FALSE(given->HasKey("player_name"));
  Preferences::DeleteAll();
  EXPECT_FALSE(given->HasKey("SaveSlot_1_xp"));

  // Passing null replaces the file store with a new, empty in-memory one: "BGM", set in the
  // earlier in-memory store, does not come back.
  Preferences::Use(nullptr);
  EXPECT_NE(&Preferences::Store(), given);
  EXPECT_FALSE(Preferences::HasKey("BGM"));
}

}  // namespace
}  // namespace platform

#include "persistence/database_storage.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "items/ui_item_database.h"
#include "persistence/saved_records.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "spells/custom_invoker.h"
#include "spells/ui_spell_database.h"

namespace persistence {
namespace {

namespace fs = std::filesystem;
using platform::Log;

// The two tables of the process, emptied around each test, and a save slot of the
// test's own in the data directory.
class DatabaseStorageTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::BeginCapture();  // a load logs the whole file
    platform::Resources::Register(spells::UISpellDatabase::kResourcePath,
                                  {{"spells", nlohmann::json::array()}});
    Clear();
    storage.saveSlotName = testing::UnitTest::GetInstance()->current_test_info()->name();
    RemoveFiles();
  }
  void TearDown() override {
    Log::EndCapture();
    Clear();
    RemoveFiles();
  }
  // The save, its recovery copies and what killed writers left.
  void RemoveFiles() const {
    for (const auto& entry : fs::directory_iterator(Path().parent_path())) {
      if (entry.path().filename().string().starts_with(storage.saveSlotName)) {
        fs::remove(entry.path());
      }
    }
  }

  static void Clear() {
    items::UIItemDatabase::Instance().DeleteAll();
    Spells().DeleteAll();
  }
  static spells::UISpellDatabase& Spells() { return *spells::UISpellDatabase::Instance(); }
  static std::vector<items::ItemRef>& Items() { return items::UIItemDatabase::Instance().items; }
  fs::path Path() const { return platform::DataDirectory::Get() / storage.saveSlotName; }
  // The contents of the recovery copies of damaged saves.
  std::multiset<std::string> Copies() const {
    std::multiset<std::string> copies;
    const std::string prefix = storage.saveSlotName + DatabaseStorage::kCorruptTag + "-";
    for (const auto& entry : fs::directory_iterator(Path().parent_path())) {
      if (entry.path().filename().string().starts_with(prefix)) {
        copies.insert(*platform::ReadFile(entry.path()));
      }
    }
    return copies;
  }

  // A full game: 24 items and the eighteen spells, with values play can reach (a load
  // keeps those as they are).
  void FillTables() {
    for (int id = 1; id <= 24; ++id) {
      items::ItemRef item = FullItem(id);
      item->Damage = 2;
      item->MagicResistance = 3;
      Items().push_back(item);
    }
    int id = 0;
    for (const std::string& name : spells::CustomInvoker::possibleSpells) {
      Spells().spells.push_back(FullSpell(++id, name));
      if (name == spells::CustomInvoker::POTION) Spells().spells.back()->Value = 7;
    }
  }
  // A new storage for the load, as the game makes one for every load.
  void Load() {
    DatabaseStorage loader;
    loader.saveSlotName = storage.saveSlotName;
    loader.Load();
  }
  void Write(const std::string& text) { std::ofstream(Path(), std::ios::binary) << text; }

  DatabaseStorage storage;
};

TEST_F(DatabaseStorageTest, ALoadBringsBackWhatWasSavedAndRebuildsTheCatalogueFields) {
  FillTables();
  const std::vector<nlohmann::json> items = [] {
    std::vector<nlohmann::json> saved;
    for (const auto& item : Items()) saved.push_back(SavedFields(*item));
    return saved;
  }();
  ASSERT_TRUE(storage.Save());
  Clear();
  Load();

  ASSERT_EQ(Items().size(), 24u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(SavedFields(*Items()[i]), items[i]) << i;
    EXPECT_NE(Items()[i]->Icon, nullptr) << "icons are looked up again";
  }
  ASSERT_EQ(Spells().spells.size(), 18u);
  for (std::size_t i = 0; i < Spells().spells.size(); ++i) {
    const spells::UISpellInfo& loaded = *Spells().spells[i];
    const auto saved = FullSpell(static_cast<int>(i) + 1, loaded.Name);
    EXPECT_EQ(loaded.Name, spells::CustomInvoker::possibleSpells[i]);
    EXPECT_EQ(loaded.ID, saved->ID);
    EXPECT_EQ(loaded.SlotPosition, saved->SlotPosition);
    EXPECT_EQ(loaded.Rank, saved->Rank);
    // What the catalogue defines comes from the catalogue, not from the file.
    const auto fresh =
        spells::CustomInvoker::GetSpellInfo(std::make_shared<spells::UISpellInfo>(*saved));
    EXPECT_EQ(loaded.Description, fresh->Description) << loaded.Name;
    EXPECT_EQ(loaded.Cooldown, fresh->Cooldown) << loaded.Name;
    EXPECT_EQ(loaded.IconPath, fresh->IconPath) << loaded.Name;
    EXPECT_EQ(loaded.Icon, fresh->Icon) << loaded.Name;
  }
  const auto potion = std::find_if(Spells().spells.begin(), Spells().spells.end(),
                                   [](const auto& spell) { return spell->Name == "Potion"; });
  ASSERT_NE(potion, Spells().spells.end());
  EXPECT_EQ((*potion)->Value, 7) << "the potion stock is the saved one";
}

TEST_F(DatabaseStorageTest, WithoutAFileBothTablesAreEmpty) {
  FillTables();
  Load();
  EXPECT_TRUE(Items().empty());
  EXPECT_TRUE(Spells().spells.empty());
  EXPECT_TRUE(Copies().empty());
}

// Each damaged file in a row is kept as a recovery copy of its own, up to a cap.
TEST_F(DatabaseStorageTest, AnUnreadableFileLoadsAsNoTablesAndIsKeptAside) {
  FillTables();
  ASSERT_TRUE(storage.Save());
  const std::string good = *platform::ReadFile(Path());
  const std::vector<std::string> unreadable = {good.substr(0, good.size() / 2),
                                               "",
                                               "save",
                                               R"({"items":{"ID":1}})",
                                               R"({"items":[{"ID":"one"}]})",
                                               std::string(DatabaseStorage::kMaxBytes + 1, ' ')};
  for (std::size_t i = 0; i < unreadable.size(); ++i) {
    const std::string& bad = unreadable[i];
    Write(bad);
    FillTables();
    Log::EndCapture();
    Log::BeginCapture();
    Load();
    EXPECT_TRUE(Log::Contains("cannot be loaded")) << bad.substr(0, 40);
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(Spells().spells.empty());
    EXPECT_FALSE(fs::exists(Path()));
    const std::multiset<std::string> copies = Copies();
    EXPECT_EQ(copies.count(bad), 1u) << "the damaged file is kept as it was";
    EXPECT_EQ(copies.size(), std::min(i + 1, platform::kKeptAsideCopies));
  }
  EXPECT_EQ(Copies().count(unreadable.front()), 0u) << "the oldest copy gave way";
  // The next save writes a new file beside the copies.
  FillTables();
  ASSERT_TRUE(storage.Save());
  EXPECT_TRUE(fs::exists(Path()));
  EXPECT_EQ(Copies().size(), platform::kKeptAsideCopies);
}

// A save killed at any moment leaves the previous file or the new one, whole.
TEST_F(DatabaseStorageTest, KillingTheProcessDuringASaveAlwaysLeavesAFileThatLoads) {
  FillTables();
  ASSERT_TRUE(storage.Save());
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) storage.Save();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    Load();
    ASSERT_EQ(Items().size(), 24u) << "round " << round;
    ASSERT_EQ(Spells().spells.size(), 18u) << "round " << round;
    EXPECT_TRUE(Copies().empty());
    Clear();
    FillTables();
  }
  // The next start removes what the killed writers left, and only that.
  storage.RemoveUnfinishedSaves();
  for (const auto& entry : fs::directory_iterator(Path().parent_path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(storage.saveSlotName + ".tmp."))
        << entry.path();
  }
  EXPECT_TRUE(fs::exists(Path()));
}

}  // namespace
}  // namespace persistence

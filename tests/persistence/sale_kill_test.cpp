#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/fight_scene.h"
#include "items/ui_item_database.h"
#include "persistence/database_storage.h"
#include "persistence/sale_commit.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace persistence {
namespace {

namespace fs = std::filesystem;
using platform::Preferences;

// The real scene on files in the data directory: a hero without gold and a full bag of
// 24 items worth 3000 copper in all, saved.
class SaleKillTest : public testing_support::FightScene {
 protected:
  static constexpr float kWorth = 3000;

  void SetUp() override {
    platform::Log::BeginCapture();
    FightScene::SetUp();
    RemoveFiles();
    UseStore();
    std::vector<items::ItemRef>& table = items::UIItemDatabase::Instance().items;
    table.clear();
    for (int i = 1; i <= 24; ++i) {
      auto item = std::make_shared<items::UIItemInfo>();
      item->ID = 100 + i;
      item->Name = "KnightHelm";
      item->EquipType = items::UIEquipmentType::Head;
      item->Position = i;
      item->SellValue = static_cast<float>(10 * i);
      table.push_back(item);
    }
    Hero().gold = 0;
    Hero().Save(true);
    Preferences::Use(nullptr);
    store = *platform::ReadFile(StoreFile());
    save = *platform::ReadFile(SaveFile());
  }
  void TearDown() override {
    FightScene::TearDown();
    RemoveFiles();
    platform::Log::EndCapture();
  }

  static fs::path StoreFile() { return platform::DataDirectory::File("preferences.db"); }
  static fs::path SaveFile() { return platform::DataDirectory::File("save_slot.sav"); }
  static void UseStore() {
    Preferences::Use(platform::PreferenceStore::OpenKeepingDamagedAside(StoreFile()));
  }
  static void RemoveFiles() {
    for (const auto& entry : fs::directory_iterator(platform::DataDirectory::Get())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("preferences.db") || name.starts_with("save_slot.sav")) {
        fs::remove(entry.path());
      }
    }
  }
  // The data directory as it was before the sale, with the hero's tables loaded from it.
  void Restore() {
    Preferences::Use(nullptr);
    RemoveFiles();
    std::ofstream(StoreFile(), std::ios::binary) << store;
    std::ofstream(SaveFile(), std::ios::binary) << save;
    UseStore();
    Hero().Load(true);
    Preferences::Use(nullptr);
  }
  // Starts as the game does on the files as they are; the gold and the value of the
  // items it then holds.
  float WorthAfterStart() {
    DatabaseStorage().RemoveUnfinishedSaves();
    UseStore();
    Hero().Load(true);
    float worth = Hero().gold;
    for (const items::ItemRef& item : items::UIItemDatabase::Instance().items) {
      worth += item->SellValue;
    }
    return worth;
  }
  // In a child of its own: a quarter of the bag sold one item at a time through the game,
  // the rest as one batch, as the automatic sale of a full bag does.
  pid_t StartSelling() {
    const pid_t child = ::fork();
    if (child != 0) return child;
    UseStore();
    Preferences::HoldWrites(true);  // as the game's frames do
    const std::vector<items::ItemRef> records = items::UIItemDatabase::Instance().items;
    std::vector<const items::UIItemInfo*> rest;
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (i < records.size() / 4) {
        Game().Sell(*records[i]);
      } else {
        rest.push_back(records[i].get());
      }
    }
    SellItems(Hero(), rest);
    ::_exit(0);
  }

  std::string store;
  std::string save;
};

TEST_F(SaleKillTest, AKillAtAnyMomentOfASaleNeitherDoublesNorLosesMoney) {
  // One sale run to its end measures how long a sale takes.
  Restore();
  const auto start = std::chrono::steady_clock::now();
  const pid_t whole = StartSelling();
  ASSERT_GT(whole, 0);
  int status = 0;
  ::waitpid(whole, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto length = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();
  EXPECT_EQ(WorthAfterStart(), kWorth);
  EXPECT_EQ(Hero().gold, kWorth);
  EXPECT_TRUE(items::UIItemDatabase::Instance().items.empty());

  std::mt19937 random(15);
  std::uniform_int_distribution<long> moment(0, length + length / 10);
  for (int round = 0; round < 24; ++round) {
    Restore();
    const pid_t child = StartSelling();
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    ASSERT_EQ(WorthAfterStart(), kWorth) << "round " << round << ", gold " << Hero().gold;
    EXPECT_FALSE(Preferences::HasKey(PENDING_SALE)) << "round " << round;
    EXPECT_FALSE(platform::Log::Contains("cannot be loaded")) << "round " << round;
    // The start left the files agreeing: a second start finds the same.
    Preferences::Use(nullptr);
    ASSERT_EQ(WorthAfterStart(), kWorth) << "round " << round;
  }
}

}  // namespace
}  // namespace persistence

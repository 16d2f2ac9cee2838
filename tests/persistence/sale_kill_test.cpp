#include <gtest/gtest.h>

#include <vector>

#include "items/ui_item_database.h"
#include "persistence/kill_rounds.h"
#include "persistence/sale_commit.h"

namespace persistence {
namespace {

// A hero without gold and a full bag of 24 items worth 3000 copper in all, saved.
class SaleKillTest : public testing_support::KillRounds {
 protected:
  static constexpr float kWorth = 3000;

  void SetUp() override {
    KillRounds::SetUp();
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
    KeepFilesAsTheStart();
  }
  // The gold and the value of the items the hero holds.
  float Worth() {
    float worth = Hero().gold;
    for (const items::ItemRef& item : items::UIItemDatabase::Instance().items) {
      worth += item->SellValue;
    }
    return worth;
  }
  // A quarter of the bag sold one item at a time through the game, the rest as one batch,
  // as the automatic sale of a full bag does.
  void Sell() {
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
  }
};

TEST_F(SaleKillTest, AKillAtAnyMomentOfASaleNeitherDoublesNorLosesMoney) {
  const long length = RunToTheEnd([this] { Sell(); });
  EXPECT_EQ(Worth(), kWorth);
  EXPECT_EQ(Hero().gold, kWorth);
  EXPECT_TRUE(items::UIItemDatabase::Instance().items.empty());
  KillAtRandomMoments([this] { Sell(); }, length, [this] { return Worth(); }, kWorth);
}

}  // namespace
}  // namespace persistence

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/calculation_util.h"
#include "persistence/kill_rounds.h"
#include "platform/widgets/button.h"
#include "platform/widgets/window.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"

namespace persistence {
namespace {

// A hero of a new game (two spells of rank 1) with 1000 copper, saved.
class RankUpKillTest : public testing_support::KillRounds {
 protected:
  static constexpr float kGold = 1000;

  void SetUp() override {
    KillRounds::SetUp();
    Hero().gold = kGold;
    KeepFilesAsTheStart();
  }
  // The gold and what the ranks above the first were bought for.
  float Worth() {
    float worth = Hero().gold;
    for (const auto& spell : spells::UISpellDatabase::Instance()->spells) {
      for (int rank = 1; rank < spell->Rank; ++rank) {
        worth += std::nearbyint(game::CalculationUtil::GetRankUpCost(rank));
      }
    }
    return worth;
  }
  // Each spell ranked up four times in turn with the spell book's buttons, a press a
  // frame, whose end commits the frame's preference writes.
  void RankUp() {
    game::Locator::GetUIHandler()->spellBookUIWindow->Show();
    for (int round = 0; round < 4; ++round) {
      for (std::size_t row = 0; row < 2; ++row) {
        std::vector<platform::Button*> buttons;
        for (platform::GameObject* shown :
             game::Locator::GetSpellLogic()->m_Container->children()) {
          if (!shown->destroyPending()) {
            buttons.push_back(shown->GetComponentInChildren<platform::Button>());
          }
        }
        ASSERT_EQ(buttons.size(), 2u);
        ASSERT_TRUE(buttons[row]->Press());
        platform::Preferences::CommitHeldWrites();
      }
    }
  }
};

TEST_F(RankUpKillTest, AKillAtAnyMomentOfARankUpNeitherTakesTheGoldWithoutTheRankNorTheReverse) {
  const long length = RunToTheEnd([this] { RankUp(); });
  EXPECT_EQ(Worth(), kGold);
  EXPECT_EQ(Hero().gold, kGold - 2 * (20 + 30 + 40 + 50));
  for (const auto& spell : spells::UISpellDatabase::Instance()->spells) EXPECT_EQ(spell->Rank, 5);
  KillAtRandomMoments([this] { RankUp(); }, length, [this] { return Worth(); }, kGold);
}

}  // namespace
}  // namespace persistence

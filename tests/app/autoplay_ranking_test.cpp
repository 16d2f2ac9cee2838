/*
 * Checks which spell the automatic player ranks up and how its casts are counted. The first test
 * hands in fixed cast counts and steps the hero's gold across the price; the second reads the
 * counts from the casting part itself.
 */
#include "app/autoplay_ranking.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay_casting.h"
#include "game/fight_scene.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"

namespace app {
namespace {

class AutoplayRankingTest : public testing_support::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    ButtonNamed("NewGameButton").Press();
    Advance(3.2);  // the first enemy is walking in
  }
  // A name not in the database gives -1, which no expected rank equals, so a misspelt name fails
  // the check.
  static int Rank(const char* name) {
    for (const auto& spell : spells::UISpellDatabase::Instance()->spells) {
      if (spell->Name == name) return spell->Rank;
    }
    return -1;
  }
  bool BookOpen() {
    const auto& book = game::Locator::GetUIHandler()->spellBookUIWindow;
    return book && book->IsOpen();
  }

  std::ostringstream out;
};

TEST_F(AutoplayRankingTest, ItBuysTheNextRankOfTheSpellCastMostWhenItCanAffordIt) {
  AutoplayRanking ranking(out);
  const std::map<std::string, int> casts = {{"Blast", 5}, {"Potion", 2}};
  Hero().gold = 19;  // a rank-1 spell costs 20
  ranking.AfterFrame(casts);
  EXPECT_EQ(Rank("Blast"), 1);
  EXPECT_EQ(out.str(), "");

  // Blast leads by 5 casts to 2. Its price of 20 leaves 25 of the 45 gold, too little for the 30
  // of rank 3, so the next call with the same counts buys nothing.
  Hero().gold = 45;
  ranking.AfterFrame(casts);
  EXPECT_EQ(Rank("Blast"), 2);
  EXPECT_EQ(Rank("Potion"), 1);
  EXPECT_FLOAT_EQ(Hero().gold, 25);
  EXPECT_EQ(out.str(), "spell ranked up Blast to rank 2\n");
  EXPECT_FALSE(BookOpen());
  EXPECT_FALSE(Game().paused) << "the book is closed again and the fight runs on";
  ranking.AfterFrame(casts);  // rank 3 costs 30
  EXPECT_EQ(Rank("Blast"), 2);

  ranking.AfterFrame({});  // nothing cast yet: nothing to rank
  EXPECT_FLOAT_EQ(Hero().gold, 25);
}

TEST_F(AutoplayRankingTest, CastsAreCountedOnlyWhenTheBarTakesThem) {
  AutoplayCasting off(false);
  off.AfterFrame();
  EXPECT_TRUE(off.Casts().empty());

  AutoplayCasting on;
  on.AfterFrame();
  EXPECT_EQ(on.Casts(), (std::map<std::string, int>{{"Blast", 1}}))
      << "the potion waits for a hurt hero";
  // The cast refused here must not raise the count, which stays at 1.
  on.AfterFrame();  // Blast is cooling down now
  EXPECT_EQ(on.Casts().at("Blast"), 1);
}

}  // namespace
}  // namespace app

/*
 * Pins down how buffs reach a character's stats and how the buff list is kept. AddBuff puts a
 * record into the character's list and an icon on the hero's bar, while UpdateData computes the
 * stats anew from the base values and the list, so a changed list shows in the stats only after an
 * update. buffCount mirrors the size of the list; RemoveBuff and a failed HasBuffActive refresh
 * it, and it lags when a test assigns the list directly.
 */
#include "combat/combat_scene.h"
#include "platform/log.h"

namespace combat {
namespace {

using std::make_shared;

// A buff of `type` and `value` folded into a character whose base stats are all 10 and
// whose attack interval is 1.6 s; which stat moves, to what.
struct ExecuteCase {
  int type;
  float value;
  // Null where none of the checked stats may move.
  float CharacterData::*stat;
  float expected;
};

class BuffExecute : public testing::TestWithParam<ExecuteCase> {};

TEST_P(BuffExecute, ChangesOnlyItsOwnStat) {
  const ExecuteCase& c = GetParam();
  CharacterData data;
  data.baseIntelligence = data.baseStrength = data.baseBlockChance = data.baseThorns = 10;
  data.baseArmor = data.baseAgility = 10;
  // Crit chance has no base set here and comes from agility: with a factor of 1, 10 agility gives
  // the 10 that the check expects.
  data.critFromAgiMulti = 1;
  data.baseAttackSpeed = 1.6f;
  data.buffs.push_back(make_shared<Buff>(c.type, 10, c.value, "icon"));
  data.UpdateData();
  float CharacterData::*stats[] = {&CharacterData::intelligence, &CharacterData::strength,
                                   &CharacterData::critChance,   &CharacterData::attack_speed,
                                   &CharacterData::blockChance,  &CharacterData::thorns,
                                   &CharacterData::armor};
  // Looks at all seven stats, so that a buff spilling into a second one fails; with a null stat
  // each has to stay at its base.
  for (float CharacterData::*stat : stats) {
    const float base = stat == &CharacterData::attack_speed ? 1.6f : 10.0f;
    EXPECT_FLOAT_EQ(data.*stat, stat == c.stat ? c.expected : base);
  }
}

// Strength and the other plain stats add, 10 + 4 = 14, while armor multiplies, 10 × 1.8 = 18, and
// flurry cuts the interval, 1.6 × 0.75 = 1.2. The expected 0 of the null rows is never read.
INSTANTIATE_TEST_SUITE_P(
    Types, BuffExecute,
    testing::Values(ExecuteCase{Buff::BUFF_INT, 4, &CharacterData::intelligence, 14},
                    ExecuteCase{Buff::BUFF_STR, 4, &CharacterData::strength, 14},
                    ExecuteCase{Buff::BUFF_CRIT_ALL_DAY, 4, &CharacterData::critChance, 14},
                    // the interval shrinks by 25 percent
                    ExecuteCase{Buff::BUFF_FLURRY, 25, &CharacterData::attack_speed, 1.2f},
                    ExecuteCase{Buff::BUFF_SHIELD_WALL, 4, &CharacterData::blockChance, 14},
                    ExecuteCase{Buff::BUFF_RETALLIATION, 4, &CharacterData::thorns, 14},
                    ExecuteCase{Buff::BUFF_ARMOR, 1.8f, &CharacterData::armor, 18},
                    ExecuteCase{Buff::BUFF_SHIELD, 4, nullptr, 0},
                    ExecuteCase{Buff::BUFF_REJUVINATION, 4, nullptr, 0},
                    ExecuteCase{Buff::BUFF_MAGIC_SHIELD, 4, nullptr, 0},
                    ExecuteCase{Buff::BUFF_MAGIC_WEAPON, 4, nullptr, 0},
                    ExecuteCase{Buff::DEBUFF_BURN, 4, nullptr, 0}, ExecuteCase{42, 4, nullptr, 0}));

TEST(BuffLifecycle, RunChangesNothingAndCompletionIsLogged) {
  const combat::Buff buff(combat::Buff::BUFF_STR, 5, 3, "str");
  buff.Run();
  platform::Log::BeginCapture();
  buff.BuffComplete();
  EXPECT_TRUE(platform::Log::Contains("Buff is completed"));
  platform::Log::EndCapture();
  EXPECT_FLOAT_EQ(buff.value, 3);
}

TEST(BuffStacking, SameTypeBuffsNeverMergeAndAllApplyInOrder) {
  CharacterData data;
  data.baseAttackSpeed = 1.6f;
  data.baseArmor = 10;
  for (int i = 0; i < 2; ++i) {
    data.buffs.push_back(make_shared<Buff>(Buff::BUFF_FLURRY, 15, 25, "flurry"));
    data.buffs.push_back(make_shared<Buff>(Buff::BUFF_ARMOR, 15, 1.8f, "armor"));
    data.buffs.push_back(make_shared<Buff>(Buff::BUFF_STR, 15, 5, "rage"));
  }
  data.UpdateData();
  EXPECT_FLOAT_EQ(data.attack_speed, 0.9f);  // 1.6 × 0.75 × 0.75
  EXPECT_NEAR(data.armor, 32.4f, 1e-4);      // 10 × 1.8 × 1.8
  // From a base of 0 this is 5 + 5; merged buffs would give 5.
  EXPECT_FLOAT_EQ(data.strength, 10);
}

using BuffList = CombatScene;

TEST_F(BuffList, ABuffOnAnyCharacterShowsOnTheHerosBarAndRecomputesTheHero) {
  CharacterData& boss = AddEnemy("Boss");
  StartAll();
  // Set after the start, so boss.armor stays 0 until the boss is recomputed.
  boss.baseArmor = 10;
  // A marker that the base of 0 cannot produce: it vanishes only if the hero is recomputed.
  hero->strength = 99;
  auto armor = make_shared<Buff>(Buff::BUFF_ARMOR, 5, 1.8f, "armor");
  boss.AddBuff(armor);

  ASSERT_EQ(heroBar->holders.size(), 1u);
  EXPECT_EQ(heroBar->holders[0].buff, armor);
  EXPECT_TRUE(boss.gameObject().GetComponent<ui::BuffUI>()->holders.empty());
  EXPECT_EQ(boss.buffs.size(), 1u);
  EXPECT_EQ(boss.buffCount, 1);
  EXPECT_FLOAT_EQ(hero->strength, 0);  // the hero was recomputed
  EXPECT_FLOAT_EQ(boss.armor, 0);      // the boss was not
  boss.UpdateData();
  EXPECT_FLOAT_EQ(boss.armor, 18);
}

TEST_F(BuffList, RemovingARecordTakesThatRecordOnly) {
  auto a = make_shared<Buff>(Buff::BUFF_STR, 15, 5, "rage");
  auto b = make_shared<Buff>(Buff::BUFF_STR, 15, 5, "rage");
  // Assigned directly, past AddBuff, so buffCount is still 0.
  hero->buffs = {a, b};
  platform::Log::BeginCapture();
  // Records are matched by identity, not by content. Even when none matches, the count is
  // refreshed to 2.
  hero->RemoveBuff(make_shared<Buff>(Buff::BUFF_STR, 15, 5, "rage"));  // equal, not the same
  EXPECT_TRUE(platform::Log::Contains("Removing buff of type : 2"));
  platform::Log::EndCapture();
  EXPECT_EQ(hero->buffs.size(), 2u);
  EXPECT_EQ(hero->buffCount, 2);
  hero->RemoveBuff(b);
  EXPECT_EQ(hero->buffs, (std::vector<std::shared_ptr<Buff>>{a}));
  EXPECT_EQ(hero->buffCount, 1);
}

TEST_F(BuffList, RemovingByTypeTakesTheLastOfThatType) {
  auto first = make_shared<Buff>(Buff::BUFF_STR, 15, 5, "rage");
  auto flurry = make_shared<Buff>(Buff::BUFF_FLURRY, 15, 5, "flurry");
  auto last = make_shared<Buff>(Buff::BUFF_STR, 15, 5, "rage");
  hero->buffs = {first, flurry, flurry, last};
  platform::Log::BeginCapture();
  // The search goes through the whole list, finds positions 0 and 3 and drops the last find, as
  // the log lines below show.
  hero->RemoveBuff(Buff::BUFF_STR);
  const std::vector<std::string> lines = platform::Log::EndCapture();
  EXPECT_EQ(lines, (std::vector<std::string>{"Removing buff of type : 2 by index",
                                             "Found buff to remove at position : 0",
                                             "Found buff to remove at position : 3"}));
  EXPECT_EQ(hero->buffs, (std::vector<std::shared_ptr<Buff>>{first, flurry, flurry}));
  EXPECT_EQ(hero->buffCount, 3);
  platform::Log::BeginCapture();
  // A type that is not in the list leaves it as it was.
  hero->RemoveBuff(Buff::BUFF_INT);
  platform::Log::EndCapture();
  EXPECT_EQ(hero->buffs.size(), 3u);
}

TEST_F(BuffList, AFailedLookupRefreshesTheCount) {
  hero->buffs = {make_shared<Buff>(Buff::BUFF_STR, 15, 5, "rage")};
  EXPECT_TRUE(hero->HasBuffActive(Buff::BUFF_STR));
  EXPECT_EQ(hero->buffCount, 0);  // a hit leaves the mirror as it was
  EXPECT_FALSE(hero->HasBuffActive(Buff::BUFF_INT));
  EXPECT_EQ(hero->buffCount, 1);
}

TEST_F(BuffList, AFightStartClearsBuffsAndRefillsButLeavesTheBar) {
  StartAll();
  hero->AddBuff(make_shared<Buff>(Buff::BUFF_STR, 60, 5, "rage"));
  hero->level = 5;
  // Zero hit points make the refill visible.
  hero->hp = 0;
  hero->ClearBuffsAndStats();
  EXPECT_TRUE(hero->buffs.empty());
  EXPECT_FLOAT_EQ(hero->strength, 0);
  EXPECT_FLOAT_EQ(hero->maxHp, 15);
  EXPECT_FLOAT_EQ(hero->hp, 15);
  EXPECT_EQ(heroBar->holders.size(), 1u);
  // The leftover icon counts down and then removes nothing.
  platform::Log::BeginCapture();
  // One second past the buff's 60, so the icon runs out and asks for a record the list no longer
  // holds.
  runtime.Advance(61);
  platform::Log::EndCapture();
  EXPECT_TRUE(heroBar->holders.empty());
  EXPECT_TRUE(hero->buffs.empty());
}

}  // namespace
}  // namespace combat

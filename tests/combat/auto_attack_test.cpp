/*
 * Drives auto-attacks in a small combat scene on an exact clock and compares the times of strikes
 * and hits with the expected ones. Run steps frame by frame, noting under each character's name
 * when an attack trigger was set and when hit points fell. A strike and its hit are apart by the
 * damage delay, so some tests stop between the two to kill a side, switch the target or seed the
 * random stream. Unless a test sets other delays, the first strike falls at 2.5 s and its damage
 * lands 1 s later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/auto_attack.h"
#include "combat/character_animation.h"
#include "combat/combat_scene.h"
#include "game/locator.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/random.h"

namespace combat {
namespace {

// Divides the 0.1 s tick, so that every tick falls on a frame and times are exact.
constexpr double kFrame = 0.05;
constexpr double kTolerance = 1e-6;
// Count compares whole lines, so this must match the logged text to the letter.
constexpr const char* kDropped = "Self or target has died before dealing damage.";

// What one armed character did: the game times of its strikes (an attack trigger
// set) and of the hits it took (its hit points went down).
struct Record {
  std::vector<double> strikes;
  std::vector<double> hits;
};

class AutoAttackScene : public CombatScene {
 protected:
  // The hero and new enemies survive every hit here; nobody starts in position.
  AutoAttackScene() { hero->baseHp = 1000; }

  // Gives the character an animated rig and an auto-attack, and puts it in position.
  AutoAttack& Arm(CharacterData& data) {
    platform::GameObject& object = data.gameObject();
    object.AddComponent<platform::Animator>();
    object.AddComponent<CharacterAnimation>();
    data.isInPosition = true;
    return object.AddComponent<AutoAttack>();
  }
  CharacterData& Enemy(const std::string& name = "Enemy") {
    CharacterData& enemy = AddEnemy(name);
    enemy.baseHp = 1000;
    enemy.isInPosition = true;
    return enemy;
  }

  // Runs frames of kFrame for `seconds` of game time, writing down strikes and hits.
  void Run(double seconds) {
    // Ending a little early keeps a rounded-down sum from costing an extra frame: 10 s are 200
    // frames, not 201.
    const double end = runtime.clock().GameTime() + seconds - kTolerance;
    while (runtime.clock().GameTime() < end) {
      std::map<CharacterData*, float> before;
      // A character that joins during the frame is missing here; it then reads as 0 hit points
      // before and gets no false hit.
      for (CharacterData* c : Characters()) before[c] = c->hp;
      runtime.Frame(kFrame);
      const double now = runtime.clock().GameTime();
      for (CharacterData* c : Characters()) {
        Record& record = records[c->gameObject().name()];
        // Only the net change counts, so damage healed within the same frame would not be noted.
        if (c->hp < before[c]) record.hits.push_back(now);
        auto* rig = c->gameObject().GetComponent<platform::Animator>();
        // The single | consumes both triggers each frame; with || a Jab would leave a Slash set
        // for the next frame.
        if (rig != nullptr && (rig->ConsumeTrigger("Jab") | rig->ConsumeTrigger("Slash"))) {
          record.strikes.push_back(now);
        }
      }
    }
  }
  std::vector<CharacterData*> Characters() {
    std::vector<CharacterData*> all{hero};
    for (platform::GameObject* enemy : game::Locator::GetEnemies()) {
      all.push_back(enemy->GetComponent<CharacterData>());
    }
    return all;
  }
  static int Count(const char* line) {
    int n = 0;
    for (const std::string& l : platform::Log::Captured()) n += l == line ? 1 : 0;
    return n;
  }

  std::map<std::string, Record> records;
};

// Seeds the shared random stream so that the next hit, which first draws its crit,
// rolls `value` from the auto damage range lo … hi − 1.
void SeedSoThatTheNextHitRolls(int lo, int hi, int value) {
  // Loops for ever if value lies outside lo … hi − 1.
  for (std::uint64_t seed = 1;; ++seed) {
    platform::Random::Seed(seed);
    platform::Random::Range(0, 100);
    if (platform::Random::Range(lo, hi) == value) {
      // Rewinds the stream, so that the hit repeats these two draws. Nothing else may draw in
      // between.
      platform::Random::Seed(seed);
      return;
    }
  }
}

struct Cadence {
  const char* what;
  float attackSpeed;
  double shortest;
  double longest;
};

class StrikeCadence : public AutoAttackScene, public testing::WithParamInterface<Cadence> {};

TEST_P(StrikeCadence, StrikesFallOnTheTickGridAndEachHitLandsOneSecondAfterItsSwing) {
  hero->baseAttackSpeed = GetParam().attackSpeed;
  Enemy();
  Arm(*hero);
  StartAll();
  Run(10);

  const Record& hero = records["Hero"];
  const Record& enemy = records["Enemy"];
  ASSERT_GE(hero.strikes.size(), 4u);
  EXPECT_NEAR(hero.strikes[0], 2.5, kTolerance);
  for (std::size_t i = 0; i < hero.strikes.size(); ++i) {
    // Turns the time since the first strike into ticks; a strike at 4.1 s is 16 ticks on.
    const double ticks = (hero.strikes[i] - 2.5) / 0.1;
    EXPECT_NEAR(ticks, std::round(ticks), 1e-4) << "strike " << i << " is off the grid";
    if (i == 0) continue;
    const double gap = hero.strikes[i] - hero.strikes[i - 1];
    EXPECT_GE(gap, GetParam().shortest - kTolerance);
    EXPECT_LE(gap, GetParam().longest + kTolerance);
  }
  // A strike in the last second has not landed when the run ends: one at 9.5 s would hit at 10.5
  // s.
  const auto landed = std::count_if(hero.strikes.begin(), hero.strikes.end(),
                                    [](double t) { return t + 1.0 <= 10 + kTolerance; });
  ASSERT_EQ(enemy.hits.size(), static_cast<std::size_t>(landed));
  for (std::size_t i = 0; i < enemy.hits.size(); ++i) {
    EXPECT_NEAR(enemy.hits[i], hero.strikes[i] + 1.0, kTolerance);
  }
}

// The interval is noticed only at a tick: 0.25 s waits for the tick at 0.3 s, while 1.6 s may take
// one more because of rounding. Zero and negative intervals strike at every tick.
INSTANTIATE_TEST_SUITE_P(AttackSpeeds, StrikeCadence,
                         testing::Values(Cadence{"slow", 1.6f, 1.6, 1.7},
                                         Cadence{"between_ticks", 0.25f, 0.3, 0.3},
                                         Cadence{"zero", 0, 0.1, 0.1},
                                         Cadence{"negative", -2, 0.1, 0.1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(AutoAttackScene, TemplateDataSetsBothDelaysAndAnEnemyStrikesTheHero) {
  CharacterData& enemy = Enemy();
  AutoAttack& attack = Arm(enemy);
  attack.ReadFields({{"TimeBeforeFirstAttack", 1.0}, {"TimeForDamageAfterAnimationStarted", 0.4}});
  enemy.baseAttackSpeed = 100;
  hero->isInPosition = true;
  StartAll();
  Run(3);
  EXPECT_EQ(records["Enemy"].strikes.size(), 1u);
  ASSERT_EQ(records["Hero"].hits.size(), 1u);
  EXPECT_NEAR(records["Enemy"].strikes[0], 1.0, kTolerance);
  EXPECT_NEAR(records["Hero"].hits[0], 1.4, kTolerance);
}

struct Death {
  const char* who;
  bool attacker;
};

class PendingDamage : public AutoAttackScene, public testing::WithParamInterface<Death> {};

// Swings every 0.3 s with the damage 1 s behind: three are in flight at any time.
TEST_P(PendingDamage, OverlappingHitsLandOnTheirOwnAndAreDroppedOnceEitherSideIsDead) {
  hero->baseAttackSpeed = 0.3f;
  CharacterData& enemy = Enemy();
  Arm(*hero);
  StartAll();
  Run(3.55);  // swings at 2.5, 2.8, 3.1 and 3.4; the first hit has landed at 3.5
  ASSERT_EQ(records["Hero"].strikes.size(), 4u);
  ASSERT_EQ(records["Enemy"].hits.size(), 1u);

  (GetParam().attacker ? hero : &enemy)->hp = 0;
  platform::Log::BeginCapture();
  // The three open hits fall due at 3.8, 4.1 and 4.4 s, all within this run to 5.55 s. Setting hp
  // to 0 above is not noted as a hit, since Run takes its first reading afterwards.
  Run(2);
  EXPECT_EQ(Count(kDropped), 3);
  platform::Log::EndCapture();
  EXPECT_EQ(records["Hero"].strikes.size(), 4u);
  EXPECT_EQ(records["Enemy"].hits.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(WhoDies, PendingDamage,
                         testing::Values(Death{"attacker", true}, Death{"target", false}),
                         [](const auto& info) { return std::string(info.param.who); });

TEST_F(AutoAttackScene, AWalkingEnemyNeitherStrikesNorIsStruck) {
  CharacterData& enemy = Enemy();
  enemy.isInPosition = false;
  Arm(*hero);
  Arm(enemy).TimeBeforeFirstAttack = 0.5f;
  // Arm has put the enemy in position, so it is taken out again.
  enemy.isInPosition = false;
  StartAll();
  Run(5);
  EXPECT_TRUE(records["Hero"].strikes.empty());
  EXPECT_TRUE(records["Enemy"].strikes.empty());

  enemy.isInPosition = true;  // arrived
  // Both first delays, 2.5 s and 0.5 s, ran out during the walk, so one tick is enough.
  Run(0.1);
  EXPECT_EQ(records["Hero"].strikes.size(), 1u);
  EXPECT_EQ(records["Enemy"].strikes.size(), 1u);
}

TEST_F(AutoAttackScene, ADeadMinionLastInTheRosterBlocksTheHeroUntilItsBodyIsRemoved) {
  CharacterData& boss = Enemy("Boss");
  Arm(*hero);
  StartAll();
  CharacterData& minion = Enemy("Minion");
  Run(2);
  minion.TakeDamage(1e6f, false, 1, 0, nullptr);  // removed 1.25 s later, at 3.25
  // At 3.2 s the hero is past its first delay of 2.5 s, but the body is still last in the roster.
  Run(1.2);
  EXPECT_TRUE(records["Hero"].strikes.empty());
  Run(0.15);
  ASSERT_EQ(records["Hero"].strikes.size(), 1u);
  EXPECT_NEAR(records["Hero"].strikes[0], 3.3, kTolerance);
  EXPECT_EQ(heroObject->GetComponent<AutoAttack>()->target.Get(), &boss);
}

TEST_F(AutoAttackScene, TheHitLandsOnTheTargetOfTheMomentItLands) {
  hero->baseAttackSpeed = 100;
  CharacterData& boss = Enemy("Boss");
  AutoAttack& attack = Arm(*hero);
  StartAll();
  Run(3);  // swung at the boss at 2.5
  CharacterData& minion = Enemy("Minion");
  // One frame for the minion to join before the attack looks for a target again.
  Run(0.05);
  attack.ResetTarget();
  // Covers 3.5 s, when the swing at the boss lands; the damage goes to the minion, the new target.
  Run(1);
  EXPECT_TRUE(records["Boss"].hits.empty());
  EXPECT_EQ(records["Minion"].hits.size(), 1u);
  EXPECT_EQ(attack.target.Get(), &minion);
  EXPECT_FLOAT_EQ(boss.hp, boss.maxHp);
}

struct Bonus {
  const char* what;
  float critChance;
  float dealt;
};

class MagicWeapon : public AutoAttackScene, public testing::WithParamInterface<Bonus> {};

TEST_P(MagicWeapon, EveryMagicWeaponBuffAddsAfterTheCritFactor) {
  hero->baseAttackSpeed = 100;
  CharacterData& enemy = Enemy();
  Arm(*hero);
  StartAll();
  hero->autoDamage = 10;  // rolls 8 … 11
  // 100 is above every draw of 0 … 99 and −1 below, so the crit is certain or impossible.
  hero->critChance = GetParam().critChance;
  hero->buffs.push_back(std::make_shared<Buff>(Buff::BUFF_MAGIC_WEAPON, 60, 5, "weapon"));
  hero->buffs.push_back(std::make_shared<Buff>(Buff::BUFF_MAGIC_WEAPON, 60, 3, "weapon"));
  hero->buffs.push_back(std::make_shared<Buff>(Buff::BUFF_STR, 60, 7, "rage"));
  Run(2.55);
  ASSERT_EQ(records["Hero"].strikes.size(), 1u);

  // The strike draws for its animation, so the seed is set after it, with only the hit to come.
  SeedSoThatTheNextHitRolls(8, 12, 10);
  Run(1);
  EXPECT_FLOAT_EQ(enemy.maxHp - enemy.hp, GetParam().dealt);
}

// The crit factor of 1.25 applies to the roll alone: 10 × 1.25 + 5 + 3 = 20.5. If it took in the
// buffs, 18 × 1.25 would give 22.5.
INSTANTIATE_TEST_SUITE_P(Crits, MagicWeapon,
                         testing::Values(Bonus{"crit", 100, 12.5f + 5 + 3},
                                         Bonus{"plain", -1, 10 + 5 + 3}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(AutoAttackScene, LifeStealHealsItsShareOfTheDamageDealt) {
  hero->baseAttackSpeed = 100;
  hero->baseLifeSteal = 10;
  Enemy();
  Arm(*hero);
  StartAll();
  hero->autoDamage = 40;  // rolls 32 … 47
  hero->critChance = -1;
  hero->hp = 50;
  Run(2.55);
  SeedSoThatTheNextHitRolls(32, 48, 40);
  Run(1);
  ASSERT_EQ(records["Enemy"].hits.size(), 1u);
  // 10 percent of 40 is 4, so 50 rises to 54.
  EXPECT_FLOAT_EQ(hero->hp, 54);
}

}  // namespace
}  // namespace combat

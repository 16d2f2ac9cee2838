/*
 * Runs boss mechanics in the real game scene on virtual time. Fight builds an enemy from base
 * stats and a list of component descriptions, installs it as the game's test enemy and starts a
 * game. The tests then advance time to just before or after a timer is due and read armour,
 * floors, minions or the hero's health. Times in a test count from Fight's return, when the boss's
 * own timers have just begun.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/auto_attack.h"
#include "combat/bosses/armor_changer.h"
#include "combat/bosses/fire_floor.h"
#include "combat/bosses/fire_floor_spawner.h"
#include "combat/bosses/minion_spawner.h"
#include "combat/buff.h"
#include "combat/character_movement.h"
#include "content/boss_effects.h"
#include "content/boss_roster.h"
#include "content/enemy_roster.h"
#include "game/fight_scene.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/sprites/sprite_rig.h"
#include "ui/buff_ui.h"

namespace combat {
namespace {

using nlohmann::json;

// The real scene with every wave spawning one boss made for the test: hardly hurt by
// the hero, hardly hurting it, never blocking, so only its mechanics count.
class BossFightTest : public testing_support::FightScene {
 protected:
  // Starts a new game against a boss with these mechanics and extra stats; returns once
  // it has spawned and started (game time 3.1 s).
  CharacterData& Fight(std::vector<json> mechanics, json stats = json::object(),
                       const char* look = "Boss") {
    // The zero level multipliers keep health and damage from growing with the level, so the
    // numbers in the tests hold on any wave.
    json base = {{"baseHp", 1e6},         {"baseDamage", 0.01},     {"baseAttackSpeed", 3},
                 {"baseBlockChance", -1}, {"hpLevelMultiplier", 0}, {"damageLevelMultiplier", 0}};
    // Keys in stats replace those of the base or join them: a baseDamage of 0.4 displaces 0.01,
    // while baseArmor is added. update throws for a value that is not an object, hence
    // json::object() as the default.
    base.update(stats);
    content::CharacterSpec spec = content::Enemy(look, base, 1.4f, 3.0f);
    spec.extraComponents = std::move(mechanics);
    // Must be set before the button starts the game, so that the first spawn already uses it. It
    // stays in force for later waves until a test resets it.
    Game().testEnemy = content::CharacterTemplate(spec);
    EXPECT_TRUE(ButtonNamed("NewGameButton").Press());
    Advance(3.1);
    // ASSERT_NE would not compile here, because its early return needs a function returning void.
    EXPECT_NE(Enemy(), nullptr);
    return *Enemy();
  }
  static json Mechanic(const char* type, json fields) {
    return {{"type", type}, {"fields", std::move(fields)}};
  }
  static json Floors(json fields = json::object()) {
    json all = {{"firstTime", 1},
                {"timeBetween", 5},
                {"spawnPosition", {10.5f, content::kGroundTop, 0}},
                {"fireFloorTemplate", content::FireFloorTemplate()}};
    // The caller's fields win over these defaults, so a test names just what it changes, such as a
    // firstTime of 100 to keep floors away.
    all.update(fields);
    return Mechanic("FireFloorSpawner", all);
  }
  std::vector<platform::GameObject*> FireFloors() {
    std::vector<platform::GameObject*> floors;
    for (platform::GameObject* object : runtime.scene().Objects()) {
      // A destroyed object can still be listed by the scene until it is removed, so pending ones
      // are left out of the count.
      if (object->GetComponent<FireFloor>() != nullptr && !object->destroyPending()) {
        floors.push_back(object);
      }
    }
    return floors;
  }
  platform::GameObject& JumpButton() { return *game::Locator::GetUIHandler()->jumpButton; }
  // The hero as the floor tests want it: 100 hit points, no magic resistance, no block.
  void PlainHero() {
    // With 100 points a floor of damage 0.5 leaves exactly 50. Calling this again restores the
    // hero between cases.
    Hero().maxHp = 100;
    Hero().hp = 100;
    Hero().magicResistance = 0;
    Hero().blockChance = -1;
  }
};

TEST_F(BossFightTest, GrowingArmourMultipliesAndLowersThePhysicalDamageTaken) {
  // Capture starts before the fight so that no boost can be logged ahead of it.
  platform::Log::BeginCapture();
  CharacterData& boss = Fight({Mechanic("ArmorAdder", json::object())}, {{"baseArmor", 20}});
  platform::GameObject* hero = game::Locator::GetPlayer();
  struct Case {
    float armor;
  };
  // The defaults: a boost after 5 s and every 5 s, each 1.8 times the armour.
  for (const Case c : {Case{20}, Case{36}, Case{64.8f}}) {
    // Half a period puts the checks midway between boosts, at 2.5, 7.5 and 12.5 s, where small
    // timing differences don't matter. The armour goes 20, 20 × 1.8 = 36, 36 × 1.8 = 64.8.
    Advance(2.5);
    EXPECT_NEAR(boss.armor, c.armor, 1e-3f);
    const float dealt = boss.TakeDamage(10, false, 2, 0, hero);
    // Ten points of damage shrink to 100 / 30 = 3.33, then 100 / 46 = 2.17, then 100 / 74.8 =
    // 1.34.
    EXPECT_NEAR(dealt, 100 / (c.armor + 10), 1e-3f) << c.armor;
    Advance(2.5);
  }
  const std::vector<std::string> log = platform::Log::EndCapture();
  // The loop ends at 15 s, so the third boost has come although no case reads its armour.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Adding buff increase armor for boss!"), 3);
  // The boss keeps every boost.
  EXPECT_EQ(boss.buffs.size(), 3u);
}

TEST_F(BossFightTest, SwitchingArmourStartsWithTheMagicResistOneAndChangesTheLook) {
  const json phys = {{"Name", "Plate"},
                     {"EquipType", 4},
                     {"EquipSprite", "KnightArmor"},
                     {"Armor", 50},
                     {"MagicResistance", 0}};
  const json mr = {{"Name", "Robe"},
                   {"EquipType", 4},
                   {"EquipSprite", "MageRobe"},
                   {"Armor", 0},
                   {"MagicResistance", 50}};
  // The base armour of 7 appears in none of the expected values: what the boss wears replaces it
  // and is not added to it.
  CharacterData& boss =
      Fight({{{"type", "SpriteRig"}},
             Mechanic("ArmorChanger", {{"timeBetween", 5}, {"physArmor", phys}, {"mrArmor", mr}})},
            {{"baseArmor", 7}});
  const auto& changer = *boss.gameObject().GetComponent<ArmorChanger>();
  const auto& rig = *boss.gameObject().GetComponent<platform::SpriteRig>();
  struct Case {
    int equipped;
    float armor, magicResistance;
    const char* shape;
  };
  // The first change comes at once (firstTime 0), then one every 5 s.
  for (const Case c : {Case{2, 0, 50, "robe"}, Case{1, 50, 0, "plate"}, Case{2, 0, 50, "robe"}}) {
    // 2 stands for the robe from mrArmor and 1 for the plate from physArmor. The checks fall at 0,
    // 5 and 10 s, just after each change.
    EXPECT_EQ(changer.itemEquipped, c.equipped);
    EXPECT_EQ(boss.armor, c.armor);
    EXPECT_EQ(boss.magicResistance, c.magicResistance);
    // front() on an empty vector is undefined, so the test stops here if the rig has no armour
    // layer.
    ASSERT_FALSE(rig.Layers().upperArmour.empty());
    EXPECT_EQ(rig.Layers().upperArmour.front()->shape, c.shape);
    Advance(5);
  }
}

TEST_F(BossFightTest, AFloorBurnsAShareOfTheHerosHitPointsOnceWhateverItTouches) {
  // A boss without mechanics spawns no floors, so the one placed by hand below is the only one.
  Fight({});
  PlainHero();
  platform::Log::BeginCapture();
  platform::Template floorTemplate =
      *platform::Template::FromJson(content::FireFloorTemplate(), nullptr);
  // One unit below the hero's position it touches him from the start, and with its speed set to 0
  // it stays until the test moves it.
  platform::GameObject& floor = runtime.scene().Instantiate(
      floorTemplate, game::Locator::GetPlayer()->Position() + platform::Vec3{0, -1, 0});
  FireFloor& burning = *floor.GetComponent<FireFloor>();
  burning.damage = 0.5f;
  burning.movementSpeed = 0;
  Advance(0.1);
  EXPECT_FLOAT_EQ(Hero().hp, 50);
  EXPECT_TRUE(burning.hasDoneDamage);
  // Out of touch and back on, as after a landing: no second hit.
  floor.SetPosition(floor.Position() + platform::Vec3{5, 0, 0});
  // Time has to pass after each move for the loss and the return of contact to be noticed. A
  // second burn would leave less than 50.
  Advance(0.1);
  floor.SetPosition(floor.Position() + platform::Vec3{-5, 0, 0});
  Advance(0.1);
  EXPECT_FLOAT_EQ(Hero().hp, 50);
  // Contains is asked while the capture still runs, before EndCapture takes the lines away.
  EXPECT_TRUE(platform::Log::Contains("FIREFLOR HIT!!! Taking damage"));
  platform::Log::EndCapture();
}

TEST_F(BossFightTest, FloorsComeFromTheRightWithTheBossesDamageAndGoWhenItDies) {
  // The field 0.5 is a factor: the spawned floor carries it multiplied by the boss's autoDamage,
  // not the bare number.
  CharacterData& boss = Fight({Floors({{"damage", 0.5f}})}, {{"baseDamage", 0.4}});
  // Shown by the boss's start.
  EXPECT_TRUE(JumpButton().activeSelf());
  Advance(1);
  // Stops the test if no floor came, since front() is called next.
  ASSERT_EQ(FireFloors().size(), 1u);
  platform::GameObject& floor = *FireFloors().front();
  EXPECT_FLOAT_EQ(floor.GetComponent<FireFloor>()->damage, 0.5f * boss.autoDamage);
  const float x = floor.Position().x;
  Advance(0.5);
  // Half a second at the template's 5 units a second moves it 2.5 to the left.
  EXPECT_NEAR(floor.Position().x, x - 2.5f, 0.1f);
  // Far more than the boss's million hit points, so one blow kills. The floor reference must not
  // be used after this, as the floor goes with the boss.
  boss.TakeDamage(1e7f, false, 1, 0, game::Locator::GetPlayer());
  Advance(0.1);
  EXPECT_TRUE(FireFloors().empty());
}

TEST_F(BossFightTest, AJumpInTimeClearsAFloorAndStandingStillDoesNot) {
  Fight({});
  platform::Template floorTemplate =
      *platform::Template::FromJson(content::FireFloorTemplate(), nullptr);
  struct Case {
    bool jump;
    float hpAfter;
  };
  for (const Case c : {Case{true, 100}, Case{false, 50}}) {
    // Each case starts from full health and reads the hero's position anew.
    PlainHero();
    const platform::Vec3 hero = game::Locator::GetPlayer()->Position();
    platform::GameObject& floor =
        runtime.scene().Instantiate(floorTemplate, {hero.x + 5, content::kGroundTop, 0});
    FireFloor& burning = *floor.GetComponent<FireFloor>();
    burning.damage = 0.5f;
    // At 5 units a second the floor is under the hero a second later; the jump is
    // highest half a second after the press.
    Advance(0.5);
    if (c.jump) game::Locator::GetPlayerCharacterMovement()->Jump();
    // By now the floor has travelled 15 units and is well past the hero, who has had time to land.
    Advance(2.5);
    EXPECT_EQ(burning.hasDoneDamage, !c.jump);
    // The tolerance leaves room for the boss's own tiny blows during the three seconds.
    EXPECT_NEAR(Hero().hp, c.hpAfter, 0.5f) << c.jump;
    // Without this the old floor would still be in the scene during the next case.
    runtime.scene().Destroy(floor);
    Advance(0.5);
  }
}

TEST_F(BossFightTest, TheJumpShowsOnlyForFloorsAndTheKeysJumpToo) {
  // The first floor is due after 100 s, so none arrives in this test: the button shows because the
  // boss can send floors.
  Fight({Floors({{"firstTime", 100}})});
  EXPECT_TRUE(JumpButton().activeSelf());
  // The hero has only just stopped walking to its place: its feet settle first.
  Advance(0.5);
  for (platform::Key key : {platform::Key::kSpace, platform::Key::kUpArrow}) {
    runtime.input().KeyPressed(key);
    Advance(1.0 / 60);
    runtime.input().KeyReleased(key);
    EXPECT_TRUE(game::Locator::GetPlayerCharacterMovement()->isJumping);
    // The hero must be down again before the next key, or its jump could not be told from this
    // one.
    Advance(2);
    EXPECT_FALSE(game::Locator::GetPlayerCharacterMovement()->isJumping);
  }
  // Stays after the boss, until the next regular wave.
  Game().testEnemy.reset();
  KillEnemy();
  Advance(1);
  EXPECT_TRUE(JumpButton().activeSelf());
  Advance(1.5);
  ASSERT_NE(Enemy(), nullptr);
  EXPECT_FALSE(JumpButton().activeSelf());
}

TEST_F(BossFightTest, AMinionTurnsTheHerosBladeAtOnceAndItsDeathStartsNoWave) {
  content::CharacterSpec runt = content::GoblinRunt();
  runt.stats["baseHp"] = 1e5;  // outlasts the hero's blows
  CharacterData& boss = Fight({Mechanic(
      "MinionSpawner", {{"firstTime", 4},
                        {"timeBetween", 100},
                        {"spawnPosition", {8, -1.5f, 0}},
                        {"minionTemplate", content::CharacterTemplate(runt)->ToJson()}})});
  const AutoAttack& attack = *game::Locator::GetPlayer()->GetComponent<AutoAttack>();
  // At 3.8 s the boss is still alone; 0.25 s later the minion has been there for about 0.05 s, and
  // the hero must already have changed target.
  Advance(3.8);
  EXPECT_EQ(attack.target.Get(), &boss);
  Advance(0.25);
  ASSERT_EQ(game::Locator::GetEnemies().size(), 2u);
  // With both alive GetEnemy gives the minion, not the boss; after its death it gives the boss
  // again.
  platform::GameObject* minion = game::Locator::GetEnemy();
  EXPECT_EQ(minion->name(), "Goblin Runt");
  EXPECT_EQ(attack.target.Get(), minion->GetComponent<CharacterData>());
  Advance(2);
  EXPECT_EQ(minion->GetComponent<CharacterData>()->level, Game().level);
  const float xp = Hero().xp;
  const int level = Hero().level;
  minion->GetComponent<CharacterData>()->TakeDamage(1e7f, false, 1, 0, game::Locator::GetPlayer());
  // Gaining a level may use up the experience, so a higher level counts as a reward as well.
  EXPECT_TRUE(Hero().xp > xp || Hero().level > level);
  Advance(3);
  // A won wave would have raised the level within these three seconds.
  EXPECT_EQ(Game().level, 1);
  ASSERT_EQ(game::Locator::GetEnemies().size(), 1u);
  EXPECT_EQ(game::Locator::GetEnemy(), &boss.gameObject());
}

TEST_F(BossFightTest, ARetryAfterDyingAmongMinionsLeavesNoEnemyBehind) {
  Fight({Mechanic(
      "MinionSpawner",
      {{"firstTime", 0.5f},
       {"timeBetween", 0.5f},
       {"spawnPosition", {8, -1.5f, 0}},
       {"minionTemplate", content::CharacterTemplate(content::GoblinRunt())->ToJson()}})});
  Advance(1.2);
  // Minions come at 0.5 and 1.0 s, so with the boss there are at least three enemies at 1.2 s.
  ASSERT_GE(game::Locator::GetEnemies().size(), 3u);
  // An enemy is named as the source of the blow, and Retry follows with no frame between, while
  // the minions are still in the scene.
  Hero().TakeDamage(1e7f, false, 1, 0, game::Locator::GetEnemy());
  Game().Retry();
  Advance(1);
  EXPECT_TRUE(game::Locator::GetEnemies().empty());
}

TEST_F(BossFightTest, APauseHoldsFloorsAndEveryBossTimer) {
  CharacterData& boss =
      Fight({Floors(), Mechanic("ArmorAdder", {{"firstTime", 2}})}, {{"baseArmor", 20}});
  // Stops after the floor due at 1 s and before the boost due at 2 s, so both a moving object and
  // a waiting timer are caught by the pause.
  Advance(1.1);
  ASSERT_EQ(FireFloors().size(), 1u);
  platform::GameObject& floor = *FireFloors().front();
  const float x = floor.Position().x;
  Game().PauseGame();
  // Long enough for four more floors and several boosts if the timers ran on.
  Advance(20);
  EXPECT_EQ(floor.Position().x, x);
  EXPECT_EQ(FireFloors().size(), 1u);
  EXPECT_EQ(boss.armor, 20);
  Game().ResumeGame();
  // Game time reaches 2.1 s, just past the boost: 20 × 1.8 = 36. The floor covers about 5 units,
  // more than the 4 asked for.
  Advance(1);
  EXPECT_LT(floor.Position().x, x - 4);
  EXPECT_EQ(boss.armor, 36);
}

TEST_F(BossFightTest, TheShieldBubbleFollowsTheHerosMagicShield) {
  platform::GameObject& bubble = *game::Locator::GetPlayer()->Find("MagicShield");
  EXPECT_FALSE(bubble.activeSelf());
  platform::Log::BeginCapture();
  // The pointer is kept because the same buff is handed to RemoveBuff; the test does not wait for
  // it to run out.
  auto shield = std::make_shared<Buff>(Buff::BUFF_MAGIC_SHIELD, 10, 30, "shield");
  Hero().AddBuff(shield);
  Advance(0.1);
  EXPECT_TRUE(bubble.activeSelf());
  Hero().RemoveBuff(shield);
  Advance(0.1);
  EXPECT_FALSE(bubble.activeSelf());
  std::vector<std::string> log = platform::Log::EndCapture();
  std::erase_if(log,
                [](const std::string& line) { return line.find("shield") == std::string::npos; });
  // Comparing the whole list also shows that each message comes once, at the change, and not in
  // every frame. Unrelated lines were dropped above.
  EXPECT_EQ(log, (std::vector<std::string>{"Activating shield", "Disabling shield"}));
}

}  // namespace
}  // namespace combat

/*
 * Checks how game objects are looked up, how enemy and boss templates are chosen and read, and how
 * a scene is loaded in steps. A lookup test creates its Runtime first, then puts tagged objects
 * into the scene and asks the static Locator for them. Destroying an object takes effect at the
 * end of a frame, so a frame is run before its absence is checked. The template tests use an
 * AssetHolder alone and read its complaints from the captured log.
 */
#include <gtest/gtest.h>

#include "game/asset_holder.h"
#include "game/game.h"
#include "game/loading_script.h"
#include "game/locator.h"
#include "lives/ad_logic.h"
#include "lives/life_logic.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Runtime;

TEST(LocatorTest, CachedLookupsAreRefreshedAfterTheirObjectIsDestroyed) {
  Runtime runtime;
  GameObject& first = runtime.scene().CreateObject("GameLogic", "GameLogic");
  Game& game1 = first.AddComponent<Game>();
  // This lookup has to come before the destruction, otherwise there would be no remembered answer
  // that could go stale.
  EXPECT_EQ(Locator::GetGame(), &game1);
  EXPECT_EQ(Locator::GetGameLogic(), &first);

  runtime.scene().Destroy(first);
  runtime.Frame(0.1);
  EXPECT_EQ(Locator::GetGame(), nullptr);  // a failed lookup is retried next time
  Game& game2 = runtime.scene().CreateObject("GameLogic", "GameLogic").AddComponent<Game>();
  EXPECT_EQ(Locator::GetGame(), &game2);
}

TEST(LocatorTest, LivesAndAdsAreOnTheGameLogicAndTheCameraMoves) {
  Runtime runtime;
  EXPECT_EQ(Locator::GetLifeLogic(), nullptr);
  platform::Log::BeginCapture();
  // Without a camera the call logs a message and returns, and the failure is not remembered: the
  // same call works below once a camera exists.
  Locator::SetPositionOfCamera({1, 2, 3});
  EXPECT_TRUE(platform::Log::Contains("There is no main camera to move."));
  platform::Log::EndCapture();
  GameObject& logic = runtime.scene().CreateObject("GameLogic", "GameLogic");
  auto& lives = logic.AddComponent<lives::LifeLogic>();
  auto& ads = logic.AddComponent<lives::AdLogic>();
  EXPECT_EQ(Locator::GetLifeLogic(), &lives);
  EXPECT_EQ(Locator::GetAdLogic(), &ads);
  GameObject& camera = runtime.scene().CreateObject("Main Camera", "MainCamera");
  Locator::SetPositionOfCamera({1, 2, -10});
  EXPECT_FLOAT_EQ(camera.Position().x, 1);
  EXPECT_FLOAT_EQ(camera.Position().y, 2);
  EXPECT_FLOAT_EQ(camera.Position().z, -10);
}

TEST(LocatorTest, ANewSceneIsFoundAgain) {
  Runtime runtime;
  runtime.RegisterScene("S", {[](platform::Scene& s) { s.CreateObject("Hero", "Player"); }});
  runtime.LoadScene("S");
  GameObject* hero1 = Locator::GetPlayer();
  ASSERT_NE(hero1, nullptr);
  // Loading the same scene again replaces the first hero, so hero1 must not be dereferenced from
  // here on.
  runtime.LoadScene("S");
  GameObject* hero2 = Locator::GetPlayer();
  ASSERT_NE(hero2, nullptr);
  // Compared with the scene's own search and not with hero1, because a new object may get the
  // address of the destroyed one.
  EXPECT_EQ(hero2, runtime.scene().FindWithTag("Player"));
}

TEST(LocatorTest, EnemyRosterInCreationOrder) {
  Runtime runtime;
  EXPECT_EQ(Locator::GetFirstEnemy(), nullptr);
  EXPECT_EQ(Locator::GetEnemy(), nullptr);
  GameObject& boss = runtime.scene().CreateObject("Boss", "Enemy");
  GameObject& minion = runtime.scene().CreateObject("Minion", "Enemy");
  // The two lookups take opposite ends of the creation order: GetFirstEnemy gives the oldest enemy
  // and GetEnemy the newest.
  EXPECT_EQ(Locator::GetFirstEnemy(), &boss);
  EXPECT_EQ(Locator::GetEnemy(), &minion);
  const int id = minion.InstanceId();
  EXPECT_EQ(Locator::GetEnemyWithId(id), &minion);
  runtime.scene().Destroy(minion);
  EXPECT_EQ(Locator::GetEnemyWithId(id), &minion);  // present until the frame ends
  runtime.Frame(0.1);
  EXPECT_EQ(Locator::GetEnemyWithId(id), nullptr);
  // With the minion gone the boss is both oldest and newest.
  EXPECT_EQ(Locator::GetEnemy(), &boss);
}

// Numbered names, Boss0, Boss1 and so on, let a test tell which template was picked.
void FillBosses(AssetHolder& holder, int bosses) {
  for (int i = 0; i < bosses; ++i) {
    platform::Template boss;
    boss.name = "Boss" + std::to_string(i);
    holder.bosses.push_back(boss);
  }
}

TEST(AssetHolderTest, TwoBossesAlternateStrictly) {
  AssetHolder holder;
  FillBosses(holder, 2);
  std::string previous = holder.GetBoss()->name;
  // With two bosses, never repeating the last one means strict alternation. A plain random pick
  // would pass 50 draws with a chance of only 1 in 2 to the power of 50.
  for (int i = 0; i < 50; ++i) {
    std::string next = holder.GetBoss()->name;
    EXPECT_NE(next, previous);
    previous = next;
  }
}

TEST(AssetHolderTest, OneBossComesEveryTimeAndEmptyRostersGiveNothing) {
  AssetHolder one;
  FillBosses(one, 1);
  // A single boss has to repeat, so the rule against repeats must give way here.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetBoss()->name, "Boss0");
  AssetHolder none;
  platform::Log::BeginCapture();
  EXPECT_EQ(none.GetBoss(), nullptr);
  EXPECT_EQ(none.GetEnemy(), nullptr);
  // One log entry for each of the two failed picks.
  EXPECT_EQ(platform::Log::EndCapture().size(), 2u);
}

TEST(AssetHolderTest, TemplatesAreReadFromFieldsAndBadOnesSkipped) {
  AssetHolder holder;
  platform::Log::BeginCapture();
  // Two things are wrong in this input, hence two log entries: the second enemy has a number as
  // its tag and no name, and the bosses are a number instead of a list. Bat has no tag and is
  // still accepted, which leaves two enemies.
  holder.ReadFields(nlohmann::json::parse(
      R"({"enemies":[{"name":"Goblin","tag":"Enemy"},{"tag":3},{"name":"Bat"}],"bosses":7})"));
  EXPECT_EQ(platform::Log::EndCapture().size(), 2u);
  ASSERT_EQ(holder.enemies.size(), 2u);
  EXPECT_EQ(holder.enemies[0].name, "Goblin");
  EXPECT_TRUE(holder.bosses.empty());
}

TEST(LoadingScriptTest, BuildsTheSceneInStepsAndShowsProgress) {
  Runtime runtime;
  int built = 0;
  // The three steps make the progress move in thirds, and the counter shows that each ran once.
  runtime.RegisterScene("Game",
                        {[&](platform::Scene&) { ++built; }, [&](platform::Scene&) { ++built; },
                         [&](platform::Scene& s) {
                           ++built;
                           s.CreateObject("GameLogic", "GameLogic");
                         }});
  GameObject& barObject = runtime.scene().CreateObject("bar");
  auto& bar = barObject.AddComponent<platform::ProgressBar>();
  auto& script = runtime.scene().CreateObject("loader").AddComponent<LoadingScript>();
  script.progressbar = &bar;
  script.sceneToLoad = "Game";

  // The bar belongs to the scene that gets replaced, so its end is checked through a handle; the
  // plain reference must not be used after that.
  platform::Handle<platform::ProgressBar> shown(&bar);
  platform::Log::BeginCapture();
  runtime.Frame(0.1);  // Start begins the load; the first step runs after the frame
  runtime.Frame(0.1);
  // One of three steps had finished when this frame updated the bar.
  EXPECT_NEAR(bar.fillAmount, 1.0f / 3, 1e-6);
  runtime.Frame(0.1);  // shows 2/3, then the last step runs and the new scene takes over
  EXPECT_FALSE(shown);
  // The bar that showed 2/3 no longer exists, so the log is where this value can still be read.
  EXPECT_TRUE(platform::Log::Contains("Loading scene progres : 0.6666667"));
  platform::Log::EndCapture();
  EXPECT_EQ(built, 3);
  EXPECT_NE(runtime.scene().FindWithTag("GameLogic"), nullptr);
  EXPECT_EQ(runtime.scene().FindByName("loader"), nullptr);
}

TEST(LoadingScriptTest, WithoutASceneNameNothingLoads) {
  Runtime runtime;
  runtime.scene().CreateObject("loader").AddComponent<LoadingScript>();
  // The loader surviving a whole second shows that its scene was not replaced.
  runtime.Advance(1);
  EXPECT_NE(runtime.scene().FindByName("loader"), nullptr);
}

}  // namespace
}  // namespace game

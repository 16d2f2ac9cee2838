#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "combat/character_movement.h"
#include "content/boss_effects.h"
#include "content/boss_roster.h"
#include "content/enemy_roster.h"
#include "frontend/animation_snapshot.h"
#include "frontend/canvas_fixture.h"
#include "frontend/character_look.h"
#include "frontend/projection.h"
#include "frontend/weapon_drawing.h"
#include "frontend/worn_look.h"
#include "game/asset_holder.h"
#include "game/fight_scene.h"
#include "platform/physics/box_collider2d.h"
#include "spells/spell_logic.h"

namespace frontend {
namespace {

struct Body {
  float left, right, bottom, top;
};

// The character's body as the playfield has it: its collider box around its position.
Body BodyOf(const platform::GameObject& character) {
  const auto& box = *character.GetComponent<platform::BoxCollider2D>();
  const platform::Vec3 at = character.Position();
  return {at.x - box.size.x / 2, at.x + box.size.x / 2, at.y - box.size.y / 2,
          at.y + box.size.y / 2};
}

// The farthest forward (world x, along the character's facing) its strike point comes in
// a jab or a slash, as drawn; none for characters that strike with no hand.
std::optional<float> StrikeReach(const platform::GameObject& character) {
  std::string problem;
  std::optional<CharacterLook> look = ReadCharacterLook(character.look, problem);
  if (!look) return std::nullopt;
  look->worn = WornBy(character, *look);
  const CharacterLook armed = WithWornWeapon(*look);
  std::optional<float> farthest;
  for (const char* stroke : {"Jab", "Slash"}) {
    for (int step = 0; step <= 40; ++step) {
      AnimationSnapshot moment;
      moment.state = stroke;
      moment.progress = static_cast<float>(step) / 40;
      const std::optional<platform::Vec2> point = StrikePoint(armed, moment);
      if (!point) return std::nullopt;
      farthest = std::max(farthest.value_or(point->x), point->x);
    }
  }
  return character.Position().x + static_cast<float>(armed.facing) * *farthest;
}

struct Foe {
  std::string name;
  bool boss;
};

// Every enemy the waves can bring: the regular ones and the bosses.
std::vector<Foe> Roster() {
  std::vector<Foe> all;
  for (const content::CharacterSpec& spec : content::RegularEnemies())
    all.push_back({spec.name, false});
  for (const content::CharacterSpec& spec : content::Bosses()) all.push_back({spec.name, true});
  return all;
}

// The real scene on the virtual clock, drawn offscreen: a new game against one enemy of
// the playfield, run from the enemy's first frame until both stand in position.
class FightSpacing : public testing_support::FightScene, public testing::WithParamInterface<Foe> {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    ASSERT_TRUE(canvas.ready());
    const game::AssetHolder& holder = *game::Locator::GetAssetHolder();
    for (const auto* list : {&holder.enemies, &holder.bosses}) {
      for (const platform::Template& enemy : *list) {
        if (enemy.name == GetParam().name) Game().testEnemy = enemy;
      }
    }
    ASSERT_TRUE(Game().testEnemy.has_value());
    ASSERT_TRUE(ButtonNamed("NewGameButton").Press());
  }
  // Runs frames until the wave's enemy exists and returns it; null after 10 s.
  platform::GameObject* AwaitSpawn() {
    for (double waited = 0; waited < 10; waited += 1.0 / 60) {
      if (platform::GameObject* enemy = game::Locator::GetEnemy()) return enemy;
      Advance(1.0 / 60);
    }
    return nullptr;
  }
  bool InPosition() { return Enemy() != nullptr && Enemy()->isInPosition && Hero().isInPosition; }
  // Holds both sides at full health so that the stand can be measured.
  void AwaitStand() {
    for (double waited = 0; waited < 10 && !InPosition(); waited += 1.0 / 60) {
      Advance(1.0 / 60);
      Hero().hp = Hero().maxHp;
      if (Enemy() != nullptr) Enemy()->hp = Enemy()->maxHp;
    }
  }
  // The body on the canvas, in pixels.
  SDL_FRect OnCanvas(const Body& body) {
    const Projection projection(runtime.scene());
    const SDL_FPoint a = projection.ToCanvas({body.left, body.top, 0});
    const SDL_FPoint b = projection.ToCanvas({body.right, body.bottom, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }

  OffscreenCanvas canvas;
  Renderer renderer{canvas.renderer()};
};

// The canvas pixels a rectangle covers, clipped to the canvas.
SDL_Rect Whole(const SDL_FRect& r) {
  const int left = std::max(0, static_cast<int>(r.x));
  const int top = std::max(0, static_cast<int>(r.y));
  const int right = std::min(kCanvasWidth, static_cast<int>(r.x + r.w));
  const int bottom = std::min(kCanvasHeight, static_cast<int>(r.y + r.h));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Rgb ColorOf(const platform::GameObject& character, const char* part) {
  const int value =
      std::stoi(character.look["palette"][part].get<std::string>().substr(1), nullptr, 16);
  return {value >> 16, (value >> 8) & 0xff, value & 0xff};
}

bool Inside(const SDL_FRect& inner, float left, float top, float right, float bottom) {
  return inner.x >= left && inner.y >= top && inner.x + inner.w <= right &&
         inner.y + inner.h <= bottom;
}

TEST_P(FightSpacing, TheEnemyWalksInOnScreenAndStandsWithinReachOfTheHero) {
  // The bodies keep clear of the canvas edges and of the HUD's bars over the playfield.
  constexpr float kSide = 24;
  constexpr float kTop = 100;
  platform::GameObject* spawned = AwaitSpawn();
  ASSERT_NE(spawned, nullptr);
  // Its first frame is the first moment a spell can reach it: it is on screen then,
  // walking towards the hero.
  const SDL_FRect arrival = OnCanvas(BodyOf(*spawned));
  EXPECT_TRUE(Inside(arrival, kSide, kTop, kCanvasWidth - kSide, kCanvasHeight))
      << "at x " << spawned->Position().x;
  renderer.Draw(runtime.scene());
  const Rgb skin = ColorOf(*spawned, "skin");
  const Rgb primary = ColorOf(*spawned, "primary");
  EXPECT_GT(
      CountPixels(canvas.surface(), Whole(arrival),
                  [skin, primary](Rgb p) { return Near(p, skin, 24) || Near(p, primary, 24); }),
      40)
      << "drawn on its first frame";
  EXPECT_TRUE(spawned->GetComponent<combat::CharacterMovement>()->TargetPosition);
  const float spawnX = spawned->Position().x;
  AwaitStand();
  ASSERT_TRUE(InPosition());
  EXPECT_LT(spawned->Position().x, spawnX - 1) << "it walked in";
  const platform::GameObject& hero = *game::Locator::GetPlayer();
  const Body heroBody = BodyOf(hero);
  const Body enemyBody = BodyOf(*spawned);
  EXPECT_TRUE(Inside(OnCanvas(enemyBody), kSide, kTop, kCanvasWidth - kSide, kCanvasHeight));
  EXPECT_TRUE(Inside(OnCanvas(heroBody), kSide, kTop, kCanvasWidth - kSide, kCanvasHeight));
  // The hero's blade meets the enemy's body, without passing through it.
  const std::optional<float> heroTip = StrikeReach(hero);
  ASSERT_TRUE(heroTip.has_value());
  EXPECT_GE(*heroTip, enemyBody.left) << "the hero's blade falls short";
  EXPECT_LE(*heroTip, enemyBody.right) << "the blade passes through";
  // A humanoid enemy's weapon or fist reaches the hero's body.
  if (const std::optional<float> enemyTip = StrikeReach(*spawned)) {
    EXPECT_LE(*enemyTip, heroBody.right) << "the enemy's stroke falls short";
  }
  // A boss stands off far enough that a fire floor shows whole on the ground between the
  // hero and the boss's middle.
  if (GetParam().boss) {
    EXPECT_GE(spawned->Position().x - heroBody.right, content::kFireFloorWidth);
  }
}

// The effects of spells that strike the foe (bursts, flames, a drain's start), which sit
// away from the hero, appear on the standing enemy's body, not beside or above it.
TEST_P(FightSpacing, EffectsAimedAtTheEnemyAppearOnItsBody) {
  ASSERT_NE(AwaitSpawn(), nullptr);
  AwaitStand();
  ASSERT_TRUE(InPosition());
  const platform::Vec3 hero = game::Locator::GetPlayer()->Position();
  const Body enemy = BodyOf(*game::Locator::GetEnemy());
  const std::vector<std::string> strikes{"Fireball burst", "Blast burst", "Burn flames",
                                         "Life Steal projectile", "Shield Bash burst"};
  for (const spells::SpellInfo& record : game::Locator::GetSpellLogic()->spellSFX) {
    if (!record.effect ||
        std::find(strikes.begin(), strikes.end(), record.effect->name) == strikes.end()) {
      continue;
    }
    const float x = hero.x + record.locationOffset;
    const float y = hero.y + record.heighOffset;
    EXPECT_TRUE(x >= enemy.left && x <= enemy.right && y >= enemy.bottom && y <= enemy.top)
        << record.effect->name << " at (" << x << ", " << y << "), the body spans x " << enemy.left
        << " … " << enemy.right << ", y " << enemy.bottom << " … " << enemy.top;
  }
}

INSTANTIATE_TEST_SUITE_P(Roster, FightSpacing, testing::ValuesIn(Roster()),
                         [](const testing::TestParamInfo<Foe>& info) {
                           std::string name = info.param.name;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
}  // namespace frontend

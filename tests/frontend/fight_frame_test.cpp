#include <cmath>
#include <memory>
#include <string>

#include "combat/buff.h"
#include "frontend/buff_icons.h"
#include "frontend/canvas_fixture.h"
#include "frontend/projection.h"
#include "game/fight_scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/world_space.h"
#include "ui/scrolling_combat_text.h"

namespace frontend {
namespace {

Rgb HexColor(const std::string& hex) {
  const int value = std::stoi(hex.substr(hex[0] == '#' ? 1 : 0), nullptr, 16);
  return {value >> 16, (value >> 8) & 0xff, value & 0xff};
}

Rgb ToRgb(const platform::Color& c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

// Within a small distance of the colour: the character painter shades its parts, so
// only part of a look's area shows its palette colour exactly.
bool Close(Rgb p, Rgb c) {
  const int dr = p.r - c.r, dg = p.g - c.g, db = p.b - c.b;
  return dr * dr + dg * dg + db * db <= 24 * 24;
}

// The real fight scene after New game, run on the virtual clock until the first enemy
// stands in position and a blow has put a floating number over someone, then drawn.
class FightFrameTest : public testing_support::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    ASSERT_TRUE(canvas.ready());
    ASSERT_TRUE(ButtonNamed("NewGameButton").Press());
    for (double waited = 0; waited < 15 && !Engaged(); waited += 0.1) {
      Advance(0.1);
      // Tough enough to outlast the starting sword's first stroke.
      if (Enemy() != nullptr && Enemy()->IsAlive() && Enemy()->hp < 60) Enemy()->hp = 60;
    }
    ASSERT_TRUE(Engaged()) << "no blow landed on an enemy in position";
    renderer.Draw(runtime.scene());
  }
  bool Engaged() { return Enemy() != nullptr && Enemy()->isInPosition && FreshText() != nullptr; }
  // A floating combat text that has not begun to fade.
  const ui::ScrollingCombatText* FreshText() {
    for (const platform::GameObject* object : runtime.scene().Objects()) {
      const auto* text = object->GetComponent<ui::ScrollingCombatText>();
      const auto* space = object->GetComponent<platform::WorldSpace>();
      if (text != nullptr && space != nullptr && space->opacity >= 1) return text;
    }
    return nullptr;
  }
  SDL_FPoint OnCanvas(const platform::GameObject& object) {
    return Projection(runtime.scene()).ToCanvas(object.Position());
  }
  int CountAround(SDL_FPoint centre, int halfW, int up, int down, Rgb color) const {
    int count = 0;
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    for (int y = std::max(0, cy - up); y < std::min(kCanvasHeight, cy + down); ++y) {
      for (int x = std::max(0, cx - halfW); x < std::min(kCanvasWidth, cx + halfW); ++x) {
        count += Close(PixelAt(canvas.surface(), x, y), color) ? 1 : 0;
      }
    }
    return count;
  }
  Rgb Primary(const platform::GameObject& character) const {
    return HexColor(character.look["palette"]["primary"].get<std::string>());
  }

  OffscreenCanvas canvas;
  Renderer renderer{canvas.renderer()};
};

TEST_F(FightFrameTest, TheHeroAndTheEnemyStandWhereTheCameraPutsThem) {
  const platform::GameObject& hero = *game::Locator::GetPlayer();
  const platform::GameObject& enemy = *game::Locator::GetEnemy();
  const SDL_FPoint heroAt = OnCanvas(hero);
  const SDL_FPoint enemyAt = OnCanvas(enemy);
  // Within sword reach, yet apart enough to tell the bodies from each other.
  ASSERT_GT(enemyAt.x - heroAt.x, 90) << "the enemy stands to the right of the hero";
  // Bodies only: from the chest down to just above the ground.
  EXPECT_GT(CountAround(heroAt, 40, 50, 20, Primary(hero)), 40);
  EXPECT_GT(CountAround(enemyAt, 40, 50, 20, Primary(enemy)), 40);
  EXPECT_LT(CountAround(enemyAt, 40, 50, 20, Primary(hero)), 5);
}

TEST_F(FightFrameTest, TheEnemysHealthBarHangsAboveIt) {
  const platform::GameObject& enemy = *game::Locator::GetEnemy();
  const platform::GameObject* barObject = enemy.Find("HealthBar");
  ASSERT_NE(barObject, nullptr);
  const auto& bar = *barObject->GetComponent<platform::ProgressBar>();
  const SDL_FPoint at = OnCanvas(*barObject);
  EXPECT_LT(at.y, OnCanvas(enemy).y - 60);
  // The left end of the bar is filled, whatever the blows took.
  const float pixels = Projection(runtime.scene()).PixelsPerUnit();
  const SDL_FPoint leftEnd{at.x - bar.rect.w * pixels / 2 + 12, at.y};
  const int shown = CountAround(leftEnd, 10, 3, 3, ToRgb(bar.fill));
  EXPECT_GT(shown, 60);
  EXPECT_LT(CountAround({at.x, at.y - 30}, 60, 10, 10, ToRgb(bar.fill)), 5);
}

TEST_F(FightFrameTest, AFloatingCombatNumberShowsInItsColourWhereItFloats) {
  const ui::ScrollingCombatText& text = *FreshText();
  const platform::Label& label = *text.label();
  const std::vector<platform::TextRun> runs = label.Runs();
  ASSERT_FALSE(runs.empty());
  const Rgb color = ToRgb(runs.front().style.color);
  const SDL_FPoint at = OnCanvas(text.gameObject());
  EXPECT_GT(CountAround(at, 40, 20, 20, color), 15) << label.text;
  EXPECT_LT(CountAround({at.x, at.y + 70}, 40, 20, 20, color), 5) << label.text;
}

TEST_F(FightFrameTest, TheHerosBuffsShowUnderTheHudBars) {
  combat::CharacterData& hero = Hero();
  hero.AddBuff(std::make_shared<combat::Buff>(combat::Buff::BUFF_STR, 30, 5, "str"));
  hero.AddBuff(std::make_shared<combat::Buff>(combat::Buff::BUFF_ARMOR, 30, 5, "armor"));
  Advance(0.1);
  renderer.Draw(runtime.scene());
  for (const auto& [type, x] :
       {std::pair{combat::Buff::BUFF_STR, 29}, std::pair{combat::Buff::BUFF_ARMOR, 71}}) {
    const SDL_Color c = BuffIconOf(type).color;
    EXPECT_TRUE(Near(PixelAt(canvas.surface(), x, 117), {c.r, c.g, c.b})) << type;
  }
}

}  // namespace
}  // namespace frontend

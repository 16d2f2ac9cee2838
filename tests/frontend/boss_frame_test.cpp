#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "combat/bosses/fire_floor.h"
#include "combat/buff.h"
#include "content/boss_effects.h"
#include "frontend/canvas_fixture.h"
#include "frontend/projection.h"
#include "game/asset_holder.h"
#include "game/fight_scene.h"
#include "platform/widgets/button.h"

namespace frontend {
namespace {

bool Fiery(Rgb p) {
  return p.r > 200 && p.g > 40 && p.g < 230 && p.b < 90;
}

// The real fight scene against the Flame Warden, run until one of its floors burns on
// the ground between the boss and the hero, with a magic shield on the hero; then drawn.
class BossFrameTest : public testing_support::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    ASSERT_TRUE(canvas.ready());
    for (const platform::Template& boss : game::Locator::GetAssetHolder()->bosses) {
      if (boss.name == "Flame Warden") Game().testEnemy = boss;
    }
    ASSERT_TRUE(Game().testEnemy.has_value());
    ASSERT_TRUE(ButtonNamed("NewGameButton").Press());
    for (double waited = 0; waited < 20 && !FloorInView(); waited += 1.0 / 60) {
      Advance(1.0 / 60);
      if (Enemy() != nullptr && Enemy()->IsAlive()) Enemy()->hp = Enemy()->maxHp;
      Hero().hp = Hero().maxHp;
    }
    ASSERT_TRUE(FloorInView()) << "no fire floor came between the boss and the hero";
    Hero().AddBuff(std::make_shared<combat::Buff>(combat::Buff::BUFF_MAGIC_SHIELD, 30, 1e6f, "s"));
    Advance(1.0 / 60);
    renderer.Draw(runtime.scene());
  }
  platform::GameObject* Floor() {
    for (platform::GameObject* object : runtime.scene().Objects()) {
      if (object->GetComponent<combat::FireFloor>() != nullptr) return object;
    }
    return nullptr;
  }
  // Whole on the ground between the hero's body and the boss's middle.
  bool FloorInView() {
    const platform::GameObject* floor = Floor();
    if (floor == nullptr || Enemy() == nullptr) return false;
    const float half = content::kFireFloorWidth / 2;
    const float heroRight = game::Locator::GetPlayer()->Position().x + 0.5f;
    const float x = floor->Position().x;
    return x - half > heroRight && x + half < Enemy()->gameObject().Position().x;
  }
  SDL_FPoint OnCanvas(const platform::GameObject& object) {
    return Projection(runtime.scene()).ToCanvas(object.Position());
  }
  int Count(SDL_FPoint centre, int halfW, int up, int down, bool (*test)(Rgb)) const {
    const SDL_Rect area{static_cast<int>(centre.x) - halfW, static_cast<int>(centre.y) - up,
                        2 * halfW, up + down};
    return CountPixels(canvas.surface(), area, test);
  }
  // Each pixel of the area in the frame drawn last.
  std::vector<Rgb> Pixels(SDL_Rect area) const {
    std::vector<Rgb> pixels;
    for (int y = area.y; y < area.y + area.h; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x)
        pixels.push_back(PixelAt(canvas.surface(), x, y));
    }
    return pixels;
  }
  static int Changed(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    int changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i) changed += Near(a[i], b[i], 8) ? 0 : 1;
    return changed;
  }

  OffscreenCanvas canvas;
  Renderer renderer{canvas.renderer()};
};

TEST_F(BossFrameTest, TheFloorBurnsOnTheGroundBetweenBossAndHero) {
  const SDL_FPoint floor = OnCanvas(*Floor());
  const int onGround = Count(floor, 40, 45, 2, Fiery);
  const int inAir = Count({floor.x, floor.y - 120}, 40, 40, 0, Fiery);
  EXPECT_LT(Count(OnCanvas(*game::Locator::GetPlayer()), 30, 0, 68, Fiery), 20);
  // The same frame without the floor: the flaming boss close by stays, the floor's own
  // fire goes from the ground, and nothing of it burned in the air above.
  Floor()->SetActive(false);
  renderer.Draw(runtime.scene());
  EXPECT_GT(onGround - Count(floor, 40, 45, 2, Fiery), 300);
  EXPECT_LT(std::abs(inAir - Count({floor.x, floor.y - 120}, 40, 40, 0, Fiery)), 10);
}

TEST_F(BossFrameTest, TheJumpButtonAndTheShieldBubbleShowWhileTheyAreOn) {
  platform::GameObject& bubble = *game::Locator::GetPlayer()->Find("MagicShield");
  platform::GameObject& jump = *game::Locator::GetUIHandler()->jumpButton;
  const platform::Rect r = jump.GetComponent<platform::Button>()->rect;
  const SDL_Rect button{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                        static_cast<int>(r.h)};
  // Around the hero's middle, where the bubble's rim passes, left of the hero's body.
  const SDL_FPoint hero = OnCanvas(*game::Locator::GetPlayer());
  const SDL_Rect rim{static_cast<int>(hero.x) - 95, static_cast<int>(hero.y) - 20, 30, 40};
  ASSERT_TRUE(bubble.activeSelf());
  ASSERT_TRUE(jump.activeSelf());
  const std::vector<Rgb> shownButton = Pixels(button);
  const std::vector<Rgb> shownRim = Pixels(rim);
  bubble.SetActive(false);
  jump.SetActive(false);
  renderer.Draw(runtime.scene());
  EXPECT_GT(Changed(shownButton, Pixels(button)), button.w * button.h / 2);
  EXPECT_GT(Changed(shownRim, Pixels(rim)), rim.w * rim.h / 4);
}

}  // namespace
}  // namespace frontend

/*
 * Draws buff icons on an offscreen canvas and reads pixels back to check where they land, in which
 * colour and when they vanish. SetUp puts a BuffUI on a hero and a bar under a HUD layer, then
 * links the two; the tests fill the BuffUI, call Draw and sample the canvas, so a change shows
 * only after the next Draw. The last test skips that bar and adds buffs to an enemy's own data.
 */
#include <memory>

#include "combat/buff.h"
#include "combat/character_data.h"
#include "frontend/buff_icons.h"
#include "frontend/canvas_fixture.h"
#include "platform/camera.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/ui_layer.h"
#include "platform/widgets/world_space.h"
#include "ui/buff_bar.h"
#include "ui/buff_ui.h"
#include "ui/health_bar.h"

namespace frontend {
namespace {

using combat::Buff;

Rgb ToRgb(SDL_Color c) {
  return {c.r, c.g, c.b};
}
bool Light(Rgb p) {
  return p.r > 215 && p.g > 215 && p.b > 200;
}

// A buff bar 52 pixels tall showing the entries of a character's BuffUI: icons of 34
// pixels, 8 apart, with an 18-pixel countdown strip below each.
class BuffBarTest : public CanvasTest {
 protected:
  void SetUp() override {
    buffs = &runtime.scene().CreateObject("Hero").AddComponent<ui::BuffUI>();
    hud = &runtime.scene().CreateObject("HUD");
    layer = &hud->AddComponent<platform::UILayer>();
    // A child of the HUD object, so switching the layer off takes the bar with it.
    bar = &runtime.scene().CreateObject("BuffBar", "Untagged", hud).AddComponent<ui::BuffBar>();
    bar->rect = {24, 112, 320, 52};
    bar->buffs = buffs;
  }
  void Show(int type, float seconds) {
    buffs->AddBuffToUI(std::make_shared<Buff>(type, seconds, 1.0f, ""));
  }
  // Inside the frame of an icon whose top-left corner is there, clear of its glyph.
  bool IconAt(int x, int y, int type) {
    // Returning bool drops Near's message: a failure names the icon checked but not the colour
    // found.
    return Near(Pixel(x + 5, y + 5), ToRgb(BuffIconOf(type).color));
  }

  ui::BuffUI* buffs = nullptr;
  platform::GameObject* hud = nullptr;
  platform::UILayer* layer = nullptr;
  ui::BuffBar* bar = nullptr;
};

TEST_F(BuffBarTest, OneIconPerEntryInOrderEachWithItsCountdownBelow) {
  const int types[] = {Buff::BUFF_STR, Buff::BUFF_REJUVINATION, Buff::DEBUFF_BURN};
  for (const int type : types) Show(type, 12);
  Draw();
  for (int i = 0; i < 3; ++i) {
    // An icon and its gap take 34 + 8 = 42 pixels, so the third icon starts at 24 + 84 = 108.
    const int x = 24 + 42 * i;
    EXPECT_TRUE(IconAt(x, 112, types[i])) << i;
    const Rgb face = ToRgb(BuffIconOf(types[i]).color);
    EXPECT_GT(Count({x + 5, 112 + 5, 24, 24}, [face](Rgb p) { return !Near(p, face, 30); }), 20)
        << "glyph " << i;
    EXPECT_GT(Count({x, 146, 34, 18}, Light), 10) << "countdown " << i;
  }
  EXPECT_EQ(Count({24 + 42 * 3, 112, 34, 52}, [](Rgb p) { return p.r > 200 || p.r < 80; }), 0);
}

TEST_F(BuffBarTest, TheTypesHaveIconsOfTheirOwn) {
  const int types[] = {Buff::BUFF_INT,          Buff::BUFF_STR,          Buff::BUFF_SHIELD,
                       Buff::BUFF_REJUVINATION, Buff::BUFF_MAGIC_SHIELD, Buff::BUFF_MAGIC_WEAPON,
                       Buff::BUFF_CRIT_ALL_DAY, Buff::BUFF_FLURRY,       Buff::BUFF_SHIELD_WALL,
                       Buff::BUFF_RETALLIATION, Buff::BUFF_ARMOR,        Buff::DEBUFF_BURN};
  for (const int a : types) {
    for (const int b : types) {
      if (a == b) continue;
      const BuffIcon one = BuffIconOf(a);
      const BuffIcon other = BuffIconOf(b);
      // Two types may share a colour or a glyph, but not both.
      EXPECT_FALSE(Near(ToRgb(one.color), ToRgb(other.color), 12) &&
                   std::string(one.glyph) == other.glyph)
          << a << " and " << b;
    }
  }
}

TEST_F(BuffBarTest, AFullRowWrapsBelowTheBar) {
  bar->rect.w = 80;  // room for two icons
  for (int i = 0; i < 3; ++i) Show(Buff::BUFF_ARMOR, 5);
  Draw();
  // Two icons need 34 + 8 + 34 = 76 of the 80 pixels; a third would need 118. It drops one bar
  // height, to y 112 + 52 = 164, and its place in the first row (x 108, sampled at 113) shows sky.
  EXPECT_TRUE(IconAt(24, 112, Buff::BUFF_ARMOR));
  EXPECT_TRUE(IconAt(66, 112, Buff::BUFF_ARMOR));
  EXPECT_TRUE(IconAt(24, 164, Buff::BUFF_ARMOR));
  EXPECT_TRUE(Near(Pixel(113, 117), SkyAt(117)));
}

TEST_F(BuffBarTest, NothingShowsWhileTheHudIsOffOrWithoutBuffs) {
  Show(Buff::BUFF_INT, 30);
  layer->SetOn(false);
  Draw();
  EXPECT_TRUE(Near(Pixel(29, 117), SkyAt(117)));
  layer->SetOn(true);
  Draw();
  EXPECT_TRUE(IconAt(24, 112, Buff::BUFF_INT));
  // With no BuffUI to read, the bar draws nothing although its layer is on.
  bar->buffs.Reset();
  Draw();
  EXPECT_TRUE(Near(Pixel(29, 117), SkyAt(117)));
}

// An enemy's buffs as small icons over its world-space health bar, 100 pixels per unit.
TEST_F(BuffBarTest, AnEnemysBuffsShowOverItsHealthBar) {
  // The view is 2 × 3.6 = 7.2 units high on 720 rows, hence the 100 pixels per unit.
  runtime.scene().CreateObject("Camera").AddComponent<platform::Camera>().orthographicSize = 3.6f;
  platform::GameObject& enemy = runtime.scene().CreateObject("Enemy");
  auto& data = enemy.AddComponent<combat::CharacterData>();
  auto& health = enemy.AddComponent<ui::HealthBar>();
  platform::GameObject& barObject = runtime.scene().CreateObject("HealthBar", "Untagged", &enemy);
  barObject.SetPosition({0, 1, 0});  // a 140 × 16 bar from y 252 to 268
  barObject.AddComponent<platform::WorldSpace>();
  barObject.AddComponent<platform::ProgressBar>().rect = {0, 0, 1.4f, 0.16f};
  health.healthBar = &barObject;
  Draw();
  EXPECT_TRUE(Near(Pixel(640, 230), SkyAt(230)));

  // One icon of 30 pixels, 6 above the bar and centred on it; two side by side.
  data.buffs.push_back(std::make_shared<Buff>(Buff::DEBUFF_BURN, 6, 1.0f, ""));
  Draw();
  const Rgb burn = ToRgb(BuffIconOf(Buff::DEBUFF_BURN).color);
  // The icon spans x 625 to 655 and y 216 to 246: these samples lie 4 pixels inside opposite
  // corners, and y 248 falls in the gap above the bar.
  EXPECT_TRUE(Near(Pixel(629, 220), burn));
  EXPECT_TRUE(Near(Pixel(651, 242), burn));
  EXPECT_TRUE(Near(Pixel(640, 248), SkyAt(248)));
  data.buffs.push_back(std::make_shared<Buff>(Buff::BUFF_ARMOR, 6, 1.0f, ""));
  Draw();
  // Centred as a pair, the icons leave x 640 between them, with the buff added first on the left.
  EXPECT_TRUE(Near(Pixel(611, 220), burn));
  EXPECT_TRUE(Near(Pixel(646, 220), ToRgb(BuffIconOf(Buff::BUFF_ARMOR).color)));
  EXPECT_TRUE(Near(Pixel(640, 220), SkyAt(220)));
}

}  // namespace
}  // namespace frontend

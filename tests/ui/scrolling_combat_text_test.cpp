/*
 * Checks the floating numbers and words that appear at a character when it is hit, healed or
 * blocks. Some tests build a text directly with CreateAt and SetValue; others go through
 * TakeDamage and Heal and collect what appeared. They cover colour, rounding, size and log lines,
 * then position, drift, fading and removal as frames run. CreateAt needs the template held by the
 * hud, so a test that changes the template does so first.
 */
#include "platform/log.h"
#include "ui/hud_scene.h"

namespace ui {
namespace {

struct ShownAmount {
  const char* name;
  float value;
  // 1 is true damage, 2 physical, 4 magic and 8 thorns; 3 and 16 match none of these and fall back
  // to the base colour.
  int type;
  bool crit;
  bool showZeroHeal;
  std::string expectedText;
  float expectedSize;
};

class CombatAmounts : public HudScene, public testing::WithParamInterface<ShownAmount> {};

TEST_P(CombatAmounts, ColourSizeAndNumberFollowTheKindAndTheCrit) {
  const ShownAmount& c = GetParam();
  hud->scrollingCombatTextTemplate = CombatTextTemplate(c.showZeroHeal);
  combat::CharacterData& enemy = AddEnemy();
  platform::Log::BeginCapture();
  ScrollingCombatText* text = ScrollingCombatText::CreateAt(enemy.gameObject());
  ASSERT_NE(text, nullptr);
  text->SetValue(c.value, c.type, c.crit);
  platform::Log::EndCapture();

  EXPECT_EQ(text->label()->text, c.expectedText);
  EXPECT_FLOAT_EQ(text->label()->fontSize, c.expectedSize);
}

// Halves round to the even neighbour, so 12.5 reads 12 and 13.5 reads 14. A crit raises the size
// from 2 to 2.8, a factor of 1.4. For magic the sign picks the kind: 9 is a hit, -15 is a heal
// shown as 15, and 0 takes the base colour unless the template asks for zero heals.
INSTANTIATE_TEST_SUITE_P(
    Amounts, CombatAmounts,
    testing::Values(
        ShownAmount{"PhysicalHalfGoesToEvenDown", 12.5f, 2, false, false, Colored(kPhysical, "12"),
                    2},
        ShownAmount{"PhysicalHalfGoesToEvenUp", 13.5f, 2, false, false, Colored(kPhysical, "14"),
                    2},
        ShownAmount{"CritIsBoldStarredAndLarger", 20, 2, true, false,
                    Colored(kPhysical, "<b>*20*</b>"), 2.8f},
        ShownAmount{"ThornsUsePhysical", 7, 8, false, false, Colored(kPhysical, "7"), 2},
        ShownAmount{"TrueDamage", 3, 1, false, false, Colored(kTrue, "3"), 2},
        ShownAmount{"MagicHit", 9, 4, false, false, Colored(kMagic, "9"), 2},
        ShownAmount{"HealIsNegativeMagicShownWithoutSign", -15, 4, false, false,
                    Colored(kHeal, "15"), 2},
        ShownAmount{"ZeroMagicInBase", 0, 4, false, false, Colored(kBase, "0"), 2},
        ShownAmount{"ZeroMagicAsHealWhenAsked", 0, 4, false, true, Colored(kHeal, "0"), 2},
        ShownAmount{"CombinedTypeInBase", 5, 3, false, false, Colored(kBase, "5"), 2},
        ShownAmount{"UnknownTypeInBase", 5, 16, false, false, Colored(kBase, "5"), 2}),
    [](const testing::TestParamInfo<ShownAmount>& info) { return info.param.name; });

TEST_F(HudScene, ACritIsLoggedWithItsNumber) {
  platform::Log::BeginCapture();
  // The log line carries the finished markup as well as the rounded number, so 20.4 appears as 20
  // in both places.
  ScrollingCombatText::CreateAt(*heroObject)->SetValue(20.4f, 2, true);
  EXPECT_TRUE(
      platform::Log::Contains("Critted, new value is [<b>*20*</b>] from damage before : 20"));
  platform::Log::EndCapture();
}

TEST_F(HudScene, HitsHealsAndBlocksOfACharacterFloatAtItsPosition) {
  combat::CharacterData& enemy = AddEnemy();
  enemy.gameObject().SetPosition({4, 1, 0});
  StartAll();
  enemy.maxHp = enemy.hp = 100;
  enemy.TakeDamage(6, false, 1, 0, nullptr);
  enemy.Heal(2);
  // A chance of 100 makes the next hit certain to be blocked, so the result does not depend on
  // luck.
  enemy.blockChance = 100;
  enemy.TakeDamage(6, false, 1, 0, nullptr);

  const std::vector<ScrollingCombatText*> texts = CombatTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->label()->text, Colored(kTrue, "6"));
  EXPECT_EQ(texts[1]->label()->text, Colored(kHeal, "2"));
  EXPECT_EQ(texts[2]->label()->text, Colored(kBase, "Blocked"));
  EXPECT_FLOAT_EQ(texts[2]->label()->fontSize, 2);
  // No frame has run since the hits, so the texts still stand where they were created, shifted
  // along x by kSideUnits.
  for (ScrollingCombatText* text : texts) {
    EXPECT_EQ(text->gameObject().Position(),
              (platform::Vec3{4 + ScrollingCombatText::kSideUnits, 1, 0}));
    EXPECT_EQ(platform::WorldSpace::Of(*text->label()),
              text->gameObject().GetComponent<platform::WorldSpace>());
  }
}

TEST_F(HudScene, WithoutATemplateAHitStillLandsAndIsLogged) {
  hud->scrollingCombatTextTemplate.reset();
  combat::CharacterData& enemy = AddEnemy();
  StartAll();
  platform::Log::BeginCapture();
  enemy.TakeDamage(3, false, 1, 0, nullptr);
  EXPECT_TRUE(
      platform::Log::Contains("There is no floating combat text template to show at Enemy"));
  platform::Log::EndCapture();
  EXPECT_FLOAT_EQ(enemy.hp, enemy.maxHp - 3);
  EXPECT_TRUE(CombatTexts().empty());
}

TEST_F(HudScene, TheTextRisesFadesAndIsGoneAfterItsLifetimeOnGameTime) {
  heroObject->SetPosition({0, 2, 0});
  ScrollingCombatText* made = ScrollingCombatText::CreateAt(*heroObject);
  made->SetValue("Immune");
  // The handle turns false once its object is destroyed, which a plain pointer could not tell; the
  // last check relies on that.
  const platform::Handle<platform::GameObject> text = &made->gameObject();
  const auto* space = text->GetComponent<platform::WorldSpace>();
  constexpr float kRise = ScrollingCombatText::kRiseUnitsPerSecond;

  runtime.Frame(0.5);
  EXPECT_NEAR(text->Position().y, 2 + kRise * 0.5, 1e-4);
  EXPECT_FLOAT_EQ(space->opacity, 1);

  runtime.clock().SetTimeScale(0);
  // Ten seconds of frames pass at time scale 0, well past the lifetime, yet the text neither moves
  // nor ages.
  for (int i = 0; i < 20; ++i) runtime.Frame(0.5);
  ASSERT_TRUE(text);
  EXPECT_NEAR(text->Position().y, 2 + kRise * 0.5, 1e-4);

  runtime.clock().SetTimeScale(1);
  runtime.Frame(2);  // 2.5 s old: half faded out
  ASSERT_TRUE(text);
  EXPECT_NEAR(text->Position().y, 2 + kRise * 2.5, 1e-4);
  EXPECT_NEAR(space->opacity, 0.5, 1e-4);
  // Brings the age to 3 s of game time, 0.5 + 2 + 0.5, with the paused frames left out.
  runtime.Frame(0.5);
  EXPECT_FALSE(text);
}

TEST_F(HudScene, WhatTheHeroTakesReadsApartFromWhatItDeals) {
  combat::CharacterData& enemy = AddEnemy();
  heroObject->SetPosition({-3, 0, 0});
  enemy.gameObject().SetPosition({3, 0, 0});
  struct Case {
    platform::GameObject* at;
    float value;
    int type;
    std::string text;
    // -1 puts the text on the left, as for the hero, and 1 on the right, as for the enemy.
    float side;
  };
  for (const Case& c : {Case{heroObject, 8, 2, Colored(kHeroDamage, "8"), -1},
                        Case{heroObject, 5, 4, Colored(kHeroDamage, "5"), -1},
                        Case{heroObject, -6, 4, Colored(kHeal, "6"), -1},
                        Case{&enemy.gameObject(), 8, 2, Colored(kPhysical, "8"), 1},
                        Case{&enemy.gameObject(), 5, 4, Colored(kMagic, "5"), 1}}) {
    ScrollingCombatText* text = ScrollingCombatText::CreateAt(*c.at);
    text->SetValue(c.value, c.type, false);
    EXPECT_EQ(text->label()->text, c.text) << c.at->name();
    const float startX = text->gameObject().Position().x;
    EXPECT_FLOAT_EQ(startX, c.at->Position().x + c.side * ScrollingCombatText::kSideUnits);
    runtime.Frame(1);
    // Multiplying by the side makes the hero's drift to the left count as positive. One second is
    // short of the lifetime, so the text still exists here.
    EXPECT_GT((text->gameObject().Position().x - startX) * c.side, 0) << "drifts outwards";
  }
}

}  // namespace
}  // namespace ui

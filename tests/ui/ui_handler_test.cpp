/*
 * Exercises the hud handler through its public fields and methods and reads the results back from
 * the widgets it writes to. The shared fixture attaches those widgets before a test body runs, and
 * StartAll then triggers the scene's start. From there a test calls the handler directly or runs
 * frames, since bars and labels copy the hero once a frame and messages are cleared after a span
 * of game time. The sound toggle and the player name come from stored preferences, which must be
 * written before the step that reads them.
 */
#include <optional>

#include "game/locator.h"
#include "platform/hex_color.h"
#include "platform/log.h"
#include "platform/widgets/image.h"
#include "ui/hud_scene.h"

namespace ui {
namespace {

using platform::Label;

class Hud : public HudScene {
 protected:
  Hud() {
    hud->levelNotification = &AddWidget<Label>("Wave");
    hud->playerNotification = &AddWidget<Label>("Level");
    hud->hpBar = &AddWidget<platform::ProgressBar>("HpBar");
    hud->xpBar = &AddWidget<platform::ProgressBar>("XpBar");
    hud->m_Text = &AddWidget<Label>("HpText");
    hud->toggleSFXText = &AddWidget<Label>("SfxCaption");
    hud->toggleBgmText = &AddWidget<Label>("BgmCaption");
    // The loot label sits on a child of lootText, while the level-up label sits on levelupText
    // itself, so the two are read back in different ways.
    hud->lootText = &scene().CreateObject("Loot");
    lootLabel = &AddWidget<Label>("LootLabel", hud->lootText.Get());
    hud->levelupText = &AddWidget<Label>("LevelUp").gameObject();
    hud->jumpButton = &scene().CreateObject("Jump");
  }

  const std::string& BarText() const { return hud->m_Text->text; }
  const std::string& LootShown() const { return lootLabel->text; }
  const std::string& LevelUpShown() const { return hud->levelupText->GetComponent<Label>()->text; }
  // Frames of a quarter second, which the clock adds up exactly.
  void RunFor(double seconds) {
    // Real time goes on while the time scale is 0; counting game time here would never end in a
    // paused test.
    const double end = runtime.clock().RealTime() + seconds;
    while (runtime.clock().RealTime() < end) runtime.Frame(0.25);
  }

  Label* lootLabel = nullptr;
};

TEST_F(Hud, TheLocatorFindsTheHudOnTheGameLogicObject) {
  EXPECT_EQ(game::Locator::GetUIHandler(), hud);
  EXPECT_EQ(game::Locator::GetUIHandler(), hud);
}

struct WaveCase {
  int level;
  const char* shown;
};

class WaveLabel : public Hud, public testing::WithParamInterface<WaveCase> {};

// The hero is removed before the start, so the wave label has to be filled without one. Multiples
// of ten count as boss waves, 0 included.
TEST_P(WaveLabel, EveryTenthWaveIsABossAlsoWithoutAHero) {
  scene().Destroy(*heroObject);
  game->level = GetParam().level;
  StartAll();
  EXPECT_EQ(hud->levelNotification->text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Waves, WaveLabel,
                         testing::Values(WaveCase{9, "Wave 9"}, WaveCase{10, "Boss!"},
                                         WaveCase{20, "Boss!"}, WaveCase{0, "Boss!"},
                                         WaveCase{21, "Wave 21"}));

struct HpTextCase {
  UIHandler::TextVariant variant;
  float amount;
  // The amount is a fraction of this: 0.5 of 7 gives 3.5, and ValueMax prints the full value after
  // the slash.
  std::int32_t fullValue;
  const char* format;
  const char* shown;
};

class HpText : public Hud, public testing::WithParamInterface<HpTextCase> {};

TEST_P(HpText, TheBarTextFollowsItsVariant) {
  const HpTextCase& c = GetParam();
  hud->m_TextVariant = c.variant;
  hud->m_TextValue = c.fullValue;
  hud->m_TextValueFormat = c.format;
  hud->SetHpAmount(c.amount);
  EXPECT_FLOAT_EQ(hud->hpBar->fillAmount, c.amount);
  EXPECT_EQ(BarText(), c.shown);
}

using Variant = UIHandler::TextVariant;
// Percent turns 0.125 into 12.5 and then 12, and 0.375 into 37.5 and then 38, while Value turns
// 0.5 of 5 into 2.5 and then 3.
INSTANTIATE_TEST_SUITE_P(
    Variants, HpText,
    testing::Values(HpTextCase{Variant::Percent, 0.5f, 100, "0", "50%"},
                    HpTextCase{Variant::Value, 0.5f, 100, "0", "50"},
                    HpTextCase{Variant::ValueMax, 0.5f, 100, "0", "50/100"},
                    HpTextCase{Variant::Percent, 1, 100, "0", "100%"},
                    // Percent halves go to the even neighbour, formats away from zero.
                    HpTextCase{Variant::Percent, 0.125f, 100, "0", "12%"},
                    HpTextCase{Variant::Percent, 0.375f, 100, "0", "38%"},
                    HpTextCase{Variant::Value, 0.5f, 5, "0", "3"},
                    HpTextCase{Variant::ValueMax, 0.5f, 7, "0.0", "3.5/7"}));

TEST_F(Hud, AnUnknownVariantLeavesTheTextAndMissingWidgetsAreSkipped) {
  hud->SetHpAmount(0.5f);
  // 7 names no variant, so the bar moves to 0.25 while the text keeps the 50% of the call before.
  hud->m_TextVariant = static_cast<UIHandler::TextVariant>(7);
  hud->SetHpAmount(0.25f);
  EXPECT_EQ(BarText(), "50%");
  EXPECT_FLOAT_EQ(hud->hpBar->fillAmount, 0.25f);

  hud->m_Text.Reset();
  hud->SetHpAmount(0.75f);
  EXPECT_FLOAT_EQ(hud->hpBar->fillAmount, 0.75f);
  // With these handles null, the start has to pass over them without a crash.
  hud->hpBar.Reset();
  hud->xpBar.Reset();
  hud->lives.Reset();
  StartAll();
}

TEST_F(Hud, EveryFrameCopiesTheHeroIntoBarsAndLabels) {
  hud->lives = &AddWidget<Label>("Lives");
  hud->livesInMenu = &AddWidget<Label>("MenuLives");
  hud->livesInRetry = &AddWidget<Label>("RetryLives");
  StartAll();
  hero->hp = hero->maxHp / 4;
  hero->xp = hero->xpForLevel / 2;
  hero->level = 4;
  runtime.Frame(0.1);

  EXPECT_FLOAT_EQ(hud->hpBar->fillAmount, 0.25f);
  EXPECT_EQ(BarText(), "25%");
  EXPECT_FLOAT_EQ(hud->xpBar->fillAmount, 0.5f);
  EXPECT_EQ(hud->playerNotification->text, "Level 4");
  // The text is kept up to date even while the label is hidden.
  EXPECT_FALSE(hud->playerNotification->enabled);
  for (const Label* label : {hud->lives.Get(), hud->livesInMenu.Get(), hud->livesInRetry.Get()}) {
    EXPECT_EQ(label->text, "3 lives left");
  }

  hud->SetLevelVisible(true);
  hero->lives = 1;
  runtime.Frame(0.1);
  EXPECT_TRUE(hud->playerNotification->enabled);
  EXPECT_EQ(hud->livesInRetry->text, "1 lives left");

  // The raw ratio would be -3, so both bar and text must stop at zero.
  hero->hp = -3 * hero->maxHp;  // an overkill
  runtime.Frame(0.1);
  EXPECT_FLOAT_EQ(hud->hpBar->fillAmount, 0);
  EXPECT_EQ(BarText(), "0%");
}

// Each call schedules its own clear, and a later call does not cancel it. With A at 0 s and B at 2
// s, B still shows at 2.75 s, and by 3.25 s the clear due at 3 s for A has emptied the label.
TEST_F(Hud, EachMessageIsClearedThreeSecondsAfterItsOwnCall) {
  StartAll();
  hud->SetLootText("You looted A");
  RunFor(2);
  hud->SetLootText("You looted B");
  RunFor(0.75);
  EXPECT_EQ(LootShown(), "You looted B");
  RunFor(0.5);  // the first call's clear
  EXPECT_EQ(LootShown(), "");
}

TEST_F(Hud, AMessageClearWaitsWhileTheGameIsPaused) {
  StartAll();
  hud->SetLevelUpText("Hello");
  runtime.clock().SetTimeScale(0);
  // These ten seconds count for nothing: the message then lasts through 2.75 s of game time and is
  // gone at 3.25 s.
  RunFor(10);
  EXPECT_EQ(LevelUpShown(), "Hello");
  runtime.clock().SetTimeScale(1);
  RunFor(2.75);
  EXPECT_EQ(LevelUpShown(), "Hello");
  RunFor(0.5);
  EXPECT_EQ(LevelUpShown(), "");
}

TEST_F(Hud, LevellingUpShowsTheMessage) {
  StartAll();
  hero->AddXp(hero->xpForLevel);
  EXPECT_EQ(hero->level, 2);
  EXPECT_EQ(LevelUpShown(), "You leveled up!");
}

// The state before matters because type 2 leaves the button as it is, which only shows when both
// states are tried. Type 1 shows the button and type 0 hides it.
struct BossCase {
  int bossType;
  bool shownBefore;
  bool shownAfter;
};

class BossUI : public Hud, public testing::WithParamInterface<BossCase> {};

TEST_P(BossUI, OnlyTheFireFloorBossShowsTheJumpButton) {
  hud->jumpButton->SetActive(GetParam().shownBefore);
  hud->SetUpBossUI(GetParam().bossType);
  EXPECT_EQ(hud->jumpButton->activeSelf(), GetParam().shownAfter);
}

INSTANTIATE_TEST_SUITE_P(BossTypes, BossUI,
                         testing::Values(BossCase{1, false, true}, BossCase{0, true, false},
                                         BossCase{2, true, true}, BossCase{2, false, false}));

TEST_F(Hud, SceneStartReadsTheSoundTogglesAndTidiesUp) {
  // Written before the start, which reads it. No music preference is written here, and music comes
  // up as on.
  platform::Preferences::SetInt(UIHandler::SFX, 0);
  lootLabel->text = "stale";
  StartAll();
  EXPECT_FALSE(hud->sfxOn);
  EXPECT_TRUE(hud->bgmOn);
  // A caption names what a press would do, so sound that is off reads TURN ON.
  EXPECT_EQ(hud->toggleSFXText->text, "TURN ON SFX");
  EXPECT_EQ(hud->toggleBgmText->text, "MUTE MUSIC");
  EXPECT_EQ(LootShown(), "");
  EXPECT_FALSE(hud->jumpButton->activeSelf());

  hud->ToggleSFX();
  EXPECT_EQ(platform::Preferences::GetInt(UIHandler::SFX), 1);
  EXPECT_EQ(hud->toggleSFXText->text, "MUTE SFX");
  hud->ToggleSFX();
  // The fallback of 1 makes a missing entry fail the check, so a 0 must really have been stored.
  EXPECT_EQ(platform::Preferences::GetInt(UIHandler::SFX, 1), 0);

  hud->bgmOn = false;
  hud->SetSBGMText();
  EXPECT_EQ(hud->toggleBgmText->text, "TURN ON MUSIC");
}

TEST_F(Hud, HighlightsColourTheBorderAndIconOfTheButtons) {
  platform::GameObject& book = scene().CreateObject("SpellBook");
  // Both images are children of the button. The highlight gives them one colour, but hiding it
  // treats them apart: the border gets its own shade and the icon turns white.
  auto& border = AddWidget<platform::Image>("Border", &book);
  auto& icon = AddWidget<platform::Image>("Icon", &book);
  hud->spellbookButton = &book;

  hud->ShowNewSpellAvailable();
  const platform::Color gold{0xC6 / 255.f, 0xA2 / 255.f, 0x05 / 255.f, 1};
  EXPECT_EQ(border.color, gold);
  EXPECT_EQ(icon.color, gold);
  hud->HideNewSpellAvailable();
  EXPECT_EQ(border.color, platform::ParseHexColor("5B5250FF"));
  EXPECT_EQ(icon.color, (platform::Color{1, 1, 1, 1}));

  platform::Log::BeginCapture();
  hud->ShowNewItemAvailable();
  EXPECT_TRUE(platform::Log::Contains("There is no button to highlight"));
  platform::Log::EndCapture();
}

TEST_F(Hud, AFirstRunHidesTheContinueSpellBookAndCharacterButtons) {
  hud->continueButton = &scene().CreateObject("Continue");
  hud->spellbookButton = &scene().CreateObject("SpellBook");
  hud->characterButton = &scene().CreateObject("Character");
  hud->FirstTime(true);
  EXPECT_FALSE(hud->continueButton->activeSelf());
  EXPECT_FALSE(hud->spellbookButton->activeSelf());
  EXPECT_FALSE(hud->characterButton->activeSelf());
  hud->FirstTime(false);
  EXPECT_TRUE(hud->continueButton->activeSelf());
  EXPECT_TRUE(hud->characterButton->activeSelf());
}

struct NameCase {
  const char* stored;
  bool logged;
};

class PlayerName : public Hud, public testing::WithParamInterface<NameCase> {};

TEST_P(PlayerName, ANonEmptyStoredNameIsLoggedWhenTheHudIsCreated) {
  platform::Preferences::SetString(game::Game::PLAYER_NAME, GetParam().stored);
  platform::Log::BeginCapture();
  // A second handler is made because the fixture's own was created before the preference was
  // written and the capture began. Comparing the whole log shows that an empty name writes no line
  // at all.
  scene().CreateObject("Menu").AddComponent<UIHandler>();
  const std::vector<std::string> lines = platform::Log::EndCapture();
  const std::string expected = std::string("Player name set was : ") + GetParam().stored;
  EXPECT_EQ(lines,
            GetParam().logged ? std::vector<std::string>{expected} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Names, PlayerName,
                         testing::Values(NameCase{"Ada", true}, NameCase{"", false}));

TEST_F(Hud, TheTemplateIsHandedOutOnlyWhenSet) {
  EXPECT_EQ(hud->GetScrollingTextTemplate()->name, "CombatText");
  hud->scrollingCombatTextTemplate.reset();
  EXPECT_EQ(hud->GetScrollingTextTemplate(), nullptr);
}

}  // namespace
}  // namespace ui

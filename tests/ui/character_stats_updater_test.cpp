/*
 * Checks how the character sheet turns the hero's numbers into row texts. The fixture builds a
 * window with an updater and six rows, and leaves the scene start to each test so that it can
 * change the sheet first. Calling Update directly writes the texts without waiting for a frame.
 * Hidden sheets and rows lacking a value label are covered too.
 */
#include <string>

#include "ui/character_stats_updater.h"
#include "ui/hud_scene.h"

namespace ui {
namespace {

using platform::GameObject;
using platform::Label;

// A character sheet with a few rows, each a caption and a value label, the value on a
// child object as a laid-out row would have it.
class CharacterSheet : public HudScene {
 protected:
  CharacterSheet() {
    GameObject& object = scene().CreateObject("CharacterWindow");
    window = &object.AddComponent<platform::Window>();
    updater = &object.AddComponent<CharacterStatsUpdater>();
    updater->characterWindow = window;
    // Each entry is a pointer to a row field of the updater, so one loop can build and assign the
    // rows.
    for (auto row : {&CharacterStatsUpdater::hp, &CharacterStatsUpdater::armor,
                     &CharacterStatsUpdater::critChanse, &CharacterStatsUpdater::critDamage,
                     &CharacterStatsUpdater::xp, &CharacterStatsUpdater::level}) {
      GameObject& holder = scene().CreateObject("Row", "Untagged", &object);
      // The holder has a label of its own, so the updater must look on the child for the value or
      // it would overwrite the caption.
      holder.AddComponent<Label>().text = "Caption";
      scene().CreateObject("Value", "Untagged", &holder).AddComponent<Label>().text = "-";
      updater->*row = &holder;
    }
  }

  // The value label of a row.
  std::string Value(platform::Handle<GameObject> CharacterStatsUpdater::*row) const {
    return (updater->*row)->children().front()->GetComponent<Label>()->text;
  }

  platform::Window* window = nullptr;
  CharacterStatsUpdater* updater = nullptr;
};

TEST_F(CharacterSheet, RowsShowTheHerosNumbersInTheirFormats) {
  StartAll();
  struct Case {
    float hp;
    float xp;
    const char* hpText;
  };
  // Hit points are rounded with halves to the even neighbour: 42.5 gives 42 and 43.5 gives 44.
  // Experience keeps its fraction, as in 12.5.
  for (const Case& c : {Case{42.5f, 12.5f, "42 / 120"}, Case{43.5f, 40, "44 / 120"}}) {
    hero->hp = c.hp;
    hero->maxHp = 120;
    hero->xp = c.xp;
    hero->xpForLevel = 40;
    hero->armor = 3.25f;
    hero->critChance = 12.5f;
    hero->level = 7;
    updater->Update();
    EXPECT_EQ(Value(&CharacterStatsUpdater::hp), c.hpText);
    EXPECT_EQ(Value(&CharacterStatsUpdater::xp), c.xp == 40 ? "40 / 40" : "12.5 / 40");
  }
  EXPECT_EQ(Value(&CharacterStatsUpdater::armor), "3.25");
  EXPECT_EQ(Value(&CharacterStatsUpdater::critChanse), "12.5 %");
  EXPECT_EQ(Value(&CharacterStatsUpdater::critDamage), "250 %") << "1.25 + 1.25 at construction";
  EXPECT_EQ(Value(&CharacterStatsUpdater::level), "7");
  EXPECT_EQ((*updater->hp).GetComponent<Label>()->text, "Caption") << "the caption stays";
}

TEST_F(CharacterSheet, NothingIsWrittenWhileTheSheetIsHidden) {
  // Hidden before the scene starts, so the "-" put in by the fixture must survive both the start
  // and the update.
  window->Hide();
  StartAll();
  updater->Update();
  EXPECT_EQ(Value(&CharacterStatsUpdater::hp), "-");
}

TEST_F(CharacterSheet, ARowWithoutAValueLabelIsLoggedAndSkipped) {
  GameObject& bare = scene().CreateObject("BareRow", "Untagged", &window->gameObject());
  bare.AddComponent<Label>();
  // This row has a label on itself but no child to hold a value. The update logs it and still
  // fills in the level row.
  updater->thorns = &bare;
  StartAll();
  platform::Log::BeginCapture();
  updater->Update();
  EXPECT_TRUE(platform::Log::Contains("The stat row BareRow has no label for its value"));
  platform::Log::EndCapture();
  EXPECT_EQ(Value(&CharacterStatsUpdater::level), std::to_string(hero->level));
}

}  // namespace
}  // namespace ui

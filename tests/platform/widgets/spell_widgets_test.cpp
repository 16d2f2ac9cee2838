/*
 * Tests spell slots, their cooldowns, the cast bar and the grid layout on a live Runtime, and key
 * input at the end. The fixture's helpers build slots, send pointer events through a WidgetInput
 * and let time pass, and the tests then read the outcome off the components. Cooldowns and casts
 * count game time, so a time scale of 0 holds them still. Drags find their slots by the rects
 * given at creation, so the pointer coordinates in a test must match those rects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/widgets/cast_bar.h"
#include "platform/widgets/grid_layout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slot_cooldown.h"
#include "platform/widgets/spell_slot.h"
#include "platform/widgets/widget_input.h"

namespace platform {
namespace {

struct FakeSpell : SpellRecord {
  FakeSpell(int id, std::string n) : id(id), name(std::move(n)) {}
  int RecordId() const override { return id; }
  std::string RecordName() const override { return name; }
  std::string RecordIcon() const override { return ""; }
  std::string RecordDescription() const override { return ""; }
  int RecordRank() const override { return 1; }
  void Describe(TooltipPanel&) const override {}
  int id;
  std::string name;
};

class SpellWidgetsTest : public testing::Test {
 protected:
  // Each slot gets an object of its own. IDs need not be unique: the list test below makes three
  // slots with ID 3. Pass false for a slot whose Cooldown() is not going to be used, as for the
  // spell book.
  SpellSlot& Slot(int id, Rect rect, bool withCooldown = true) {
    GameObject& object = scene.CreateObject("Slot" + std::to_string(id));
    SpellSlot& slot = object.AddComponent<SpellSlot>();
    slot.ID = id;
    slot.rect = rect;
    if (withCooldown) object.AddComponent<SlotCooldown>();
    return slot;
  }
  // Sends a whole drag with a single move, straight to the target. The release repeats the target
  // position, because that is where the drop is decided.
  void Drag(Vec2 from, Vec2 to) {
    input.PointerPressed(scene, from.x, from.y);
    input.PointerMoved(scene, to.x, to.y);
    input.PointerReleased(scene, to.x, to.y);
  }
  void Pass(double seconds) { runtime.Advance(seconds, 0.1); }

  Runtime runtime;
  // Refers into runtime, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  Scene& scene = runtime.scene();
  WidgetInput input;
  std::shared_ptr<FakeSpell> fire = std::make_shared<FakeSpell>(1, "fire");
  std::shared_ptr<FakeSpell> frost = std::make_shared<FakeSpell>(2, "frost");
};

TEST_F(SpellWidgetsTest, CooldownsFollowTheSpellAcrossSlotsAndStandStillWhilePaused) {
  SpellSlot& first = Slot(1, {0, 0, 50, 50});
  SpellSlot& second = Slot(2, {60, 0, 50, 50});
  first.Assign(fire);
  second.Assign(frost);
  // Of 4 seconds 1 passes, which leaves 3, and 3 / 4 = 0.75 as the fraction. The other slot holds
  // another spell and must not be touched by it.
  first.Cooldown()->StartCooldown(fire->id, 4);
  Pass(1);
  EXPECT_NEAR(first.Cooldown()->RemainingSeconds(), 3, 1e-6);
  EXPECT_NEAR(first.Cooldown()->RemainingFraction(), 0.75, 1e-6);
  EXPECT_FALSE(second.Cooldown()->IsOnCooldown());

  // The spells swap slots: the cooldown goes with "fire".
  first.Assign(frost);
  // Until this line both slots hold "frost", so the cooldown of "fire" has to survive a moment in
  // which no slot shows it.
  second.Assign(fire);
  EXPECT_FALSE(first.Cooldown()->IsOnCooldown());
  EXPECT_NEAR(second.Cooldown()->RemainingSeconds(), 3, 1e-6);

  runtime.clock().SetTimeScale(0);
  // 10 seconds would outlast the 3 that are left, so an unchanged value proves that the pause
  // holds the cooldown.
  Pass(10);
  EXPECT_NEAR(second.Cooldown()->RemainingSeconds(), 3, 1e-6);
  runtime.clock().SetTimeScale(1);
  // A little more than the remaining 3 seconds, so that rounding over many small steps cannot
  // leave a sliver of cooldown.
  Pass(3.05);
  EXPECT_FALSE(second.Cooldown()->IsOnCooldown());

  second.Cooldown()->StartCooldown(fire->id, 5);
  // No time passes after the start, so only the interruption can have ended the cooldown.
  second.Cooldown()->InterruptCooldown();
  EXPECT_FALSE(second.Cooldown()->IsOnCooldown());
}

TEST_F(SpellWidgetsTest, SlotListsHoldOnlyActiveSlotsInCreationOrder) {
  SpellSlot& a = Slot(3, {});
  SpellSlot& hidden = Slot(3, {});
  SpellSlot& b = Slot(4, {});
  SpellSlot& c = Slot(3, {});
  hidden.gameObject().SetActive(false);
  // IDs 3, 3, 4 and 3 were created in this order; the inactive one and the one with ID 4 drop out.
  // No frame runs in this test, so hiding and destroying must both show in the lists at once.
  EXPECT_EQ(SpellSlot::GetSlotsWithId(3), (std::vector<SpellSlot*>{&a, &c}));
  scene.Destroy(c.gameObject());
  EXPECT_EQ(SpellSlot::GetSlots(), (std::vector<SpellSlot*>{&a, &b}));
}

TEST_F(SpellWidgetsTest, DragAndDropBetweenBookAndBar) {
  SpellSlot& book = Slot(100, {0, 200, 50, 50}, false);
  // Copy mode lets the book give a spell away and still hold it. The book is also not set to
  // accept drops, unlike the two bar slots.
  book.dragMode = SpellSlot::DragMode::kCopy;
  SpellSlot& one = Slot(1, {0, 0, 50, 50});
  SpellSlot& two = Slot(2, {60, 0, 50, 50});
  one.acceptsDrops = two.acceptsDrops = true;
  book.Assign(fire);
  two.Assign(frost);
  std::vector<std::string> assigned;
  // Added after the first assignments, so those are not recorded. The callback reads the spell
  // back from the slot, which works only if the slot already holds its new spell when onAssign
  // runs. The slot pointer is captured by value because the loop variable changes.
  for (SpellSlot* slot : {&one, &two}) {
    slot->onAssign.Add([&assigned, slot] {
      assigned.push_back(std::to_string(slot->ID) + "<-" + slot->GetSpellInfo()->RecordName());
    });
  }

  // From the book: the book keeps its spell.
  Drag({10, 210}, {10, 10});
  EXPECT_EQ(book.GetSpellInfo(), fire);
  EXPECT_EQ(one.GetSpellInfo(), fire);
  // Within the bar: the two swap.
  Drag({10, 10}, {70, 10});
  EXPECT_EQ(one.GetSpellInfo(), frost);
  EXPECT_EQ(two.GetSpellInfo(), fire);
  // From the book again onto slot 1: "fire" leaves slot 2, so it shows once on the bar.
  Drag({10, 210}, {10, 10});
  EXPECT_EQ(one.GetSpellInfo(), fire);
  // The copy from the book must not leave a second "fire" on the bar, so slot 2 is cleared, while
  // the "frost" in slot 1 is simply replaced.
  EXPECT_FALSE(two.IsAssigned());
  // Dragged off the bar: the slot is emptied; onto the book: nothing taken there.
  Drag({10, 10}, {600, 600});
  EXPECT_FALSE(one.IsAssigned());
  EXPECT_EQ(book.GetSpellInfo(), fire);
  // The first drag gives one entry, the swap two with the drop target's partner first, and the
  // third drag one. Emptying a slot adds no entry; the callback would otherwise read the name of a
  // spell that is gone.
  EXPECT_EQ(assigned, (std::vector<std::string>{"1<-fire", "1<-frost", "2<-fire", "1<-fire"}));
}

TEST_F(SpellWidgetsTest, CastBarRunsOnGameTime) {
  CastBar& bar = scene.CreateObject("CastBar").AddComponent<CastBar>();
  EXPECT_FALSE(bar.IsCasting());
  // The cast is given its length and its end as an absolute game time. With 2 seconds in all, 1
  // second later the progress is 0.5.
  bar.StartCasting(fire, 2, runtime.clock().GameTime() + 2);
  Pass(1);
  EXPECT_TRUE(bar.IsCasting());
  EXPECT_NEAR(bar.Progress(), 0.5, 1e-6);
  runtime.clock().SetTimeScale(0);
  Pass(5);
  EXPECT_TRUE(bar.IsCasting());
  runtime.clock().SetTimeScale(1);
  Pass(1.05);
  EXPECT_FALSE(bar.IsCasting());
  // A finished cast still names its spell, so casting() alone does not tell whether a cast is
  // running.
  EXPECT_EQ(bar.casting()->RecordName(), "fire");
}

TEST_F(SpellWidgetsTest, GridLayoutPlacesRowsWithTheirContents) {
  GameObject& list = scene.CreateObject("List");
  GridLayout& grid = list.AddComponent<GridLayout>();
  grid.x = 100;
  grid.y = 50;
  grid.cellWidth = 200;
  grid.cellHeight = 40;
  grid.gap = 10;
  grid.columns = 2;
  std::vector<Label*> captions;
  for (int i = 0; i < 4; ++i) {
    GameObject& row = scene.CreateObject("Row", "Untagged", &list);
    row.AddComponent<Label>().rect = {0, 0, 200, 40};
    Label& caption = scene.CreateObject("Caption", "Untagged", &row).AddComponent<Label>();
    caption.rect = {5, 8, 50, 20};
    captions.push_back(&caption);
  }
  // The first row goes: the others move up, though it is only removed at the frame's end.
  scene.Destroy(*captions[0]->gameObject().parent());
  grid.Arrange();
  // The second call must change nothing: contents move along with their row, and an offset added
  // again on each call would push the captions away.
  grid.Arrange();
  // Cells are 200 + 10 apart across and 40 + 10 down, starting at (100, 50). Caption 1 is now in
  // the first cell, at 100 + 5 and 50 + 8; caption 2 is one column on, at 315; caption 3 is one
  // row down, at y 108.
  EXPECT_FLOAT_EQ(captions[1]->rect.x, 105);
  EXPECT_FLOAT_EQ(captions[1]->rect.y, 58);
  EXPECT_FLOAT_EQ(captions[2]->rect.x, 315);
  EXPECT_FLOAT_EQ(captions[3]->rect.x, 105);
  EXPECT_FLOAT_EQ(captions[3]->rect.y, 108);
}

TEST_F(SpellWidgetsTest, GridLayoutKeepsItsWindowAsTallAsItsRows) {
  Window& window = scene.CreateObject("Window").AddComponent<Window>();
  window.rect = {80, 20, 500, 600};
  GameObject& list = scene.CreateObject("List", "Untagged", &window.gameObject());
  GridLayout& grid = list.AddComponent<GridLayout>();
  grid.y = 50;
  grid.cellHeight = 40;
  grid.gap = 10;
  grid.columns = 2;
  grid.frame = &window;
  grid.framePadding = 16;
  struct Case {
    int cells;
    float height;
  };
  // Rows of 40 with gaps of 10 from y 50, 16 below the last: the window's top is at 20.
  for (const Case c : {Case{0, 46}, Case{1, 86}, Case{2, 86}, Case{3, 136}, Case{5, 186}}) {
    // Rows are only ever added, up to the total of the case, so the cases must be listed with
    // rising cell counts.
    while (static_cast<int>(list.children().size()) < c.cells) {
      scene.CreateObject("Row", "Untagged", &list).AddComponent<Label>().rect = {0, 0, 200, 40};
    }
    grid.Arrange();
    // Three cells make two rows, which end at 50 + 40 + 10 + 40 = 140; with 16 below and the top
    // at 20 the height is 136. Without cells no row or gap counts: 50 + 16 - 20 = 46.
    EXPECT_FLOAT_EQ(window.rect.h, c.height) << c.cells;
  }
}

TEST(InputTest, KeysReadAsPressedOrReleasedForOneFrameOnly) {
  Runtime runtime;
  Input& input = runtime.input();
  input.KeyPressed(Key::kAlpha3);
  input.KeyPressed(Key::kAlpha3);  // key repeat
  // A press is taken in by the next frame, so nothing is visible yet, and the repeated press must
  // not make a second key-down later.
  EXPECT_FALSE(input.GetKeyDown(Key::kAlpha3));
  runtime.Frame(0.1);
  EXPECT_TRUE(input.GetKeyDown(Key::kAlpha3));
  EXPECT_TRUE(input.GetKey(Key::kAlpha3));
  runtime.Frame(0.1);
  EXPECT_FALSE(input.GetKeyDown(Key::kAlpha3));
  EXPECT_TRUE(input.GetKey(Key::kAlpha3));
  input.KeyReleased(Key::kAlpha3);
  runtime.Frame(0.1);
  EXPECT_TRUE(input.GetKeyUp(Key::kAlpha3));
  EXPECT_FALSE(input.GetKey(Key::kAlpha3));
  runtime.Frame(0.1);
  EXPECT_FALSE(input.GetKeyUp(Key::kAlpha3));
}

}  // namespace
}  // namespace platform

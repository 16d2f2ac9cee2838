/*
 * Sends simulated pointer events through a WidgetInput and checks how record slots drag, swap,
 * click and show tooltips, and how an open modal box takes over the input. Widgets are hit by
 * their rects, so the coordinates in each test pick the slots. The fixture hooks onAssign of each
 * slot it makes and logs entries such as "b<-sword", which lets tests check the order in which
 * slots were filled as well as the final records. Tooltip panel and modal box are found through
 * the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/widgets/equip_slot.h"
#include "platform/widgets/item_slot.h"
#include "platform/widgets/modal_box.h"
#include "platform/widgets/tooltip_panel.h"
#include "platform/widgets/widget_input.h"

namespace platform {
namespace {

// `type` is what an EquipSlot compares with its equipType before it takes the record.
struct Thing : SlotRecord {
  Thing(std::string n, int t) : name(std::move(n)), type(t) {}
  int SlotEquipType() const override { return type; }
  std::string name;
  int type;
};

// A bag slot that writes down when it is asked to sell.
class TestBagSlot : public ItemSlot {
 public:
  int sellRequests = 0;

 protected:
  void OnThrowAwayDenied() override { ++sellRequests; }
};

class RecordSlotTest : public testing::Test {
 protected:
  template <class T>
  T& Slot(const std::string& name, Rect rect) {
    T& slot = scene.CreateObject(name).AddComponent<T>();
    slot.rect = rect;
    // `name` is captured by value because the parameter is gone by the time the callback runs; the
    // slot is captured by reference and belongs to an object in the scene.
    slot.onAssign.Add([this, &slot, name] {
      auto thing = slot.template RecordAs<Thing>();
      log.push_back(name + "<-" + (thing ? thing->name : "?"));
    });
    return slot;
  }
  // A whole gesture. How far the pointer moves between press and release decides whether it counts
  // as a click or a drag.
  void Drag(Vec2 from, Vec2 to) {
    input.PointerPressed(scene, from.x, from.y);
    input.PointerMoved(scene, to.x, to.y);
    input.PointerReleased(scene, to.x, to.y);
  }

  Runtime runtime;
  Scene& scene = runtime.scene();
  WidgetInput input;
  std::vector<std::string> log;
  std::shared_ptr<Thing> sword = std::make_shared<Thing>("sword", 1);
  // helm and cap share type 3 so that they can replace each other in a head slot, which the sword
  // of type 1 cannot enter.
  std::shared_ptr<Thing> helm = std::make_shared<Thing>("helm", 3);
  std::shared_ptr<Thing> cap = std::make_shared<Thing>("cap", 3);
};

TEST_F(RecordSlotTest, DropOnEmptyMovesAndDropOnFilledAssignsTheSourceFirst) {
  auto& a = Slot<TestBagSlot>("a", {0, 0, 50, 50});
  auto& b = Slot<TestBagSlot>("b", {100, 0, 50, 50});
  a.Assign(sword);
  log.clear();

  Drag({10, 10}, {110, 10});
  EXPECT_FALSE(a.IsAssigned());
  EXPECT_EQ(b.record(), sword);
  // The emptied source slot logs nothing, so a plain move shows up as one entry.
  EXPECT_EQ(log, (std::vector<std::string>{"b<-sword"}));

  a.Assign(helm);
  log.clear();
  Drag({110, 10}, {10, 10});
  // In a swap the source slot b receives the helm first, and the target a receives the sword after
  // that.
  EXPECT_EQ(log, (std::vector<std::string>{"b<-helm", "a<-sword"}));
  EXPECT_EQ(a.record(), sword);
  EXPECT_EQ(b.record(), helm);
}

TEST_F(RecordSlotTest, EquipmentSlotsTakeOnlyTheirTypeAndRefuseWholeSwaps) {
  auto& bag = Slot<TestBagSlot>("bag", {0, 0, 50, 50});
  auto& head = Slot<EquipSlot>("head", {100, 0, 50, 50});
  auto& bag2 = Slot<TestBagSlot>("bag2", {200, 0, 50, 50});
  head.equipType = 3;
  EXPECT_FALSE(head.Assign(sword));
  bag.Assign(sword);
  head.Assign(helm);
  bag2.Assign(cap);
  log.clear();

  Drag({10, 10}, {110, 10});  // a sword onto the head: refused
  Drag({110, 10}, {10, 10});  // the helm onto the sword's slot: the sword cannot go on the head
  // The second drag fits in one direction only: the bag would take the helm, but the head refuses
  // the sword. Both directions have to be checked before the first assignment, or half a swap
  // would be logged here.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(head.record(), helm);

  Drag({210, 10}, {110, 10});  // another helmet swaps with the worn one
  EXPECT_EQ(log, (std::vector<std::string>{"bag2<-helm", "head<-cap"}));
}

TEST_F(RecordSlotTest, DroppedOutsideWornGoesToFirstEmptyBagSlotAndBagAsksToSell) {
  auto& bag3 = Slot<TestBagSlot>("bag3", {0, 0, 50, 50});
  auto& bag1 = Slot<TestBagSlot>("bag1", {60, 0, 50, 50});
  auto& bag2 = Slot<TestBagSlot>("bag2", {120, 0, 50, 50});
  // The IDs differ from the order of creation on purpose. The first empty slot is the one with the
  // lowest ID: bag1 is filled, so the helm goes to bag2, although bag3 was created earlier.
  bag3.ID = 3;
  bag1.ID = 1;
  bag2.ID = 2;
  auto& head = Slot<EquipSlot>("head", {300, 0, 50, 50});
  head.equipType = 3;
  head.Assign(helm);
  bag1.Assign(sword);
  log.clear();

  Drag({310, 10}, {600, 600});
  EXPECT_EQ(log, (std::vector<std::string>{"bag2<-helm"}));
  EXPECT_FALSE(head.IsAssigned());

  // Outside every slot. While throwAway is off, the bag slot keeps its record and only calls
  // OnThrowAwayDenied; once it is on, the record is dropped without asking.
  Drag({70, 10}, {600, 600});
  EXPECT_EQ(bag1.sellRequests, 1);
  EXPECT_EQ(bag1.record(), sword);
  bag1.throwAway = true;
  Drag({70, 10}, {600, 600});
  EXPECT_FALSE(bag1.IsAssigned());
  EXPECT_EQ(bag1.sellRequests, 1);
}

TEST_F(RecordSlotTest, ShortMovesClickAndEmptySlotsDoNotDragOrClick) {
  auto& a = Slot<TestBagSlot>("a", {0, 0, 50, 50});
  auto& b = Slot<TestBagSlot>("b", {60, 0, 50, 50});
  int clicks = 0;
  a.onClick.Add([&] { ++clicks; });
  b.onClick.Add([&] { ++clicks; });
  a.Assign(sword);
  // Moves 3 and 2 units, which is still short enough for a click. The next two gestures begin on
  // the empty slot b and do nothing, so the count stays at one.
  Drag({10, 10}, {13, 12});
  Drag({70, 10}, {10, 10});
  Drag({70, 10}, {72, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(a.record(), sword);
  EXPECT_EQ(input.dragged(), nullptr);
}

TEST(TooltipPanelTest, ColumnLinesPairUpLeftAndRight) {
  Runtime runtime;
  TooltipPanel& panel = TooltipPanel::Of(runtime.scene());
  EXPECT_EQ(&TooltipPanel::Of(runtime.scene()), &panel);
  EXPECT_FALSE(panel.IsOpen());
  panel.AddTitle("t");
  // The first column text opens a row on the left, the second fills its right side, and the third
  // opens a new row. A full line or a spacer ends the pairing, so "5 Armor" and "x" begin rows of
  // their own and do not fill the open right side above. With the title that makes seven rows.
  panel.AddLineColumn("Sword", "ItemAttribute");
  panel.AddLineColumn("8 Damage", "ItemAttribute");
  panel.AddLineColumn("1.6 Attack speed", "ItemAttribute");
  panel.AddLine("full", "ItemStat");
  panel.AddLineColumn("5 Armor", "ItemAttribute");
  panel.AddSpacer();
  panel.AddLineColumn("x", "ItemAttribute");
  ASSERT_EQ(panel.Rows().size(), 7u);
  EXPECT_EQ(panel.Rows()[1].left, "Sword");
  EXPECT_EQ(panel.Rows()[1].right, "8 Damage");
  EXPECT_EQ(panel.Rows()[2].left, "1.6 Attack speed");
  EXPECT_EQ(panel.Rows()[2].right, "");
  EXPECT_EQ(panel.Rows()[3].kind, TooltipRowKind::kLine);
  EXPECT_EQ(panel.Rows()[4].left, "5 Armor");
  EXPECT_EQ(panel.Rows()[6].left, "x");
  // This rect ends at 1270 by 720, so a panel placed simply to its right or below would leave the
  // 1280 by 720 area and has to be moved back.
  panel.ShowBeside({1250, 700, 20, 20});
  EXPECT_TRUE(panel.IsOpen());
  EXPECT_LE(panel.rect.x + panel.rect.w, 1280);
  EXPECT_LE(panel.rect.y + panel.rect.h, 720);
}

TEST_F(RecordSlotTest, HoverShowsTheSlotsTooltipAndLeavingHidesIt) {
  struct Described : TestBagSlot {
    bool PrepareTooltipPanel(TooltipPanel& panel) override {
      panel.AddTitle("described");
      return true;
    }
  };
  auto& slot = Slot<Described>("slot", {0, 0, 50, 50});
  input.PointerMoved(scene, 10, 10);
  EXPECT_EQ(TooltipPanel::Find(scene), nullptr);  // empty slots describe nothing
  slot.Assign(sword);
  // The pointer was already over the slot when it was filled, so it leaves and comes back to begin
  // a new hover.
  input.PointerMoved(scene, 500, 500);
  input.PointerMoved(scene, 10, 10);
  TooltipPanel* panel = TooltipPanel::Find(scene);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_EQ(panel->Rows().at(0).left, "described");
  input.PointerMoved(scene, 500, 500);
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(RecordSlotTest, ModalBoxTakesAllPointerInputAndConfirmRunsTheActionOnce) {
  auto& slot = Slot<TestBagSlot>("slot", {0, 0, 50, 50});
  int clicks = 0;
  slot.onClick.Add([&] { ++clicks; });
  slot.Assign(sword);
  ModalBox& box = ModalBox::Create(scene, 50);
  EXPECT_EQ(ModalBox::Find(scene), &box);
  int confirmed = 0;
  box.Open(slot.rect, "Sell?", "For good.", "SELL", [&] { ++confirmed; });
  EXPECT_EQ(box.confirmButton->caption, "SELL");
  // This point lies on the slot and would click it if the box were not open.
  input.PointerPressed(scene, 10, 10);
  input.PointerReleased(scene, 10, 10);
  EXPECT_EQ(clicks, 0);

  // Copied, so that press and release use the same point whatever the box does in between.
  const Rect cancel = box.cancelButton->rect;
  input.PointerPressed(scene, cancel.x + 5, cancel.y + 5);
  input.PointerReleased(scene, cancel.x + 5, cancel.y + 5);
  EXPECT_FALSE(box.IsOpen());
  EXPECT_EQ(confirmed, 0);

  box.Open(slot.rect, "Sell?", "For good.", "SELL", [&] { ++confirmed; });
  box.confirmButton->Press();
  // Press has already confirmed and closed the box, so this second confirmation must not run the
  // action again.
  box.Confirm();
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(box.IsOpen());
  // The same gesture as before reaches the slot now, which shows that it was the open box that
  // held it back.
  input.PointerPressed(scene, 10, 10);
  input.PointerReleased(scene, 10, 10);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform

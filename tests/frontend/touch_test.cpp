/*
 * Plays finger events into a FingerPointer and checks that widgets react as they do to a mouse.
 * The position is handed over beside each event, and the same FingerPointer and WidgetInput must
 * serve a whole gesture, because a press, its moves and its release are separate calls. Finger ids
 * decide which touch leads while several are down.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frontend/finger_pointer.h"
#include "platform/runtime.h"
#include "platform/widgets/button.h"
#include "platform/widgets/item_slot.h"

namespace frontend {
namespace {

// The event's own coordinates stay zero, since Handle is given the point separately.
SDL_Event Finger(Uint32 type, SDL_FingerID id) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  return event;
}

// A finger on the screen acts as the pointer: a tap presses the button under it, and a
// second finger meanwhile does nothing.
TEST(Touch, ATapPressesTheButtonUnderTheFirstFinger) {
  platform::Runtime runtime;
  auto& button = runtime.scene().CreateObject("Button").AddComponent<platform::Button>();
  button.rect = {320, 180, 160, 90};
  int pressed = 0;
  button.onClick.Add([&pressed] { ++pressed; });
  runtime.Frame(1.0 / 60);
  FingerPointer fingers;
  platform::WidgetInput input;
  const SDL_FPoint on{400, 225};
  const SDL_FPoint off{1000, 600};

  // Finger 7 is in the middle of the button and stays down while finger 8 taps outside. The
  // release of 8 must neither click the button nor end the press of 7, so the count turns to 1
  // only when 7 lifts.
  fingers.Handle(Finger(SDL_FINGERDOWN, 7), on, runtime.scene(), input);
  fingers.Handle(Finger(SDL_FINGERDOWN, 8), off, runtime.scene(), input);
  fingers.Handle(Finger(SDL_FINGERUP, 8), off, runtime.scene(), input);
  EXPECT_EQ(pressed, 0);
  fingers.Handle(Finger(SDL_FINGERUP, 7), on, runtime.scene(), input);
  EXPECT_EQ(pressed, 1);

  // With the first finger gone, a new id can lead. It misses the button, so the count stays.
  fingers.Handle(Finger(SDL_FINGERDOWN, 9), off, runtime.scene(), input);
  fingers.Handle(Finger(SDL_FINGERUP, 9), off, runtime.scene(), input);
  EXPECT_EQ(pressed, 1) << "a tap elsewhere presses nothing";
}

// The plainest record a slot can hold, enough to follow an item from one slot to the other.
struct Token : platform::SlotRecord {
  int SlotEquipType() const override { return 0; }
};

// A finger that presses a slot, moves and lifts over another drags the item across, as
// the mouse does.
TEST(Touch, AFingerDragMovesAnItemToTheSlotItIsLiftedOver) {
  platform::Runtime runtime;
  auto& from = runtime.scene().CreateObject("From").AddComponent<platform::ItemSlot>();
  from.rect = {100, 100, 64, 64};
  auto& to = runtime.scene().CreateObject("To").AddComponent<platform::ItemSlot>();
  to.rect = {400, 100, 64, 64};
  const auto token = std::make_shared<Token>();
  ASSERT_TRUE(from.Assign(token));
  runtime.Frame(1.0 / 60);
  FingerPointer fingers;
  platform::WidgetInput input;

  // The press at x 130 is inside the first slot, which spans 100 to 164. The path crosses the gap
  // at 250 and ends at 430, inside the second slot's 400 to 464.
  fingers.Handle(Finger(SDL_FINGERDOWN, 3), {130, 130}, runtime.scene(), input);
  fingers.Handle(Finger(SDL_FINGERMOTION, 3), {250, 130}, runtime.scene(), input);
  fingers.Handle(Finger(SDL_FINGERMOTION, 3), {430, 130}, runtime.scene(), input);
  fingers.Handle(Finger(SDL_FINGERUP, 3), {430, 130}, runtime.scene(), input);
  // Shared pointers are compared, so it must be the very same record and not an equal one.
  EXPECT_EQ(to.record(), token);
  EXPECT_FALSE(from.IsAssigned());
}

}  // namespace
}  // namespace frontend

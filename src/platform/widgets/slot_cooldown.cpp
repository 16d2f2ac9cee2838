/*
 * Keeps cooldowns as end times on the game clock in one map per scene, so nothing has to tick: the
 * time left is worked out when it is asked for. The overlay stores nothing itself. Its queries
 * climb to the slot, read the ID of the record there and look that ID up, so two overlays whose
 * slots hold the same record agree.
 */
#include "platform/widgets/slot_cooldown.h"

#include <map>
#include <memory>

#include "platform/clock.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/widgets/spell_slot.h"

namespace platform {
namespace {

struct Running {
  double duration = 0;
  double end = 0;
};

// The running cooldowns of one scene by record ID.
class Cooldowns : public SceneExtension {
 public:
  explicit Cooldowns(Scene&) {}
  std::map<int, Running> byId;
};

// The ID of the record in the slot, or false without one.
bool RecordId(const SpellSlot* slot, int& id) {
  const std::shared_ptr<SpellRecord> spell = slot != nullptr ? slot->GetSpellInfo() : nullptr;
  if (spell == nullptr) return false;
  id = spell->RecordId();
  return true;
}

// The cooldown of the record the overlay shows, or null.
const Running* Shown(const SlotCooldown& overlay) {
  int id = 0;
  if (!RecordId(overlay.Slot(), id)) return nullptr;
  const auto& byId = overlay.scene().Extension<Cooldowns>().byId;
  auto it = byId.find(id);
  return it == byId.end() ? nullptr : &it->second;
}

}  // namespace

const SpellSlot* SlotCooldown::Slot() const {
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    if (const auto* slot = o->GetComponent<SpellSlot>()) return slot;
  }
  return nullptr;
}

bool SlotCooldown::IsOnCooldown() const {
  return RemainingSeconds() > 0;
}

void SlotCooldown::StartCooldown(int id, float seconds) {
  // Works on the ID given, whatever the slot holds, and replaces a running entry. With 8 seconds
  // started at game time 100 the end is 108; at 102 there are 6 seconds left and the fraction is
  // 0.75.
  scene().Extension<Cooldowns>().byId[id] = {seconds, clock().GameTime() + seconds};
}

void SlotCooldown::InterruptCooldown() {
  int id = 0;
  if (RecordId(Slot(), id)) scene().Extension<Cooldowns>().byId.erase(id);
}

double SlotCooldown::RemainingSeconds() const {
  const Running* running = Shown(*this);
  if (running == nullptr) return 0;
  const double left = running->end - clock().GameTime();
  // An entry stays in the map after its end has passed, so the difference can be negative.
  return left > 0 ? left : 0;
}

float SlotCooldown::RemainingFraction() const {
  const Running* running = Shown(*this);
  // A duration of 0 or less has no share to compute and would break the division.
  if (running == nullptr || running->duration <= 0) return 0;
  return static_cast<float>(RemainingSeconds() / running->duration);
}

}  // namespace platform

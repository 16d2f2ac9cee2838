#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/template.h"
#include "platform/widgets/cast_bar.h"
#include "platform/widgets/spell_slot.h"
#include "spells/spell_info.h"
#include "spells/ui_spell_info.h"

namespace spells {

// Ties the spell table to the screen, on the object tagged "GameLogic": the six-slot
// action bar (a slot shows the record whose SlotPosition is its ID; a click or its
// number key casts after the cast-bar, cooldown, alive and target tests), the potion
// count on the potion's slot, the spell book with its rank-up buttons, the message for
// refused casts, the visual effects of a cast, and the spells of a new game. It keeps no
// spell state of its own: cooldowns live in the slot overlays and the cast bar,
// positions in the records.
class SpellLogic : public platform::Component {
 public:
  // Number of action-bar slots; their IDs are 1 … TOTAL_SPELLS.
  static constexpr int TOTAL_SPELLS = 6;
  static constexpr float kMessageSeconds = 1;
  static constexpr float kSlotsInfoDelay = 0.2f;

  platform::Handle<platform::CastBar> m_CastBar;
  // The objects that hold the action-bar slots.
  std::vector<platform::Handle<platform::GameObject>> m_SlotContainers;
  // The list in the spell-book window that holds the rows.
  platform::Handle<platform::GameObject> m_Container;
  // Shown with its label's text when a cast is refused.
  platform::Handle<platform::GameObject> spellCastingNotification;
  // One spell-book row: a spell slot, a row widget and a button with a label.
  std::optional<platform::Template> spellInSpellBookTemplate;
  std::vector<SpellInfo> spellSFX;

  void Awake() override;
  // Fills the bar, listens to the bar slots' clicks and assignments, clears the badges
  // and the message, and draws the slots.
  void Start() override;

  void AssignAllSpellsToSlots();
  // Redraws the potion badge and the cooldown overlays of the bar slots.
  void UpdateSlotsInfo();
  void UpdateSlotHotkeyText(const std::shared_ptr<UISpellInfo>& spell,
                            const platform::SpellSlot& slot);
  void ClearAllHotKeys();
  void OnSpellClick(platform::SpellSlot& slot);
  void CastSpellOnPosition(int position);
  // A record was put on a bar slot: the positions follow, then the slots redraw.
  void OnAssign(const platform::SpellSlot& slot);
  void UpdateCoolDownActionbar(const UISpellInfo& spellInfo);
  void ClearAllCooldowns();
  void UpdateSpellBookSlots();
  void RankUpSpell(const platform::SpellSlot& spellSlot);
  // Looks among the table IDs 0 … TOTAL_SPELLS only.
  std::shared_ptr<UISpellInfo> GetSpellByName(const std::string& spellName) const;
  // Empties the table and the bar (before a load).
  void ClearSpells();
  // A new game's spells: "Potion" on slot 1 and "Blast" on slot 2.
  void Reset();
  // Plays the effects of the spell at `location`, each after its delay in real time.
  void SpellEffect(const std::string& spellName, platform::GameObject* location);
  // Ends every effect still showing or waiting for its delay: they belong to a fight the
  // hero has left.
  void ClearEffects();
  std::vector<const SpellInfo*> GetSpellSFXWithName(const std::string& spellName) const;
  bool IsAnyEnemiesAlive() const;
  void ShowAlreadyCastingMessage();
  void ShowNeedsTarget();
  void HideSpellMessage();

 private:
  void ShowSpellMessage(const std::string& text);
  void UnassignBarSlots();
  void SpawnEffect(std::size_t record, const platform::Handle<platform::GameObject>& location);
  void AddBookRow(platform::GameObject& container, const std::shared_ptr<UISpellInfo>& spell);

  std::vector<platform::Handle<platform::GameObject>> effects_;
};

}  // namespace spells

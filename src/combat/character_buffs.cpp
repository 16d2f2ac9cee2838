// The buff list of a character.
#include <algorithm>
#include <string>
#include <utility>

#include "combat/character_data.h"
#include "game/locator.h"
#include "platform/log.h"
#include "spells/spell_logic.h"
#include "ui/buff_ui.h"

namespace combat {

void CharacterData::AddBuff(std::shared_ptr<Buff> buff) {
  if (!buff) return;
  // Every buff shows on the hero's bar, whichever character receives it.
  if (ui::BuffUI* bar = game::Locator::GetPlayerBuffUI()) {
    bar->AddBuffToUI(buff);
  } else {
    platform::Log::Write("The hero has no buff bar to show a buff on");
  }
  // Moved only after the bar has been given the buff, since the move leaves `buff` null.
  buffs.push_back(std::move(buff));
  buffCount = static_cast<int>(buffs.size());
  // The hero, not this character: a caller buffing another character recomputes it.
  if (CharacterData* player = game::Locator::GetPlayerCharacterData()) player->UpdateData();
}

// Matches the record by pointer, so of two buffs with equal contents only this one goes, and one
// that is not listed changes nothing. The stats keep its effect until the next UpdateData.
void CharacterData::RemoveBuff(const std::shared_ptr<Buff>& buff) {
  if (!buff) return;
  platform::Log::Write("Removing buff of type : " + std::to_string(buff->buffType));
  auto it = std::find(buffs.begin(), buffs.end(), buff);
  if (it != buffs.end()) buffs.erase(it);
  buffCount = static_cast<int>(buffs.size());
}

// The loop runs on after a match, so the last buff of the type is removed: with matches at
// positions 1 and 3, only 3 goes.
void CharacterData::RemoveBuff(int buffType) {
  platform::Log::Write("Removing buff of type : " + std::to_string(buffType) + " by index");
  int candidate = -1;
  for (int i = 0; i < static_cast<int>(buffs.size()); ++i) {
    if (buffs[i]->buffType != buffType) continue;
    platform::Log::Write("Found buff to remove at position : " + std::to_string(i));
    candidate = i;
  }
  if (candidate >= 0) buffs.erase(buffs.begin() + candidate);
  buffCount = static_cast<int>(buffs.size());
}

bool CharacterData::HasBuffActive(int buffType) {
  const bool active = std::any_of(buffs.begin(), buffs.end(), [buffType](const auto& buff) {
    return buff->buffType == buffType;
  });
  // ClearBuffsAndStats empties the list without touching buffCount, so a leftover count is
  // corrected here.
  if (!active) buffCount = static_cast<int>(buffs.size());
  return active;
}

// The list is emptied before UpdateData so that no buff is folded in, and hp is filled last from
// the new maxHp. This also lifts a dead character's hp above zero when maxHp is positive.
void CharacterData::ClearBuffsAndStats() {
  buffs.clear();
  if (hero) {
    if (spells::SpellLogic* spellLogic = game::Locator::GetSpellLogic()) {
      spellLogic->ClearAllCooldowns();
    }
  }
  UpdateData();
  hp = maxHp;
}

}  // namespace combat

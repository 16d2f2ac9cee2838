/*
 * Applies a buff's value to a character's derived stats. Execute changes them in place and keeps
 * no undo, so an ended buff loses its effect only when UpdateData resets the stats and folds in
 * the buffs still listed.
 */
#include "combat/buff.h"

#include <utility>

#include "combat/character_data.h"
#include "platform/log.h"

namespace combat {

Buff::Buff(int type, float dur, float val, std::string pic)
    : buffType(type), duration(dur), value(val), image(std::move(pic)) {}

void Buff::BuffComplete() const {
  platform::Log::Write("Buff is completed");
}

void Buff::Execute(CharacterData& characterData) const {
  switch (buffType) {
    case BUFF_INT:
      characterData.intelligence += value;
      break;
    case BUFF_STR:
      characterData.strength += value;
      break;
    case BUFF_CRIT_ALL_DAY:
      characterData.critChance += value;
      break;
    // A value of 20 gives a factor of 0.8; two such buffs multiply to 0.64.
    case BUFF_FLURRY:
      // The attack interval shrinks by value percent.
      characterData.attack_speed *= value / -100.0f + 1.0f;
      break;
    case BUFF_SHIELD_WALL:
      characterData.blockChance += value;
      break;
    case BUFF_RETALLIATION:
      characterData.thorns += value;
      break;
    case BUFF_ARMOR:
      characterData.armor *= value;
      break;
    default:
      break;
  }
}

}  // namespace combat

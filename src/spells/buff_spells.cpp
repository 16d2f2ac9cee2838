/*
 * Defines eight spells that each put one timed buff on the hero. Every constructor passes its
 * record through the class's own GetSpellInfo, which hands a set of values to Refresh, and gives
 * the result to the Spell base. When the spell is cast, Execute passes the buff kind, its length
 * and its strength to BuffHero. The spells differ mainly in where the last two come from: a
 * constant or the record's Duration, and the plain, ranked or ranked and scaled value.
 */
#include "spells/buff_spells.h"

#include <utility>

#include "combat/buff.h"
#include "spells/spell_constants.h"
#include "spells/spell_flags.h"

namespace spells {
namespace {

using combat::Buff;

// Intelligence and strength buffs last this long whatever the record's Duration.
constexpr float kStatBuffSeconds = 15;

}  // namespace

// GetSpellInfo runs before the base exists, which works because it is static and touches no
// member.
Infusion::Infusion(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

// No duration is given because Execute uses the fixed length. The named fields must keep the order
// in which the struct declares them, or the code does not compile; a field left out keeps its
// default.
std::shared_ptr<UISpellInfo> Infusion::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "Icon_Book_128",
                                    .sentence = "Read a book and get a boost of intelligence",
                                    .value = 25,
                                    .cooldown = 60,
                                    .instant = true,
                                    .spellType = SpellType::TRUE});
}

// Changing the record's Duration has no effect here; only the strength follows the record, through
// the rank.
void Infusion::Execute() {
  BuffHero(Buff::BUFF_INT, kStatBuffSeconds, GetValueByRank());
}

Rage::Rage(std::shared_ptr<UISpellInfo> spellInfo) : Spell(GetSpellInfo(std::move(spellInfo))) {}

// The values match those of Infusion except for the icon, the sentence and the named scaling stat,
// strength. Duration is again left out, as the cast does not read it.
std::shared_ptr<UISpellInfo> Rage::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "Rage_128",
                                    .sentence = "Get mad and get extra strength",
                                    .value = 25,
                                    .cooldown = 60,
                                    .instant = true,
                                    .spellType = SpellType::TRUE,
                                    .scaleStat = Stat::STRENGTH});
}

// Shares its fixed length with Infusion, so a change to the constant alters both spells.
void Rage::Execute() {
  BuffHero(Buff::BUFF_STR, kStatBuffSeconds, GetValueByRank());
}

MagicShield::MagicShield(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

// The multiplier is the magic base plus 2.5, so it stays 2.5 above that of MagicWeapon if the base
// changes.
std::shared_ptr<UISpellInfo> MagicShield::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "magic_shield_128",
                                    .sentence = "Creates a magic shield around you",
                                    .value = 30,
                                    .cooldown = 60,
                                    .duration = 15,
                                    .instant = true,
                                    .spellType = SpellType::TRUE,
                                    .statMulti = BASE_SCALE_MAGIC + 2.5f});
}

// The length is read from the record at the moment of the cast, so the duration given above
// matters here, unlike for the two stat buffs.
void MagicShield::Execute() {
  BuffHero(Buff::BUFF_MAGIC_SHIELD, spell->Duration, GetValueByRank());
}

MagicWeapon::MagicWeapon(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

// Uses the magic base multiplier with nothing added, and names no scaling stat.
std::shared_ptr<UISpellInfo> MagicWeapon::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "magic_weapon_128",
                                    .sentence = "Imbue you weapon with magic",
                                    .value = 5,
                                    .cooldown = 60,
                                    .duration = 15,
                                    .instant = true,
                                    .spellType = SpellType::TRUE,
                                    .statMulti = BASE_SCALE_MAGIC});
}

// The strength depends on the rank, while the length is the record's Duration at every rank.
void MagicWeapon::Execute() {
  BuffHero(Buff::BUFF_MAGIC_WEAPON, spell->Duration, GetValueByRank());
}

CritAllDay::CritAllDay(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

// The duration of 20 is the longest among these spells.
std::shared_ptr<UISpellInfo> CritAllDay::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "crit_all_day_128",
                                    .sentence = "Increase your crit chanse",
                                    .value = 50,
                                    .cooldown = 60,
                                    .duration = 20,
                                    .instant = true,
                                    .spellType = SpellType::TRUE,
                                    .scaleStat = Stat::AGILITY});
}

// Value is passed on directly instead of through GetValueByRank: a record with Value 50 gives a
// buff of 50 at every rank.
void CritAllDay::Execute() {
  BuffHero(Buff::BUFF_CRIT_ALL_DAY, spell->Duration, spell->Value);
}

Flurry::Flurry(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

// Half the cooldown of most spells here goes with a shorter buff, 30 and 8 against 60 and 10 to
// 20.
std::shared_ptr<UISpellInfo> Flurry::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "Flurry_128",
                                    .sentence = "You attack with the speed of light",
                                    .value = 25,
                                    .cooldown = 30,
                                    .duration = 8,
                                    .instant = true,
                                    .spellType = SpellType::TRUE,
                                    .scaleStat = Stat::AGILITY});
}

// This is the one spell here that asks for scaling on top of the rank, so a change to how scaling
// is computed reaches this buff and none of the others.
void Flurry::Execute() {
  BuffHero(Buff::BUFF_FLURRY, spell->Duration, GetValueByRankAndScaling());
}

Retalliation::Retalliation(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

// Both the cooldown of 15 and the duration of 6 are the lowest in this group.
std::shared_ptr<UISpellInfo> Retalliation::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "Retalliation_128",
                                    .sentence = "Return damage when someone attacks you",
                                    .value = 25,
                                    .cooldown = 15,
                                    .duration = 6,
                                    .instant = true,
                                    .spellType = SpellType::TRUE,
                                    .scaleStat = Stat::STRENGTH});
}

// The buff receives a strength fixed at the cast; this method does not look at any attacker.
void Retalliation::Execute() {
  BuffHero(Buff::BUFF_RETALLIATION, spell->Duration, GetValueByRank());
}

ShieldWall::ShieldWall(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

// Stamina is named as the scaling stat, but the cast below asks for the value by rank only.
std::shared_ptr<UISpellInfo> ShieldWall::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "ShieldWall_128",
                                    .sentence = "Increase your block chance",
                                    .value = 30,
                                    .cooldown = 60,
                                    .duration = 10,
                                    .instant = true,
                                    .spellType = SpellType::TRUE,
                                    .scaleStat = Stat::STAMINA});
}

// The rank sets the strength passed with the buff, and the record sets how long it lasts.
void ShieldWall::Execute() {
  BuffHero(Buff::BUFF_SHIELD_WALL, spell->Duration, GetValueByRank());
}

}  // namespace spells

#pragma once

#include <type_traits>

#include "items/ui_item_info.h"
#include "spells/ui_spell_info.h"

namespace persistence {

// The fields of the two saved records in declaration order, under the names the save
// file gives them: visit(name, field) once per field. One list serves the writer and
// the reader, so the two can never disagree on a key or its place.
template <class Item, class Visit>
requires std::is_same_v<std::remove_const_t<Item>, items::UIItemInfo>
void VisitFields(Item& item, Visit&& visit) {
  visit("ID", item.ID);
  visit("Name", item.Name);
  visit("Icon", item.Icon);
  visit("Description", item.Description);
  visit("Quality", item.Quality);
  visit("EquipType", item.EquipType);
  visit("ItemType", item.ItemType);
  visit("Type", item.Type);
  visit("Subtype", item.Subtype);
  visit("Damage", item.Damage);
  visit("AttackSpeed", item.AttackSpeed);
  visit("Block", item.Block);
  visit("Armor", item.Armor);
  visit("MagicResistance", item.MagicResistance);
  visit("Stamina", item.Stamina);
  visit("Strength", item.Strength);
  visit("Intelligence", item.Intelligence);
  visit("Agility", item.Agility);
  visit("CritChance", item.CritChance);
  visit("CritDamage", item.CritDamage);
  visit("LifeSteal", item.LifeSteal);
  visit("Thorns", item.Thorns);
  visit("Durability", item.Durability);
  visit("RequiredLevel", item.RequiredLevel);
  visit("Position", item.Position);
  visit("SellValue", item.SellValue);
  visit("EquipSprite", item.EquipSprite);
}

template <class Spell, class Visit>
requires std::is_same_v<std::remove_const_t<Spell>, spells::UISpellInfo>
void VisitFields(Spell& spell, Visit&& visit) {
  visit("ID", spell.ID);
  visit("SlotPosition", spell.SlotPosition);
  visit("Name", spell.Name);
  visit("Icon", spell.Icon);
  visit("IconPath", spell.IconPath);
  visit("Description", spell.Description);
  visit("Value", spell.Value);
  visit("Cooldown", spell.Cooldown);
  visit("CastTime", spell.CastTime);
  visit("PowerCost", spell.PowerCost);
  visit("Duration", spell.Duration);
  visit("Rank", spell.Rank);
  visit("StatMulti", spell.StatMulti);
  visit("Flags", spell.Flags);
  visit("SpellType", spell.SpellType);
  visit("ScaleStat", spell.ScaleStat);
}

}  // namespace persistence

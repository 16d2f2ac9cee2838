#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/combat_scene.h"
#include "platform/resources.h"
#include "spells/custom_invoker.h"
#include "spells/spell_generator.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"

namespace spells {

// The combat scene with the spell components on the GameLogic object and an empty
// spell table.
class SpellScene : public combat::CombatScene {
 protected:
  SpellScene() {
    platform::Resources::Register(UISpellDatabase::kResourcePath,
                                  nlohmann::json{{"spells", nlohmann::json::array()}});
    Table().DeleteAll();
    invoker = &game->gameObject().AddComponent<CustomInvoker>();
    spellLogic = &game->gameObject().AddComponent<SpellLogic>();
    hero->baseHp = 1000;
    StartAll();
  }
  ~SpellScene() override { Table().DeleteAll(); }

  static UISpellDatabase& Table() { return *UISpellDatabase::Instance(); }

  // A new record of the spell in the table, as a grant makes it.
  static std::shared_ptr<UISpellInfo> Grant(const std::string& name) {
    std::shared_ptr<UISpellInfo> spell = SpellGenerator::GenerateNewSpell(name);
    if (spell != nullptr) SpellGenerator::AddSpellToDatabase(spell);
    return spell;
  }

  // An enemy that takes spell damage unreduced and survives it.
  combat::CharacterData& Target(const std::string& name = "Enemy") {
    combat::CharacterData& enemy = AddEnemy(name);
    enemy.baseHp = 100000;
    StartAll();
    return enemy;
  }

  void Pass(double seconds) { runtime.Advance(seconds, 0.05); }

  // What a magic spell of this value deals at rank 1 (it scales with intelligence).
  float Magic(float value) const {
    return (Spell::BASE_SCALE_MAGIC + hero->intelligence / 100) * value;
  }

  CustomInvoker* invoker = nullptr;
  SpellLogic* spellLogic = nullptr;
};

}  // namespace spells

/*
 * Reads the hero's spell table from a data asset and keeps it for the life of the process.
 * Instance hands out a plain pointer while ownership stays with the static in Table. Lookups scan
 * the list in order, by ID, or index it by position.
 */
#include "spells/ui_spell_database.h"

#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace spells {
namespace {

std::unique_ptr<UISpellDatabase>& Table() {
  static std::unique_ptr<UISpellDatabase> table;
  return table;
}

std::unique_ptr<UISpellDatabase> LoadTable() {
  const std::optional<nlohmann::json> asset =
      platform::Resources::Load(UISpellDatabase::kResourcePath);
  // The order matters: the key may be looked up only in an object, and indexing the const JSON
  // needs the key to exist.
  if (!asset || !asset->is_object() || !asset->contains("spells") ||
      !(*asset)["spells"].is_array()) {
    platform::Log::Write(std::string("There is no spell table at ") +
                         UISpellDatabase::kResourcePath);
    return nullptr;
  }
  auto table = std::make_unique<UISpellDatabase>();
  for (const nlohmann::json& record : (*asset)["spells"]) {
    table->spells.push_back(UISpellInfo::FromJson(record));
  }
  return table;
}

}  // namespace

UISpellDatabase* UISpellDatabase::Instance() {
  // A table emptied by DeleteAll still exists, so it is not filled from the asset again.
  if (!Table()) Table() = LoadTable();
  return Table().get();
}

std::shared_ptr<UISpellInfo> UISpellDatabase::Get(int index) const {
  if (index < 0 || index >= static_cast<int>(spells.size())) {
    platform::Log::Write("Spell table index out of range: " + std::to_string(index));
    return nullptr;
  }
  return spells[static_cast<std::size_t>(index)];
}

void UISpellDatabase::Set(int, std::shared_ptr<UISpellInfo> spellinfo) {
  spells.push_back(std::move(spellinfo));
}

std::shared_ptr<UISpellInfo> UISpellDatabase::GetByID(int ID) const {
  for (const auto& spell : spells) {
    if (spell != nullptr && spell->ID == ID) return spell;
  }
  return nullptr;
}

}  // namespace spells

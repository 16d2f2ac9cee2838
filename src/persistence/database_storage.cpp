/*
 * Moves the item and spell tables between memory and the save file. Save gathers both tables'
 * pointers, writes out the held preferences, then the file, and last drops the notes of pending
 * sales and rank-ups. Load works on the records while they are still outside the tables: it reads
 * them, lets the two Finish calls adjust them, repairs ranges and icons, and then hands them over.
 * Read is its way to the file and sets a bad one aside.
 */
#include "persistence/database_storage.h"

#include <optional>
#include <string_view>
#include <system_error>

#include "game/locator.h"
#include "items/inventory.h"
#include "items/item_json.h"
#include "items/ui_item_database.h"
#include "persistence/database_representation.h"
#include "persistence/load_ranges.h"
#include "persistence/rank_up_commit.h"
#include "persistence/sale_commit.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/unchanged_writes.h"
#include "spells/custom_invoker.h"
#include "spells/spell.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"

namespace persistence {
namespace {

using platform::Log;

// The icon recipe of a spell: its resource path without the spell sprite folder.
std::string IconFromPath(const std::string& iconPath) {
  // A path outside the sprite folder is kept whole, so nothing is cut from it by mistake.
  constexpr std::string_view kFolder = spells::Spell::SPRITES_LOCATION;
  return iconPath.starts_with(kFolder) ? iconPath.substr(kFolder.size()) : iconPath;
}

// Rebuilds what the spell catalogue defines (the factory's preparation rewrites those
// fields of the record in place) and the icon, which is not kept across runs.
void Prepare(const std::shared_ptr<spells::UISpellInfo>& stored) {
  // Copying field by field holds whether the factory hands back this same record or another one;
  // the icon comes last because it is derived from the new IconPath.
  const std::shared_ptr<spells::UISpellInfo> prepared = spells::CustomInvoker::GetSpellInfo(stored);
  stored->IconPath = prepared->IconPath;
  stored->Description = prepared->Description;
  stored->Cooldown = prepared->Cooldown;
  stored->CastTime = prepared->CastTime;
  stored->PowerCost = prepared->PowerCost;
  stored->Value = prepared->Value;
  stored->Icon = IconFromPath(stored->IconPath);
}

// Goes through the inventory and the spell logic when they exist, and empties the bare tables
// otherwise, so a load also works without them.
void ClearTables() {
  if (items::Inventory* inventory = game::Locator::GetInventory()) {
    inventory->ClearInventory();
  } else {
    items::UIItemDatabase::Instance().DeleteAll();
  }
  if (spells::SpellLogic* spellLogic = game::Locator::GetSpellLogic()) {
    spellLogic->ClearSpells();
  } else if (spells::UISpellDatabase* table = spells::UISpellDatabase::Instance()) {
    table->DeleteAll();
  }
}

}  // namespace

bool DatabaseStorage::Save() {
  DatabaseRepresentation representation;
  // Copies the pointers, not the records, so the text written below shows the records as they are
  // at that moment.
  representation.items = items::UIItemDatabase::Instance().items;
  if (const spells::UISpellDatabase* table = spells::UISpellDatabase::Instance()) {
    representation.spells = table->spells;
  }
  // Path() builds on directory, so this must come first.
  directory = platform::DataDirectory::Get().string();
  const std::filesystem::path path = Path();
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  // A folder that already exists is no error here.
  if (error) {
    Log::Write("The save folder " + path.parent_path().string() +
               " could not be made: " + error.message());
    return false;
  }
  // The file never gets ahead of the preferences written before it (gold, level).
  platform::Preferences::CommitHeldWrites();
  // Saves often repeat the last one (a loot and its equip in one frame); a file that
  // already holds the same text is not written again.
  if (!platform::WriteFileAtomicUnlessUnchanged(path, representation.ToJson())) return false;
  // The file now holds the tables as every sale and rank-up left them.
  ClearPendingChanges();
  return true;
}

void DatabaseStorage::Load() {
  // Emptied before the file is read, so the early return below leaves no records of the previous
  // game behind.
  ClearTables();
  std::optional<DatabaseRepresentation> representation = Read();
  if (!representation) return;
  // Both results are taken before they are combined; calling the two inside one || would skip the
  // rank-up whenever a sale was finished.
  const bool finishSale = FinishCutSale(representation->items);
  const bool finishRankUp = FinishCutRankUp(representation->spells);
  // Prepare runs first, so the catalogue values it puts in are bounded too.
  for (const std::shared_ptr<spells::UISpellInfo>& spell : representation->spells) {
    Prepare(spell);
    KeepInRange(*spell);
  }
  // The icon is worked out after the bounding, from the fields as they will stay.
  for (const items::ItemRef& item : representation->items) {
    KeepInRange(*item);
    item->Icon = items::IconFor(*item);
  }
  // Must precede the move below, after which the representation's list no longer holds the items.
  KeepItemIdsAhead(representation->items);
  items::UIItemDatabase::Instance().items = std::move(representation->items);
  if (spells::UISpellDatabase* table = spells::UISpellDatabase::Instance()) {
    table->spells = std::move(representation->spells);
  } else {
    Log::Write("There is no spell table to load the saved spells into.");
  }
  // Save reads the tables, so it has to wait until they are filled; it also clears the pending
  // notes.
  if (finishSale || finishRankUp) Save();
}

std::optional<DatabaseRepresentation> DatabaseStorage::Read() {
  directory = platform::DataDirectory::Get().string();
  const std::filesystem::path path = Path();
  std::error_code error;
  // A missing file is no failure: nothing is logged or set aside.
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  // The size is checked before reading, so an oversized file never reaches memory; exactly
  // 1,048,576 bytes still passes.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxBytes) {
    SetAside(path, error ? error.message() : "it is larger than a save can be");
    return std::nullopt;
  }
  const std::optional<std::string> text = platform::ReadFile(path);
  if (!text) {
    SetAside(path, "it could not be read");
    return std::nullopt;
  }
  Log::Write("Json load of database : " + *text);
  std::string failure;
  std::optional<DatabaseRepresentation> representation =
      DatabaseRepresentation::FromJson(*text, &failure);
  // FromJson fills failure whenever it returns nothing, so the log has a reason to give.
  if (!representation) SetAside(path, failure);
  return representation;
}

std::filesystem::path DatabaseStorage::Path() const {
  return std::filesystem::path(directory) / saveSlotName;
}

void DatabaseStorage::RemoveUnfinishedSaves() {
  directory = platform::DataDirectory::Get().string();
  platform::RemoveStaleTemporaryFiles(Path());
}

void DatabaseStorage::SetAside(const std::filesystem::path& path, const std::string& reason) const {
  const std::optional<std::filesystem::path> aside = platform::KeepAside(path, kCorruptTag);
  Log::Write("The save file " + path.string() + " cannot be loaded (" + reason +
             "); the game goes on without saved items and spells" +
             (aside ? ", and the file is kept as " + aside->string()
                    : ", and the file could not be moved aside"));
}

}  // namespace persistence

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/item_library.h"
#include "items/loot_table.h"
#include "items/ui_item_database.h"
#include "persistence/database_representation.h"
#include "persistence/database_storage.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "spells/custom_invoker.h"
#include "spells/spell_generator.h"
#include "spells/ui_spell_database.h"

namespace {

// A full game in the two tables: a bag of 24 items and all eighteen spells.
struct FullGame {
  FullGame() {
    platform::Log::SetQuiet(true);
    platform::Random::Seed(1);
    content::UseItemLibrary();
    platform::Resources::Register(spells::UISpellDatabase::kResourcePath,
                                  {{"spells", nlohmann::json::array()}});
    items::UIItemDatabase& itemTable = items::UIItemDatabase::Instance();
    itemTable.DeleteAll();
    for (int position = 1; position <= 24; ++position) {
      items::ItemRef item = items::LootTable::GenerateNewItem();
      item->ID = position;
      item->Position = position;
      itemTable.Set(position, item);
    }
    spells::UISpellDatabase::Instance()->DeleteAll();
    for (const std::string& name : spells::CustomInvoker::possibleSpells) {
      spells::SpellGenerator::AddSpellToDatabase(spells::SpellGenerator::GenerateNewSpell(name));
    }
  }
  ~FullGame() {
    items::UIItemDatabase::Instance().DeleteAll();
    spells::UISpellDatabase::Instance()->DeleteAll();
  }
  static persistence::DatabaseRepresentation Tables() {
    return {items::UIItemDatabase::Instance().items, spells::UISpellDatabase::Instance()->spells};
  }
};

// The document of a save, built in memory.
void SaveDocument(benchmark::State& state) {
  FullGame game;
  for (auto _ : state) benchmark::DoNotOptimize(FullGame::Tables().ToJson());
}
BENCHMARK(SaveDocument)->Unit(benchmark::kMicrosecond);

// A save without the flush: the document written to a temporary file and renamed over
// the old one, as the game's save does, but without waiting for the disk.
void SaveWithoutFlush(benchmark::State& state) {
  FullGame game;
  const std::filesystem::path path = platform::DataDirectory::File("bench_save.sav");
  const std::filesystem::path temporary = platform::DataDirectory::File("bench_save.sav.tmp");
  for (auto _ : state) {
    std::ofstream(temporary, std::ios::binary | std::ios::trunc) << FullGame::Tables().ToJson();
    std::filesystem::rename(temporary, path);
  }
  std::filesystem::remove(path);
}
BENCHMARK(SaveWithoutFlush)->Unit(benchmark::kMicrosecond);

// The game's save: temporary file, flushed to the disk, renamed over the old one.
void SaveWithFlush(benchmark::State& state) {
  FullGame game;
  persistence::DatabaseStorage storage;
  storage.saveSlotName = "bench_save.sav";
  for (auto _ : state) benchmark::DoNotOptimize(storage.Save());
  std::filesystem::remove(platform::DataDirectory::File(storage.saveSlotName));
}
BENCHMARK(SaveWithFlush)->Unit(benchmark::kMicrosecond);

// A load: read, parse, the spells' catalogue fields and every icon rebuilt, tables
// replaced.
void Load(benchmark::State& state) {
  FullGame game;
  persistence::DatabaseStorage storage;
  storage.saveSlotName = "bench_save.sav";
  storage.Save();
  for (auto _ : state) {
    persistence::DatabaseStorage loader;
    loader.saveSlotName = storage.saveSlotName;
    loader.Load();
  }
  std::filesystem::remove(platform::DataDirectory::File(storage.saveSlotName));
}
BENCHMARK(Load)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <memory>

#include "combat/buff.h"
#include "combat/character_data.h"
#include "content/item_library.h"
#include "items/loot_table.h"
#include "items/ui_item_database.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace {

// A hero alone in a scene, with the game's sprite library and icons.
struct LoneHero {
  LoneHero() {
    platform::Log::SetQuiet(true);
    platform::Random::Seed(1);
    content::UseItemLibrary();
    hero = &runtime.scene().CreateObject("Hero", "Player").AddComponent<combat::CharacterData>();
    hero->hero = true;
    hero->level = 12;
  }
  platform::Runtime runtime;
  platform::Scene::CurrentScope current{runtime.scene()};
  combat::CharacterData* hero;
};

// The item of a loot roll: type, quality, look, price, stats and icon.
void LootItemGeneration(benchmark::State& state) {
  LoneHero scene;
  for (auto _ : state) benchmark::DoNotOptimize(items::LootTable::GenerateNewItem());
}
BENCHMARK(LootItemGeneration);

// A whole drop as a kill makes it, without a bag: the roll, the item when it drops, the
// loot line and the hero saved with the save file.
void LootRollWithSave(benchmark::State& state) {
  LoneHero scene;
  for (auto _ : state) benchmark::DoNotOptimize(items::LootTable::ItemDropped());
}
BENCHMARK(LootRollWithSave);

// A hero's stats from its base, eight worn items and six buffs.
void UpdateDataWornItemsAndBuffs(benchmark::State& state) {
  LoneHero scene;
  items::UIItemDatabase& table = items::UIItemDatabase::Instance();
  table.DeleteAll();
  for (int type = 1; type <= 8; ++type) {
    items::ItemRef item = items::LootTable::GenerateNewItemOfType(type);
    item->Position = -1;
    table.Set(0, item);
  }
  for (int i = 0; i < 6; ++i) {
    scene.hero->buffs.push_back(
        std::make_shared<combat::Buff>(combat::Buff::BUFF_STR + i, 30.0f, 5.0f, "buff"));
  }
  for (auto _ : state) {
    scene.hero->UpdateData();
    benchmark::DoNotOptimize(scene.hero->maxHp);
  }
  table.DeleteAll();
}
BENCHMARK(UpdateDataWornItemsAndBuffs);

}  // namespace

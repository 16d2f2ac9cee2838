#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "combat/buff.h"
#include "combat/character_data.h"
#include "content/scenes.h"
#include "fight_start.h"
#include "game/asset_holder.h"
#include "game/game.h"
#include "game/locator.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace {

using combat::Buff;
using combat::CharacterData;

// One frame of a busy fight: the hero, a boss, three more enemies, six buffs on the hero
// and combat texts in flight. Nobody dies: everyone has more hit points than the run
// can take away.
void FightFrame(benchmark::State& state) {
  platform::Runtime runtime;
  StartFight(runtime);
  game::AssetHolder& holder = *game::Locator::GetAssetHolder();
  platform::Scene& scene = runtime.scene();
  scene.Instantiate(holder.bosses[0], {3, -1.23f, 0});
  for (int i = 0; i < 3; ++i) scene.Instantiate(holder.enemies[i], {4.5f + i, -1.23f, 0});
  runtime.Frame(1.0 / 60);
  for (platform::GameObject* enemy : game::Locator::GetEnemies()) {
    enemy->GetComponent<CharacterData>()->hp = 1e9f;
  }
  CharacterData& hero = *game::Locator::GetPlayerCharacterData();
  hero.hp = 1e9f;
  for (int type : {Buff::BUFF_INT, Buff::BUFF_STR, Buff::BUFF_FLURRY, Buff::BUFF_ARMOR,
                   Buff::BUFF_CRIT_ALL_DAY, Buff::BUFF_MAGIC_WEAPON}) {
    hero.AddBuff(std::make_shared<Buff>(type, 1e6f, 1, "buff"));
  }
  long frame = 0;
  for (auto _ : state) {
    if (frame++ % 20 == 0) hero.CreateScrollingCombatText(12, 2, frame % 40 == 0);
    runtime.Frame(1.0 / 60);
  }
  platform::Log::SetQuiet(false);
}
BENCHMARK(FightFrame);

// Headless fast-forward: game seconds of an autoplayed fight per second of wall time.
void FastForward(benchmark::State& state) {
  double gameSeconds = 0;
  double wallSeconds = 0;
  for (auto _ : state) {
    platform::Runtime runtime;
    StartFight(runtime);
    const auto start = std::chrono::steady_clock::now();
    runtime.Advance(120);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += 120;
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  platform::Log::SetQuiet(false);
}
BENCHMARK(FastForward)->Unit(benchmark::kMillisecond);

}  // namespace

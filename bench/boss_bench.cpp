#include <benchmark/benchmark.h>

#include <optional>

#include "combat/bosses/fire_floor.h"
#include "combat/character_data.h"
#include "content/boss_roster.h"
#include "content/character_templates.h"
#include "fight_start.h"
#include "game/asset_holder.h"
#include "game/locator.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace {

using combat::CharacterData;

int FloorsInFlight(platform::Scene& scene) {
  int floors = 0;
  for (const platform::GameObject* object : scene.Objects()) {
    floors += object->GetComponent<combat::FireFloor>() != nullptr ? 1 : 0;
  }
  return floors;
}

// One frame of a boss fight at its busiest: the Flame Warden sending a floor every five
// seconds (two in flight at a time, each lives ten), three goblin runts and the wave's
// own enemy at the hero, and the hero striking back. Nobody dies: everyone has more hit points than
// the run can take away.
void BossFightFrame(benchmark::State& state) {
  platform::Runtime runtime;
  StartFight(runtime);
  platform::Scene& scene = runtime.scene();
  for (const platform::Template& boss : game::Locator::GetAssetHolder()->bosses) {
    if (boss.name == "Flame Warden") scene.Instantiate(boss, {3, -1.23f, 0});
  }
  const std::optional<platform::Template> runt = content::CharacterTemplate(content::GoblinRunt());
  if (!runt) {
    state.SkipWithError("the minion's template was not made");
    return;
  }
  for (int i = 0; i < 3; ++i) scene.Instantiate(*runt, {4.5f + i, -1.53f, 0});
  runtime.Frame(1.0 / 60);
  for (platform::GameObject* enemy : game::Locator::GetEnemies()) {
    enemy->GetComponent<CharacterData>()->hp = 1e9f;
  }
  game::Locator::GetPlayerCharacterData()->hp = 1e9f;
  // Until the second floor is on its way.
  while (FloorsInFlight(scene) < 2) runtime.Frame(1.0 / 60);
  for (auto _ : state) runtime.Frame(1.0 / 60);
  state.counters["floors"] = FloorsInFlight(scene);
  state.counters["enemies"] = static_cast<double>(game::Locator::GetEnemies().size());
  platform::Log::SetQuiet(false);
}
BENCHMARK(BossFightFrame);

}  // namespace

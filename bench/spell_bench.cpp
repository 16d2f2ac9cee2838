#include <benchmark/benchmark.h>

#include "combat/character_data.h"
#include "fight_start.h"
#include "game/locator.h"
#include "platform/runtime.h"
#include "platform/widgets/spell_slot.h"
#include "spells/spell_generator.h"
#include "spells/spell_logic.h"

namespace {

// The real fight scene after "New game" with an enemy in front of the hero, neither of
// them able to die, and the bar filled with six spells.
void StartSpellFight(platform::Runtime& runtime) {
  StartFight(runtime);
  if (platform::GameObject* enemy = game::Locator::GetEnemy()) {
    enemy->GetComponent<combat::CharacterData>()->hp = 1e12f;
  }
  game::Locator::GetPlayerCharacterData()->hp = 1e12f;
  spells::SpellLogic& logic = *game::Locator::GetSpellLogic();
  for (const char* name : {"Fireball", "Heal", "Rage", "Burn"}) {
    spells::SpellGenerator::AddSpellToDatabase(spells::SpellGenerator::GenerateNewSpell(name));
    logic.AssignAllSpellsToSlots();
  }
}

// Lets the casts of the last iterations finish, outside the timing.
void Settle(benchmark::State& state, platform::Runtime& runtime) {
  state.PauseTiming();
  runtime.Frame(1.0 / 60);
  state.ResumeTiming();
}

// A click on Blast that the bar accepts: the tests in order, the record refresh, the
// cast bar, the cast routine and its effect timers, and the cooldown. Between clicks the
// clock jumps past the cast and the cooldown.
void ClickToCast(benchmark::State& state) {
  platform::Runtime runtime;
  StartSpellFight(runtime);
  spells::SpellLogic& logic = *game::Locator::GetSpellLogic();
  platform::SpellSlot& blast = *platform::SpellSlot::GetSlotsWithId(2).at(0);
  const platform::CastBar& castBar = *logic.m_CastBar;
  long clicks = 0;
  long accepted = 0;
  for (auto _ : state) {
    logic.OnSpellClick(blast);
    accepted += castBar.IsCasting() ? 1 : 0;
    runtime.clock().Advance(5);
    if (++clicks % 256 == 0) Settle(state, runtime);
  }
  // Every click should have been taken; anything less measures refusals instead.
  state.counters["accepted"] = static_cast<double>(accepted) / static_cast<double>(clicks);
  platform::Log::SetQuiet(false);
}
BENCHMARK(ClickToCast);

// The bar rebuilt from a table of six placed spells: every slot emptied and filled
// again, each assignment storing its position, writing the save file and scheduling the
// redraw.
void BarRebuild(benchmark::State& state) {
  platform::Runtime runtime;
  StartSpellFight(runtime);
  spells::SpellLogic& logic = *game::Locator::GetSpellLogic();
  long rebuilds = 0;
  for (auto _ : state) {
    logic.AssignAllSpellsToSlots();
    if (++rebuilds % 256 == 0) Settle(state, runtime);
  }
  platform::Log::SetQuiet(false);
}
BENCHMARK(BarRebuild);

}  // namespace

#include "app/autoplayer.h"

#include <cstdio>
#include <string>

#include "app/autoplay_state.h"
#include "combat/bosses/boss_mechanic.h"
#include "combat/character_data.h"
#include "game/game.h"
#include "game/locator.h"
#include "online/load_asset_bundle_from_url.h"

namespace app {

Autoplayer::Autoplayer(std::ostream& out, std::optional<std::int64_t> waves, bool watchAds,
                       AutoplayPolicy policy, std::string name)
    : out_(out),
      waves_(waves),
      loot_(out, policy.equip),
      casting_(policy.cast),
      jumping_(out),
      ranking_(out),
      rankUp_(policy.rankUp),
      lives_(out, watchAds),
      leaderboard_(out, std::move(name)) {}

bool Autoplayer::AfterFrame(platform::Runtime& runtime) {
  game::Game* game = game::Locator::GetGame();
  combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (game == nullptr || hero == nullptr) return false;  // still loading
  // A player waits for the download screen: nothing is pressed before the playfield is
  // placed.
  const std::optional<online::PlacedBundle>& placed = online::LoadAssetBundleFromUrl::LastPlaced();
  if (!placed) return false;
  if (!bundleReported_) {
    bundleReported_ = true;
    out_ << "bundle " << placed->asset << " v" << placed->version << " from "
         << platform::BundleSourceName(placed->source) << std::endl;
  }

  loot_.AfterFrame();
  casting_.AfterFrame();
  if (rankUp_) ranking_.AfterFrame(casting_.Casts());
  jumping_.AfterFrame();
  leaderboard_.AfterFrame();
  for (platform::GameObject* enemy : game::Locator::GetEnemies()) {
    auto* data = enemy->GetComponent<combat::CharacterData>();
    if (data == nullptr) continue;
    const std::vector<std::string> mechanics = combat::MechanicsOf(*enemy);
    if (!mechanics.empty() && announced_.insert(enemy->InstanceId()).second) {
      std::string line = "boss " + enemy->name() + " wave " + std::to_string(game->level);
      for (const std::string& mechanic : mechanics) line += " " + mechanic;
      out_ << line << std::endl;
    }
    // A new enemy has no hit points until it starts; only one seen alive can die.
    if (data->IsAlive()) {
      alive_.insert(enemy->InstanceId());
      continue;
    }
    if (alive_.erase(enemy->InstanceId()) == 0) continue;
    const int wave = data->level;
    // A boss's minions share its wave; only the boss's own death clears it.
    const bool minion = wave % 10 == 0 && mechanics.empty();
    Report("wave " + std::to_string(wave) +
               (minion           ? " minion slain"
                : wave % 10 == 0 ? " boss cleared"
                                 : " cleared"),
           runtime);
    if (!minion && waves_ && wave >= *waves_) return Finish();
  }
  // Before the scene's first frame the hero has no hit points yet: only a hero seen
  // alive can die.
  if (hero->IsAlive()) {
    heroAlive_ = true;
  } else if (heroAlive_) {
    heroAlive_ = false;
    Report("hero died at wave " + std::to_string(game->level), runtime);
  }
  return lives_.AfterFrame(runtime) == AutoplayLives::Phase::kOver && Finish();
}

bool Autoplayer::Finish() {
  out_ << StateLine() << std::endl;
  return true;
}

void Autoplayer::Report(const std::string& headline, const platform::Runtime& runtime) {
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  char details[160];
  std::snprintf(details, sizeof details, " t=%.2f hero_level=%d hp=%.1f/%.1f",
                runtime.clock().GameTime(), hero->level, hero->hp, hero->maxHp);
  out_ << headline << details << std::endl;
}

}  // namespace app

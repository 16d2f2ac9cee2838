#pragma once

#include <memory>

#include "combat/buff.h"
#include "combat/character_data.h"
#include "content/scenes.h"
#include "game/asset_holder.h"
#include "game/game.h"
#include "game/locator.h"
#include "platform/bundles/installed_bundles.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/runtime.h"

// The real fight scene after "New game", with the hero in position; the log is quiet.
inline void StartFight(platform::Runtime& runtime) {
  platform::Log::SetQuiet(true);
  platform::Preferences::Use(nullptr);
  platform::Random::Seed(1);
  platform::SetBundleBaseUrl("");
  platform::InstalledBundles::SetDirectory(WAVEBOUND_BUNDLE_DIR);
  content::RegisterScenes(runtime);
  runtime.LoadScene(content::kGameScene);
  // The playfield is placed in the first frame and starts in the second.
  runtime.Frame(1.0 / 60);
  runtime.Frame(1.0 / 60);
  game::Locator::GetGame()->NewGame();
  runtime.Advance(3.05);
}

// A busy fight on top of StartFight: the hero, a boss, three more enemies, six buffs on
// the hero. Nobody dies: everyone has more hit points than a run can take away. Gives the
// hero's data, for combat texts over it.
inline combat::CharacterData& StartBusyFight(platform::Runtime& runtime) {
  using combat::Buff;
  StartFight(runtime);
  game::AssetHolder& holder = *game::Locator::GetAssetHolder();
  platform::Scene& scene = runtime.scene();
  scene.Instantiate(holder.bosses[0], {3, -1.23f, 0});
  for (int i = 0; i < 3; ++i) scene.Instantiate(holder.enemies[i], {4.5f + i, -1.23f, 0});
  runtime.Frame(1.0 / 60);
  for (platform::GameObject* enemy : game::Locator::GetEnemies()) {
    enemy->GetComponent<combat::CharacterData>()->hp = 1e9f;
  }
  combat::CharacterData& hero = *game::Locator::GetPlayerCharacterData();
  hero.hp = 1e9f;
  for (int type : {Buff::BUFF_INT, Buff::BUFF_STR, Buff::BUFF_FLURRY, Buff::BUFF_ARMOR,
                   Buff::BUFF_CRIT_ALL_DAY, Buff::BUFF_MAGIC_WEAPON}) {
    hero.AddBuff(std::make_shared<Buff>(type, 1e6f, 1, "buff"));
  }
  return hero;
}

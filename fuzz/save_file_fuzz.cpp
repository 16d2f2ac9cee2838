// The save file is read back from the player's disk, where anything can happen to it:
// any bytes must load or be refused with a reason, never crash, and whatever loads must
// be written again in a form that reads back to the same document. A save that loads
// must also let a fight end: played as a returning player's save in the real game
// scene, the hero or the first wave's enemy dies within a bounded game time.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "app/autoplay_casting.h"
#include "combat/character_data.h"
#include "content/scenes.h"
#include "game/game.h"
#include "game/locator.h"
#include "online/leaderboard_settings.h"
#include "persistence/database_representation.h"
#include "platform/bundles/installed_bundles.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace {

// Game time after which a fight that has neither winner nor loser counts as stalled.
constexpr double kFightLimitSeconds = 600;
constexpr double kFrameSeconds = 0.05;

void ReadsBackTheSame(const persistence::DatabaseRepresentation& read) {
  std::string failure;
  const std::string written = read.ToJson();
  const auto again = persistence::DatabaseRepresentation::FromJson(written, &failure);
  if (!again || again->ToJson() != written) std::abort();
}

bool Alive(const platform::GameObject* object) {
  if (object == nullptr) return false;
  const auto* data = object->GetComponent<combat::CharacterData>();
  return data != nullptr && data->IsAlive();
}

void FightEnds(std::string_view save) {
  platform::Preferences::Use(nullptr);
  platform::Random::Seed(15);
  platform::Runtime runtime;
  content::RegisterScenes(runtime);
  if (!runtime.LoadScene(content::kGameScene)) std::abort();
  // Every component has started, and those of the playfield, which the first frame
  // places, in the second.
  runtime.Frame(kFrameSeconds);
  runtime.Frame(kFrameSeconds);
  std::ofstream(platform::DataDirectory::File("save_slot.sav"), std::ios::trunc | std::ios::binary)
      << save;
  game::Locator::GetPlayerCharacterData()->Load(true);
  game::Locator::GetGame()->Continue();
  app::AutoplayCasting casting;
  bool fought = false;  // an enemy that has not started yet has no hit points
  for (double time = 0; time < kFightLimitSeconds; time += kFrameSeconds) {
    runtime.Frame(kFrameSeconds);
    casting.AfterFrame();
    const bool enemyAlive = Alive(game::Locator::GetEnemy());
    fought = fought || enemyAlive;
    if (!game::Locator::GetPlayerCharacterData()->IsAlive() || (fought && !enemyAlive)) return;
  }
  std::fprintf(stderr, "Neither the hero nor the enemy died in %.0f s of game time.\n",
               kFightLimitSeconds);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The fight plays from the bundle the build wrote and asks no server for anything;
  // the game's log would drown the fuzzer's own lines (WAVEBOUND_FUZZ_LOG=1 shows it).
  platform::SetBundleBaseUrl("");
  platform::InstalledBundles::SetDirectory(WAVEBOUND_BUNDLE_DIR);
  online::LeaderboardSettings::Use({.baseUrl = ""});
  platform::Log::SetQuiet(std::getenv("WAVEBOUND_FUZZ_LOG") == nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string failure;
  const auto read = persistence::DatabaseRepresentation::FromJson(text, &failure);
  if (!read) return 0;
  ReadsBackTheSame(*read);
  FightEnds(text);
  return 0;
}

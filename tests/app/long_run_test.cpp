#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <vector>

#include "app/autoplayer.h"
#include "app/headless_loop.h"
#include "content/scenes.h"
#include "platform/game_object.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "spells/ui_spell_database.h"

namespace app {
namespace {

std::size_t Descendants(const platform::GameObject& object) {
  std::size_t count = 0;
  for (const platform::GameObject* child : object.children()) count += 1 + Descendants(*child);
  return count;
}

// The scene's objects, less the spell book's rows: the book lists the spells learned,
// one row of a few objects each, so it grows by design (but by no more rows than there
// are spells).
std::size_t ObjectsBesideTheBook(const platform::Scene& scene) {
  const spells::UISpellDatabase* table = spells::UISpellDatabase::Instance();
  const std::size_t spells = table != nullptr ? table->spells.size() : 0;
  std::size_t rows = 0;
  std::size_t inRows = 0;
  for (const platform::GameObject* object : scene.Objects()) {
    if (object->name() != "SpellBookRow" || rows == spells) continue;
    ++rows;
    inRows += 1 + Descendants(*object);
  }
  return scene.Objects().size() - inRows;
}

// A quarter of an hour of the built-in player's game on the fast clock, as `--headless
// --fast --autoplay` runs it: what a wave makes (its enemy, combat text, effects, loot
// and their windows) goes with it, so the scene is no bigger in its quiet moments
// (between waves) late in the run than early on, boss waves and deaths included.
TEST(LongRun, TheSceneKeepsItsSizeWaveAfterWave) {
  platform::Preferences::Use(nullptr);
  platform::Random::Seed(3);
  {
    platform::Runtime runtime;
    content::RegisterScenes(runtime);
    runtime.LoadScene(content::kLoadingScene);
    std::ostringstream out;
    Autoplayer player(out, std::nullopt, false);
    Options options;
    options.headless = true;
    options.fast = true;
    options.seconds = 900;
    // The smallest scene of each five minutes, from the end of the first boss wave on.
    std::vector<std::size_t> quietest(3, SIZE_MAX);
    RunHeadless(runtime, options, [&](platform::Runtime& r) {
      if (player.AfterFrame(r)) r.Quit();
      const std::int64_t second = r.clock().FrameCount() / 60;
      if (r.clock().FrameCount() % 60 == 0 && second >= 300 && second < 900) {
        std::size_t& least = quietest[static_cast<std::size_t>(second - 300) / 200];
        least = std::min(least, ObjectsBesideTheBook(r.scene()));
      }
    });
    EXPECT_NE(out.str().find("wave 20 boss cleared"), std::string::npos) << out.str();
    ASSERT_NE(quietest.back(), SIZE_MAX) << "the run ended early:\n" << out.str();
    // An enemy of another kind, or a number still in the air, may add a few; something
    // left behind by each wave would add dozens.
    EXPECT_LE(quietest[1], quietest[0] + 4);
    EXPECT_LE(quietest[2], quietest[0] + 4);
  }
  platform::Preferences::Use(nullptr);
}

}  // namespace
}  // namespace app

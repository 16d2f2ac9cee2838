/*
 * Renders the recipes for the game's sound effects and checks the samples, then checks that the
 * expected names exist in the list. The first test synthesizes each recipe, measures length, peak
 * and loudness, and sends the samples through packing and back. The second collects the recipe
 * names and looks up fixed names, names built by the sound-name functions and the invoker's
 * spells.
 */
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/sound_effects.h"
#include "platform/audio/packed_pcm.h"
#include "platform/audio/synth.h"
#include "spells/custom_invoker.h"

namespace content {
namespace {

TEST(EffectRendering, EveryRecipeRendersAudibleSoundOfItsLengthWithinFullScale) {
  std::set<std::string> names;
  std::size_t bytes = 0;
  std::size_t packedBytes = 0;
  for (const EffectRecipe& effect : EffectRecipes()) {
    SCOPED_TRACE(effect.name);
    EXPECT_TRUE(names.insert(effect.name).second) << "two effects share a name";
    const platform::Pcm pcm = platform::Synthesize(effect.recipe);
    EXPECT_EQ(pcm.channels, 1);
    // The sample count is whole, so the length may differ from the recipe's by up to one sample.
    EXPECT_NEAR(pcm.Seconds(), effect.recipe.Seconds(), 1.0 / pcm.sampleRate);
    EXPECT_GT(effect.recipe.Seconds(), 0.02);
    EXPECT_LT(effect.recipe.Seconds(), 3.0);
    int peak = 0;
    double energy = 0;
    for (std::int16_t s : pcm.samples) {
      // Widened to int so that -32768 gives 32768, which 16 signed bits can't hold and the limit
      // below rejects.
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      energy += static_cast<double>(s) * s;
    }
    EXPECT_LE(peak, 32767);
    EXPECT_NE(peak, 32767) << "a sample at full scale";
    // Root mean square as a share of full scale; 0.01 is about 40 dB below it.
    const double rms = std::sqrt(energy / static_cast<double>(pcm.samples.size())) / 32767;
    EXPECT_GT(rms, 0.01) << "too quiet to hear";
    EXPECT_EQ(platform::Synthesize(effect.recipe).samples, pcm.samples) << "not repeatable";
    const platform::PackedPcm packed = platform::PackedPcm::Pack(pcm);
    EXPECT_EQ(packed.Unpack().samples, pcm.samples) << "not packed losslessly";
    // Sizes are summed over the effects, so one that packs badly can be made up for by others.
    bytes += pcm.samples.size() * sizeof(std::int16_t);
    packedBytes += packed.Bytes();
  }
  // The effects are held packed all game long: together they take about half the room.
  EXPECT_LT(packedBytes, bytes * 6 / 10);
}

TEST(EffectRendering, EveryNamedMomentHasItsEffect) {
  std::set<std::string> names;
  for (const EffectRecipe& effect : EffectRecipes()) names.insert(effect.name);
  const char* expected[] = {"Crit",       "Blocked",      "Immune",           "Level up",
                            "ArmorAdder", "ArmorChanger", "FireFloorSpawner", "MinionSpawner",
                            "Coins",      "Click",        "Window open",      "Window close",
                            "No lives",   "Ad reward",    "Loot potion",      "Loot spell"};
  for (const char* name : expected) EXPECT_TRUE(names.contains(name)) << name;
  for (const char* kind : {"blade", "dagger", "axe", "blunt", "staff", "claw", "slam"}) {
    EXPECT_TRUE(names.contains(SwingSound(kind))) << kind;
    EXPECT_TRUE(names.contains(HitSound(kind))) << kind;
  }
  for (const char* kind : {"humanoid", "beast", "slime", "golem", "hero", "boss"}) {
    EXPECT_TRUE(names.contains(DeathSound(kind))) << kind;
  }
  // Read from the invoker's own list, so a spell added there without an effect fails here.
  for (const std::string& spell : spells::CustomInvoker::possibleSpells) {
    EXPECT_TRUE(names.contains(spell)) << spell;
  }
  for (const char* quality : {"Poor", "Common", "Uncommon", "Rare", "Epic", "Legendary"}) {
    EXPECT_TRUE(names.contains(LootSound(quality))) << quality;
  }
}

}  // namespace
}  // namespace content

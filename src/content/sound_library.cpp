#include "content/sound_library.h"

#include <memory>

#include "content/sound_effects.h"
#include "platform/audio/audio_clip.h"

namespace content {

void RegisterSounds() {
  for (const EffectRecipe& effect : EffectRecipes()) {
    const platform::SoundRecipe* recipe = &effect.recipe;
    auto clip = std::make_shared<platform::AudioClip>(
        effect.name, recipe->Seconds(), [recipe](std::stop_token) -> std::optional<platform::Pcm> {
          return platform::Synthesize(*recipe);
        });
    clip->important = effect.important;
    platform::AudioClips::Add(std::move(clip));
  }
}

}  // namespace content

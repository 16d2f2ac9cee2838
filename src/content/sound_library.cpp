#include "content/sound_library.h"

#include <cctype>
#include <memory>
#include <system_error>

#include "content/music_tracks.h"
#include "content/sound_effects.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/score.h"

namespace content {
namespace {

// Part of a cached track's name: the SoundFont it was rendered with, by name and size.
std::string SoundFontTag(const std::filesystem::path& soundFont) {
  std::error_code error;
  const auto size = std::filesystem::file_size(soundFont, error);
  return soundFont.stem().string() + "-" + std::to_string(error ? 0 : size);
}

// A cache file name part without spaces or other odd characters.
std::string FileSafe(const std::string& name) {
  std::string safe;
  for (char c : name) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return safe;
}

void RegisterEffects() {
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

void RegisterMusic() {
  const std::filesystem::path soundFont = platform::FindSoundFont();
  const std::string tag = SoundFontTag(soundFont);
  // The arranged notes are only needed to render a track, which most starts never do
  // (the rendered track is in the cache), so they are arranged again then rather than
  // held all game long.
  for (const MusicTrack& track : MusicTracks()) {
    const platform::Score score = Arrange(track.sheet);
    const std::string key = FileSafe(track.sheet.name) + "-" + score.Fingerprint() + "-" + tag;
    const Sheet* sheet = &track.sheet;
    platform::AudioClips::Add(std::make_shared<platform::AudioClip>(
        track.sheet.name, score.Seconds(),
        [sheet, soundFont](std::stop_token stop) {
          return platform::RenderScore(Arrange(*sheet), soundFont, stop);
        },
        key,
        [sheet, soundFont](const std::filesystem::path& file, std::stop_token stop) {
          return platform::RenderScoreToFile(Arrange(*sheet), soundFont, file, stop);
        }));
  }
}

}  // namespace

void RegisterSounds() {
  RegisterEffects();
  RegisterMusic();
}

}  // namespace content

#pragma once

namespace audio {

// Registers the sound components by name for scene and template data: "AudioSource",
// "CharacterAudio", "BackgroundAudio".
void RegisterAudioComponents();

}  // namespace audio

#pragma once

namespace audio {

// Registers the sound components by name for scene and template data: "AudioSource",
// "CharacterAudio", "BackgroundAudio", "InterfaceAudio".
void RegisterAudioComponents();

}  // namespace audio

/*
 * Binds the names that scene and template data use to component types. Data refers to the string,
 * so a class can be renamed freely while its string must stay.
 */
#include "audio/audio_components.h"

#include "audio/background_audio.h"
#include "audio/character_audio.h"
#include "audio/interface_audio.h"
#include "platform/audio/audio_source.h"
#include "platform/template.h"

namespace audio {

void RegisterAudioComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<platform::AudioSource>("AudioSource");
  ComponentRegistry::Register<CharacterAudio>("CharacterAudio");
  ComponentRegistry::Register<BackgroundAudio>("BackgroundAudio");
  ComponentRegistry::Register<InterfaceAudio>("InterfaceAudio");
}

}  // namespace audio

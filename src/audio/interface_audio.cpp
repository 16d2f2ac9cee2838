/*
 * Plays interface sounds by name, on request or from widget events. Start goes through the scene's
 * objects once, so it does not hook widgets created later. Other code can call PlayInterfaceSound,
 * which finds the component on the game logic object and does nothing without one.
 */
#include "audio/interface_audio.h"

#include <nlohmann/json.hpp>

#include "game/locator.h"
#include "platform/audio/audio_source.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/window.h"

namespace audio {

void InterfaceAudio::ReadFields(const nlohmann::json& fields) {
  ReadNamedSounds(fields, "sounds", sounds);
  platform::ReadField(fields, "volume", volume);
}

void InterfaceAudio::Start() {
  platform::Handle<InterfaceAudio> self(this);
  auto play = [self](const char* name) {
    // The handler keeps a handle and asks it at each event, in case the component is gone by then.
    // The bare name pointer stays valid because only static constants are passed.
    return [self, name] {
      if (InterfaceAudio* audio = self.Get()) audio->Play(name);
    };
  };
  for (platform::GameObject* object : scene().Objects()) {
    if (auto* button = object->GetComponent<platform::Button>()) button->onClick.Add(play(kClick));
    if (auto* window = object->GetComponent<platform::Window>()) {
      window->onShow.Add(play(kWindowOpen));
      window->onHide.Add(play(kWindowClose));
    }
  }
}

void InterfaceAudio::Play(const std::string& name) {
  if (!EffectsOn()) return;
  auto* source = gameObject().GetComponent<platform::AudioSource>();
  if (source == nullptr) return;
  for (const SpellAudio& entry : sounds) {
    if (entry.name == name && entry.audio) {
      source->PlayOneShot(entry.audio, volume);
      return;
    }
  }
}

void PlayInterfaceSound(const std::string& name) {
  platform::GameObject* logic = game::Locator::GetGameLogic();
  if (auto* audio = logic != nullptr ? logic->GetComponent<InterfaceAudio>() : nullptr) {
    audio->Play(name);
  }
}

}  // namespace audio

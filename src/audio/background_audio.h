#pragma once

#include <random>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"

namespace audio {

// The music, on the playfield object (tagged "AssetHolder"): an endless chain of tracks
// chosen at random from the list of the game's state (town, fight, boss), each next
// track scheduled by name for when the current one ends. It plays on the sound player of
// the object tagged "GameLogic". Whether music is on lives in UIHandler::bgmOn and the
// preference "BGM"; switching off lets the pending call of the chain die out.
//
// Whenever the game's state changes while the music is on, the track changes at once
// (a fight start, a boss wave, the way back to town), so each state has its own music.
class BackgroundAudio : public platform::Component {
 public:
  // The log line at scene start, followed by "True" or "False".
  static constexpr const char* kCheckLine = "Checking if we should start playing music:";

  std::vector<platform::ClipRef> townTracks;
  std::vector<platform::ClipRef> backgroundTracks;
  std::vector<platform::ClipRef> bossTracks;
  platform::Handle<platform::AudioSource> audioSource;
  platform::Handle<platform::GameObject> button;

  // Fields: "townTracks", "backgroundTracks", "bossTracks" (lists of clip names).
  void ReadFields(const nlohmann::json& fields);
  void Awake() override;
  // Finds the music player and starts the music when "BGM" is not 0.
  void Start() override;
  // Changes the track when the game's state has changed under a playing chain.
  void Update() override;

  void StartPlaying();
  void StopPlaying();
  // Stops the track, cancels the pending next one and starts one for the current state.
  void PlayNewTrack();
  // One random track of the current state, and the next one scheduled at its end.
  void PlayRandomBackgroundMusic();
  // Music on or off, remembered in "BGM", with the toggle's label.
  void Toggle();

 private:
  const std::vector<platform::ClipRef>& TracksForState(int state) const;
  // The state whose track the chain last started, or -1 before the first.
  int playingState_ = -1;
  // Tracks are drawn from a stream of their own, so that whether music plays never
  // changes what the game's shared random stream (and so a seeded run) gives.
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace audio

/*
 * Keeps music going as a chain: each track that starts schedules the chain's next call for its own
 * length. The on/off flag sits in the UI handler and is read again at each link, while
 * playingState_ remembers the game state the current track was chosen for. Update compares that
 * with the live state and restarts the chain when they differ. Awake must register the chain's
 * name before anything schedules it.
 */
#include "audio/background_audio.h"

#include <nlohmann/json.hpp>

#include "game/game.h"
#include "game/locator.h"
#include "platform/audio/clip_fields.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "ui/ui_handler.h"

namespace audio {
namespace {

constexpr const char* kChain = "PlayRandomBackgroundMusic";

bool MusicOn() {
  // Without a UI handler music counts as off, so nothing plays.
  const ui::UIHandler* handler = game::Locator::GetUIHandler();
  return handler != nullptr && handler->bgmOn;
}

void SetMusicOn(bool on) {
  if (ui::UIHandler* handler = game::Locator::GetUIHandler()) handler->bgmOn = on;
}

int CurrentState() {
  const game::Game* game = game::Locator::GetGame();
  return game != nullptr ? game->STATE : game::Game::TOWN;
}

}  // namespace

void BackgroundAudio::ReadFields(const nlohmann::json& fields) {
  platform::ReadClipList(fields, "townTracks", townTracks);
  platform::ReadClipList(fields, "backgroundTracks", backgroundTracks);
  platform::ReadClipList(fields, "bossTracks", bossTracks);
}

void BackgroundAudio::Awake() {
  RegisterOperation(kChain, [this] { PlayRandomBackgroundMusic(); });
}

void BackgroundAudio::Start() {
  if (platform::GameObject* logic = game::Locator::GetGameLogic()) {
    audioSource = logic->GetComponent<platform::AudioSource>();
  }
  if (!audioSource) platform::Log::Write("There is no music player on the game logic");
  const bool on = platform::Preferences::GetInt(ui::UIHandler::BGM, 1) != 0;
  platform::Log::Write(std::string(kCheckLine) + (on ? "True" : "False"));
  if (on) StartPlaying();
}

void BackgroundAudio::Update() {
  // A playingState_ of -1 means that no track was started or that music was stopped, so a state
  // change alone does not start it.
  if (playingState_ >= 0 && MusicOn() && CurrentState() != playingState_) PlayNewTrack();
}

void BackgroundAudio::StartPlaying() {
  platform::Log::Write("Start playing background music");
  // The flag has to be set first, because PlayRandomBackgroundMusic returns at once while it is
  // off.
  SetMusicOn(true);
  PlayRandomBackgroundMusic();
}

void BackgroundAudio::StopPlaying() {
  platform::Log::Write("Stop background music");
  SetMusicOn(false);
  playingState_ = -1;
  if (platform::AudioSource* source = audioSource.Get()) source->Stop();
}

void BackgroundAudio::PlayNewTrack() {
  if (platform::AudioSource* source = audioSource.Get()) source->Stop();
  // Otherwise the old track's scheduled call would still come and cut the new track short.
  CancelInvoke(kChain);
  PlayRandomBackgroundMusic();
}

void BackgroundAudio::PlayRandomBackgroundMusic() {
  if (!MusicOn()) return;
  const int state = CurrentState();
  const std::vector<platform::ClipRef>& tracks = TracksForState(state);
  platform::AudioSource* source = audioSource.Get();
  if (tracks.empty() || source == nullptr) {
    // Silence for this state; the next state change or fight start tries again.
    playingState_ = state;
    return;
  }
  // Both bounds are inclusive, hence size - 1: three tracks give 0, 1 or 2. An empty list must not
  // get here, since 0 - 1 would wrap around.
  std::uniform_int_distribution<std::size_t> pick(0, tracks.size() - 1);
  source->clip = tracks[pick(random_)];
  source->Play();
  playingState_ = state;
  Invoke(kChain, static_cast<float>(source->clip->length()));
}

void BackgroundAudio::Toggle() {
  ui::UIHandler* handler = game::Locator::GetUIHandler();
  const bool on = !MusicOn();
  SetMusicOn(on);
  if (on) {
    platform::Preferences::SetInt(ui::UIHandler::BGM, 1);
    StartPlaying();
  } else {
    platform::Preferences::SetInt(ui::UIHandler::BGM, 0);
    StopPlaying();
  }
  if (handler != nullptr) handler->SetSBGMText();
}

const std::vector<platform::ClipRef>& BackgroundAudio::TracksForState(int state) const {
  if (state == game::Game::BOSS) return bossTracks;
  if (state == game::Game::FIGHT) return backgroundTracks;
  // Every state other than BOSS and FIGHT gets the town list.
  return townTracks;
}

}  // namespace audio

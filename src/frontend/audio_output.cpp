/*
 * Carries the game's sound requests to a mixer that SDL's audio thread pulls buffers from. Open
 * starts the audio device; after that Update, called once per frame, applies the volume settings,
 * drops finished effects, takes the queued events and starts waiting music. Effects play at once
 * or not at all, while a music request stays pending until its clip offers samples or a file. The
 * main thread and the audio callback share the mixer and the listener.
 */
#include "frontend/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "audio/character_audio.h"
#include "platform/audio/pcm_file.h"
#include "platform/audio/sound_events.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "ui/ui_handler.h"

namespace frontend {
namespace {

// A track that starts late (it was still rendering) fades in; one on time barely.
constexpr float kLateFadeSeconds = 1.5f;
constexpr float kOnTimeFadeSeconds = 0.05f;
// Measured from the request, in seconds; a longer wait selects the late fade.
constexpr double kLateAfterSeconds = 0.2;
constexpr float kStopFadeSeconds = 0.3f;

// Maps the stored 0 to 100 onto a gain of 0 to 1, so 70 gives 0.7; values outside the range are
// clamped.
float Volume(const char* key) {
  const int stored = platform::Preferences::GetInt(key, ui::UIHandler::kDefaultVolume);
  return static_cast<float>(std::clamp(stored, 0, 100)) / 100.0f;
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(const std::filesystem::path& cacheFolder,
                                               std::string& failure) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure = std::string("No audio: ") + SDL_GetError();
    return nullptr;
  }
  // From here on the object's destructor balances SDL_InitSubSystem, also when the device fails to
  // open and null is returned.
  std::unique_ptr<AudioOutput> output(new AudioOutput(cacheFolder));
  // The exact format is asked for (no changes allowed): SDL converts for the device.
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &AudioOutput::MixCallback;
  wanted.userdata = output.get();
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (output->device_ == 0) {
    failure = std::string("No audio device: ") + SDL_GetError();
    return nullptr;
  }
  // SDL opens devices paused; the callback runs from this call on.
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

AudioOutput::AudioOutput(const std::filesystem::path& cacheFolder)
    : renderer_(
          std::make_unique<platform::ClipRenderer>(platform::AudioClips::All(), cacheFolder)) {
  ApplySettings();
}

// Closing the device first ends the callback before the mixer and listener it uses are destroyed.
AudioOutput::~AudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::SetListener(std::function<void(const std::int16_t*, std::size_t)> listener) {
  // Swapped while the device is locked, so the audio thread never sees it half-written.
  SDL_LockAudioDevice(device_);
  listener_ = std::move(listener);
  SDL_UnlockAudioDevice(device_);
}

void AudioOutput::MixCallback(void* self, std::uint8_t* stream, int bytes) {
  auto& output = *static_cast<AudioOutput*>(self);
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  // A stereo frame is two 16-bit samples, 4 bytes, so 4096 bytes are 1024 frames.
  const std::size_t frames = static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t));
  output.mixer_.Mix(samples, frames);
  if (output.listener_) output.listener_(samples, frames);
}

void AudioOutput::ApplySettings() {
  mixer_.SetGains(Volume(ui::UIHandler::BGM_VOLUME) * kMusicLevel,
                  Volume(ui::UIHandler::SFX_VOLUME));
  const bool effectsOn = audio::EffectsOn();
  // Switching effects off silences the ones still sounding, too.
  if (effectsOn_ && !effectsOn) mixer_.StopEffects();
  effectsOn_ = effectsOn;
}

// Tries the waiting request each frame. Samples in memory are preferred; the stream file is asked
// for when there are none. With neither, the request stays for the next frame.
void AudioOutput::StartPendingMusic() {
  if (!pending_) return;
  std::shared_ptr<const platform::Pcm> pcm = pending_->clip->Samples();
  const std::filesystem::path file = pcm ? std::filesystem::path() : pending_->clip->StreamFile();
  if (!pcm && file.empty()) return;
  const double late =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - pending_->askedAt).count();
  const float fade = late > kLateAfterSeconds ? kLateFadeSeconds : kOnTimeFadeSeconds;
  // A track that doesn't loop and would already be over is dropped. A 60 second track that is 3
  // seconds late starts 3 seconds in.
  if (late < pending_->clip->length() || pending_->loop) {
    if (pcm) {
      mixer_.PlayMusic(std::move(pcm), late, pending_->loop, fade);
    } else {
      StreamMusic(file, late, pending_->loop, fade);
    }
  }
  pending_.reset();
}

void AudioOutput::StreamMusic(const std::filesystem::path& file, double late, bool loop,
                              float fade) {
  const std::optional<platform::PcmFileInfo> info = platform::ReadPcmFileInfo(file);
  if (!info || info->frames == 0) {
    platform::Log::Write("The music file " + file.string() + " is damaged; the track is skipped.");
    return;
  }
  // Counted in the file's frames. For a loop of 90 seconds at 44100 Hz, 100 seconds late is frame
  // 4,410,000, which wraps to 441,000, 10 seconds in.
  double start = std::max(0.0, late) * info->sampleRate;
  if (loop) start = std::fmod(start, static_cast<double>(info->frames));
  if (start >= static_cast<double>(info->frames)) return;
  // The stream opens at a whole frame and the mixer gets the remaining fraction: 441.5 becomes
  // frame 441 and 0.5.
  const double whole = std::floor(start);
  auto stream =
      std::make_shared<platform::PcmStream>(file, *info, static_cast<std::size_t>(whole), loop);
  // The tracks still fading are let go here, on the main thread, rather than by the
  // audio thread, which would wait for their feeders to stop.
  streams_[1] = std::move(streams_[0]);
  streams_[0] = stream;
  mixer_.PlayMusic(std::move(stream), start - whole, fade);
}

// Reuses the samples held in playing_ when this clip is already there, and otherwise adds them, so
// a clip has one entry at most.
void AudioOutput::PlayEffect(const platform::ClipRef& clip, float volume) {
  auto held = std::find_if(playing_.begin(), playing_.end(),
                           [&](const auto& entry) { return entry.first == clip.get(); });
  std::shared_ptr<const platform::Pcm> pcm =
      held != playing_.end() ? held->second : clip->Samples();
  // An effect that is not rendered yet is skipped: it belongs to this moment only.
  if (!pcm) return;
  if (held == playing_.end()) playing_.emplace_back(clip.get(), pcm);
  mixer_.PlayEffect(std::move(pcm), volume, clip->important);
}

void AudioOutput::Update() {
  ApplySettings();
  // A use count of one means this list is the last holder, so the mixer has let go of the samples.
  std::erase_if(playing_, [](const auto& entry) { return entry.second.use_count() == 1; });
  for (platform::SoundEvent& event : platform::SoundEvents::Take()) {
    switch (event.kind) {
      case platform::SoundEvent::Kind::Play:
        // Remembers who asked last. When source 2 has started a track after source 1, a late Stop
        // from source 1 is ignored below.
        musicSource_ = event.source;
        pending_ = PendingMusic{event.clip, std::chrono::steady_clock::now(), event.loop};
        break;
      case platform::SoundEvent::Kind::Stop:
        if (event.source != musicSource_) break;
        pending_.reset();
        mixer_.StopMusic(kStopFadeSeconds);
        break;
      case platform::SoundEvent::Kind::OneShot:
        PlayEffect(event.clip, event.volume);
        break;
    }
  }
  // Runs after all events, so a track can start in the frame it was asked for, and a Stop
  // following its Play cancels it first.
  StartPendingMusic();
}

}  // namespace frontend

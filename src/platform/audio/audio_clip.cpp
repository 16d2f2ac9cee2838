/*
 * Holds a clip's samples in one of two forms, packed for short clips and plain for long ones, and
 * keeps the process-wide list of clips by name. The mutex guards the samples and the stream file,
 * which other threads may deliver while the game reads them; the clip list has no lock of its own.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <utility>

#include "platform/audio/packed_pcm.h"

namespace platform {
namespace {

std::vector<ClipRef>& Library() {
  static std::vector<ClipRef> clips;
  return clips;
}

}  // namespace

AudioClip::AudioClip(std::string name, double lengthSeconds, Render render, std::string cacheKey,
                     RenderToFile renderToFile)
    : name_(std::move(name)),
      length_(lengthSeconds),
      render_(std::move(render)),
      cacheKey_(std::move(cacheKey)),
      renderToFile_(std::move(renderToFile)) {}

std::shared_ptr<const Pcm> AudioClip::Samples() const {
  std::shared_ptr<const PackedPcm> packed;
  {
    std::lock_guard lock(mutex_);
    // Returns the plain samples, or null when neither form is there yet.
    if (samples_ || !packed_) return samples_;
    packed = packed_;
  }
  // Unpacked outside the lock, so other threads need not wait; the local pointer keeps the packed
  // data alive even if it is replaced meanwhile.
  return std::make_shared<const Pcm>(packed->Unpack());
}

bool AudioClip::HasSamples() const {
  std::lock_guard lock(mutex_);
  return samples_ || packed_;
}

void AudioClip::SetSamples(Pcm pcm) {
  std::shared_ptr<const Pcm> plain;
  std::shared_ptr<const PackedPcm> packed;
  // A clip of exactly 10 seconds is still packed.
  if (pcm.Seconds() <= kPackedSeconds) {
    packed = std::make_shared<const PackedPcm>(PackedPcm::Pack(pcm));
  } else {
    plain = std::make_shared<const Pcm>(std::move(pcm));
  }
  // The costly work is done by now. Both members change under one lock, so a reader finds one form
  // or the other, not a mix of old and new.
  std::lock_guard lock(mutex_);
  samples_ = std::move(plain);
  packed_ = std::move(packed);
}

std::filesystem::path AudioClip::StreamFile() const {
  std::lock_guard lock(mutex_);
  return streamFile_;
}

void AudioClip::SetStreamFile(std::filesystem::path file) {
  std::lock_guard lock(mutex_);
  streamFile_ = std::move(file);
}

void AudioClips::Add(ClipRef clip) {
  std::vector<ClipRef>& clips = Library();
  auto same = std::find_if(clips.begin(), clips.end(),
                           [&](const ClipRef& c) { return c->name() == clip->name(); });
  // A replacement takes the old clip's place in the order. Holders of the old ClipRef keep the old
  // clip.
  if (same != clips.end()) {
    *same = std::move(clip);
  } else {
    clips.push_back(std::move(clip));
  }
}

ClipRef AudioClips::Find(const std::string& name) {
  for (const ClipRef& clip : Library()) {
    if (clip->name() == name) return clip;
  }
  return nullptr;
}

// This is the live list, so adding or clearing clips while iterating over it invalidates the
// iteration.
const std::vector<ClipRef>& AudioClips::All() {
  return Library();
}

void AudioClips::Clear() {
  Library().clear();
}

}  // namespace platform

/*
 * Keeps one process-wide list of waiting sound events without any lock, so calls from different
 * threads must not overlap.
 */
#include "platform/audio/sound_events.h"

#include <utility>

namespace platform {
namespace {

std::vector<SoundEvent>& Queue() {
  static std::vector<SoundEvent> queue;
  return queue;
}

}  // namespace

void SoundEvents::Post(SoundEvent event) {
  std::vector<SoundEvent>& queue = Queue();
  // With 512 waiting, the oldest goes first, so the newest request is kept.
  if (queue.size() >= kMaxPending) queue.erase(queue.begin());
  queue.push_back(std::move(event));
}

std::vector<SoundEvent> SoundEvents::Take() {
  std::vector<SoundEvent> taken;
  taken.swap(Queue());
  return taken;
}

// Lends the live queue: a later Post, Take or Clear changes what the caller sees.
const std::vector<SoundEvent>& SoundEvents::Pending() {
  return Queue();
}

void SoundEvents::Clear() {
  Queue().clear();
}

}  // namespace platform

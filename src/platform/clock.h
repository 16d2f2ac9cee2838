#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The one clock of the runtime. Every time value the game reads comes from here, so
// tests and the headless fast-forward drive it virtually and the desktop loop from
// the OS, with the same code in between.
//
//  - real time: seconds since start, advanced by Advance(realSeconds);
//  - game time: advances by realSeconds × time scale (stands still at scale 0);
//  - frame delta: the game seconds of the current frame (unscaled delta also kept);
//  - epoch seconds: wall-clock seconds since 1970-01-01 UTC. By default read from the
//    system clock; SetEpochSeconds pins it to a value that then advances with real
//    time (virtual wall clock for tests and fast-forward).
class Clock {
 public:
  double GameTime() const { return game_; }
  double RealTime() const { return real_; }
  float DeltaTime() const { return delta_; }
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  std::int64_t FrameCount() const { return frames_; }

  // Starts a new frame that lasts realSeconds of real time.
  void Advance(double realSeconds);

  std::int64_t EpochSeconds() const;
  void SetEpochSeconds(std::int64_t seconds);
  void UseSystemEpoch();

 private:
  double game_ = 0;
  double real_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float timeScale_ = 1;
  std::int64_t frames_ = 0;
  bool virtualEpoch_ = false;
  std::int64_t epochBase_ = 0;
  double epochBaseReal_ = 0;
};

}  // namespace platform

#pragma once

#include <string>
#include <vector>

namespace platform {

// How a shown rewarded video ended.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// What the ad service reports to the game. Calls arrive on the main thread.
class AdListener {
 public:
  virtual ~AdListener() = default;
  // The placement has an ad ready to show.
  virtual void OnAdsReady(const std::string& placementId) = 0;
  virtual void OnAdsDidStart(const std::string& placementId) = 0;
  virtual void OnAdsDidError(const std::string& message) = 0;
  virtual void OnAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
};

// The rewarded video service. This build delivers test ads only: showing a placement
// plays a "test ad" that lasts testAdSeconds of real time, or until the player skips
// it, while a full-screen overlay (TestAdScreen) shows it and drives its clock.
//
// Every listener hears every event, in the order they registered. Showing before the
// service is initialised reports an error and a failed result at once; showing while
// an ad plays is refused (logged). When an ad ends, listeners hear its result and then
// that the placement is ready again. Used from the main thread.
class AdService {
 public:
  // The process-wide service the game uses.
  static AdService& Shared();

  void AddListener(AdListener* listener);
  void RemoveListener(AdListener* listener);
  bool HasListener(const AdListener* listener) const;

  // Starts the service for a game identifier. Only test ads exist here, so a request
  // for real ads is logged and served with test ads.
  void Initialize(const std::string& gameId, bool testMode);
  bool IsInitialized() const { return initialized_; }
  void Show(const std::string& placementId);

  // The test ad being played, if any.
  bool IsShowing() const { return showing_; }
  const std::string& ShowingPlacement() const { return placement_; }
  double SecondsLeft() const { return secondsLeft_; }
  // Lets realSeconds of the ad play; it finishes when its time is up.
  void Advance(double realSeconds);
  // Ends the ad being played as skipped.
  void Skip();

  // How long a test ad plays (a setting; a few seconds by default).
  double testAdSeconds = 5;

  // Back to a fresh, uninitialised service without listeners (tests and tools).
  void Reset();

 private:
  void End(ShowResult result);
  // The listeners at the moment of the event: one may unregister while it is called.
  std::vector<AdListener*> Listeners() const { return listeners_; }

  std::vector<AdListener*> listeners_;
  bool initialized_ = false;
  bool showing_ = false;
  std::string placement_;
  double secondsLeft_ = 0;
};

}  // namespace platform

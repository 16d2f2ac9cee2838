#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/bundles/bundle_request.h"
#include "platform/bundles/installed_bundles.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"

namespace online {

// Which bundle was placed last, and from where (the headless player reports it).
struct PlacedBundle {
  std::string asset;
  std::int64_t version = 0;
  platform::BundleSource source = platform::BundleSource::kNetwork;
};

// Brings the playfield into the scene: at start it fetches the bundle named assetName
// under bundleUrl through the device's versioned cache, shows the download screen
// while it comes in, and places the object of that name from it.
//
// When the download fails, the game does not go on without a playfield: it plays from
// the newest cached version of the bundle, else from the copy installed with the game,
// and logs which one it used.
class LoadAssetBundleFromUrl : public platform::Component {
 public:
  // The bundle directory on the content server; the address is bundleUrl + assetName.
  std::string bundleUrl = platform::BundleBaseUrl();
  std::string assetName;
  // The version under which the bundle is cached; raising it fetches it once more.
  std::int64_t version = 1;
  platform::Handle<platform::GameObject> downloadCanvas;
  platform::Handle<platform::ProgressBar> progressbar;
  platform::Handle<platform::Label> loadingText;
  platform::Handle<platform::GameObject> loadingBarObject;
  // The last progress, in percent.
  float downloadDataProgress = 0;

  // The bundle placed last in this process, if any.
  static const std::optional<PlacedBundle>& LastPlaced();

  void ReadFields(const nlohmann::json& fields);
  void Start() override;

  // When the cache holds url at version: logs "This asset is cached", hides the bar
  // and reads "LOADING IN ASSETS".
  void checkIfCached(const std::string& url);
  // The same load over a plain web request, without the cache (not started here).
  platform::Routine GetAssetBundle();
  // Logs the progress of a running request every 0.1 s until it is done.
  platform::Routine ShowProgress(std::shared_ptr<platform::BundleRequest> request);

 private:
  platform::Routine GetAssetBundleUsingCache();
  void ShowFill(float fraction);
  // Places the bundle's object, or falls back when the request failed.
  void Finish(const platform::BundleRequest& request);
  // False (logged) when the bundle is of another asset or lacks the object.
  bool Place(const platform::Bundle& bundle, platform::BundleSource source);
  void PlaceFallback();
  void SetShown(const platform::Handle<platform::GameObject>& object, bool shown);
};

}  // namespace online

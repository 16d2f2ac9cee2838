/*
 * Fetches an asset bundle, shows its progress and places the asset in the scene. Start runs the
 * cached route, which polls the request once per frame and then passes it to Finish. Finish tries
 * the fetched bundle first and falls back to a cached or installed copy through the same Place
 * check. A successful placement is recorded in a static that LastPlaced exposes.
 */
#include "online/load_asset_bundle_from_url.h"

#include <cstdio>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/template.h"

namespace online {
namespace {

// Shared by all instances and kept for the life of the program, so the record outlasts the
// component that wrote it. It is empty until a first placement succeeds.
std::optional<PlacedBundle>& StoredLastPlaced() {
  static std::optional<PlacedBundle> placed;
  return placed;
}

// A fraction as a percentage with one decimal, the way progress reads ("42.5 %").
std::string Percent(float fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", static_cast<double>(fraction) * 100.0);
  return text;
}

}  // namespace

const std::optional<PlacedBundle>& LoadAssetBundleFromUrl::LastPlaced() {
  return StoredLastPlaced();
}

void LoadAssetBundleFromUrl::ReadFields(const nlohmann::json& fields) {
  platform::ReadField(fields, "bundleUrl", bundleUrl);
  platform::ReadField(fields, "assetName", assetName);
  platform::ReadField(fields, "version", version);
}

void LoadAssetBundleFromUrl::Start() {
  StartRoutine(GetAssetBundleUsingCache());
}

void LoadAssetBundleFromUrl::SetShown(const platform::Handle<platform::GameObject>& object,
                                      bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

void LoadAssetBundleFromUrl::ShowFill(float fraction) {
  downloadDataProgress = fraction * 100.0f;
  if (platform::ProgressBar* bar = progressbar.Get()) bar->fillAmount = downloadDataProgress / 100;
}

// Affects the display only. When this exact url and version is cached, the loading bar is hidden
// and the label changed; the request is made in either case.
void LoadAssetBundleFromUrl::checkIfCached(const std::string& url) {
  if (!platform::BundleCache::Device().IsCached(url, version)) return;
  platform::Log::Write("This asset is cached");
  SetShown(loadingBarObject, false);
  if (platform::Label* label = loadingText.Get()) label->text = "LOADING IN ASSETS";
}

platform::Routine LoadAssetBundleFromUrl::GetAssetBundleUsingCache() {
  // The device's cache lives in the data directory, which is there from the start.
  const std::string url = bundleUrl + assetName;
  SetShown(downloadCanvas, true);
  // Comes after the canvas is shown and before the request starts, so it reports what the cache
  // held before this fetch could add to it.
  checkIfCached(url);
  platform::Log::Write("Fetching asset with url: " + url);
  std::shared_ptr<platform::BundleRequest> request = platform::BundleRequest::CacheOrDownload(
      url, version, assetName, platform::BundleCache::Device());
  while (!request->isDone()) {
    ShowFill(request->progress());
    // Gives the frame back between polls; without it the loop would block the game until the
    // request was done.
    co_await platform::NextFrame{};
  }
  Finish(*request);
}

// The same steps without handing the cache to the request and without the cached-asset display. A
// failure still ends in Finish, so the fallback may use a cached copy.
platform::Routine LoadAssetBundleFromUrl::GetAssetBundle() {
  const std::string url = bundleUrl + assetName;
  SetShown(downloadCanvas, true);
  platform::Log::Write("Fetching asset with url: " + url);
  std::shared_ptr<platform::BundleRequest> request =
      platform::BundleRequest::Download(url, version, assetName);
  while (!request->isDone()) {
    ShowFill(request->progress());
    co_await platform::NextFrame{};
  }
  Finish(*request);
}

// The tests run left to right and stop at the first failure, so the bundle is dereferenced only
// when there is no error and a bundle exists. Place does its work inside the condition: if it
// returns true, the asset is already in the scene.
void LoadAssetBundleFromUrl::Finish(const platform::BundleRequest& request) {
  if (!request.error().empty() || !request.bundle() ||
      !Place(*request.bundle(), request.source())) {
    if (!request.error().empty()) platform::Log::Write(request.error());
    PlaceFallback();
  }
  // Hidden after success and failure alike, so the download canvas does not stay over the scene
  // when no copy could be placed.
  SetShown(downloadCanvas, false);
}

// Reports on a request without placing its result. The shared pointer held by the coroutine keeps
// the request alive between looks, which come a tenth of a real second apart and so do not follow
// game time.
platform::Routine LoadAssetBundleFromUrl::ShowProgress(
    std::shared_ptr<platform::BundleRequest> request) {
  while (true) {
    if (request->isDone()) {
      platform::Log::Write("Done");
      co_return;
    }
    platform::Log::Write("Downloaded " + Percent(request->progress()));
    ShowFill(request->progress());
    co_await platform::WaitRealSeconds{0.1};
  }
}

void LoadAssetBundleFromUrl::PlaceFallback() {
  // The lookup passes no version, so the copy found may differ from the requested one; the log
  // names the version used. If Place refuses it, the installed copy is tried next.
  if (auto cached = platform::BundleCache::Device().Newest(bundleUrl + assetName)) {
    platform::Log::Write("The download failed; playing from the cached version " +
                         std::to_string(cached->first) + " of " + assetName);
    if (Place(cached->second, platform::BundleSource::kCache)) return;
  }
  if (std::optional<platform::Bundle> installed = platform::InstalledBundles::Load(assetName)) {
    platform::Log::Write("The download failed and nothing is cached; playing from the copy of " +
                         assetName + " installed with the game");
    if (Place(*installed, platform::BundleSource::kInstalledCopy)) return;
  }
  platform::Log::Write("No copy of " + assetName + " can be had: the scene has no playfield");
}

bool LoadAssetBundleFromUrl::Place(const platform::Bundle& bundle, platform::BundleSource source) {
  // Checked before anything is created, so a bundle for another asset leaves the scene and the
  // last-placed record unchanged and the caller can try its next source.
  if (bundle.manifest.asset != assetName) {
    platform::Log::Write("The bundle names the asset " + bundle.manifest.asset + ", not " +
                         assetName + "; it is not placed");
    return false;
  }
  std::optional<platform::Template> object = bundle.LoadAsset(assetName);
  if (!object) return false;
  scene().Instantiate(*object, {0, 0, 0});
  // Written after the object is instantiated, with the version from the bundle's own manifest. If
  // version 5 was asked for and a cached 4 was placed, the record says 4.
  StoredLastPlaced() = PlacedBundle{assetName, bundle.manifest.version, source};
  return true;
}

}  // namespace online

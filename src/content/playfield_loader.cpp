/*
 * Builds the download screen first and the loader object second, because the loader is handed
 * pointers to the screen's canvas, bar and status line. The panel sits on layer 50 with its texts
 * and bar one layer higher, so that they draw over it. The loader also gets the asset name and
 * cache version from the header.
 */
#include "content/playfield_loader.h"

#include "content/widget_builders.h"
#include "online/load_asset_bundle_from_url.h"
#include "platform/canvas.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/window.h"

namespace content {
namespace {

// Above every dialog and the HUD; only the full-screen ad is higher.
constexpr int kDownloadLayer = 50;

}  // namespace

void BuildPlayfieldLoader(platform::Scene& scene) {
  platform::GameObject& canvas = scene.CreateObject("DownloadCanvas");
  auto& screen = canvas.AddComponent<platform::Window>();
  screen.rect = {0, 0, platform::kCanvasWidth, platform::kCanvasHeight};
  screen.layer = kDownloadLayer;
  AddLabel(scene, &canvas, "DownloadTitle", {340, 270, 600, 60}, "Wavebound", 48, kGold,
           platform::TextAlign::kCenter, true)
      .layer = kDownloadLayer + 1;
  auto& text = AddLabel(scene, &canvas, "LoadingText", {340, 350, 600, 40},
                        "DOWNLOADING THE PLAYFIELD", 24, kParchment);
  text.layer = kDownloadLayer + 1;
  platform::GameObject& barObject = scene.CreateObject("LoadingBar", "Untagged", &canvas);
  auto& bar = barObject.AddComponent<platform::ProgressBar>();
  bar.rect = {390, 410, 500, 24};
  bar.layer = kDownloadLayer + 1;
  // The screen starts hidden; the loader holds its canvas in downloadCanvas and can show it from
  // there.
  canvas.SetActive(false);

  platform::GameObject& loaderObject = scene.CreateObject("PlayfieldLoader");
  auto& loader = loaderObject.AddComponent<online::LoadAssetBundleFromUrl>();
  loader.assetName = kPlayfieldAsset;
  loader.version = kPlayfieldVersion;
  loader.downloadCanvas = &canvas;
  loader.progressbar = &bar;
  loader.loadingText = &text;
  loader.loadingBarObject = &barObject;
}

}  // namespace content

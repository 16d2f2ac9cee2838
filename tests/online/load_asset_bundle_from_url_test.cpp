/*
 * Checks which copy of a bundle a loader places: one from the cache, one from the network or the
 * one installed with the game. Each start builds a new runtime while the server and the data
 * directory stay, so a second start in a test acts as the next launch on the same device. The
 * tests tell copies apart by the name of a child object and by the recorded source, and look in
 * the log for the reason. Directories, timeouts and the log capture are shared by the whole
 * process, so TearDown puts them back.
 */
#include "online/load_asset_bundle_from_url.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "online/bundle_server.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/bundle_file.h"
#include "platform/bundles/installed_bundles.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/web/web_request.h"

namespace online {
namespace {

namespace fs = std::filesystem;
using platform::BundleSource;

// A bundle of one object called `asset`, with a child that says which copy it is.
std::string BundleBytes(const std::string& asset, std::int64_t version, const char* marker) {
  platform::Template object;
  object.name = asset;
  platform::Template child;
  child.name = marker;
  object.children.push_back(child);
  return platform::WriteBundle(asset, version, {object});
}

std::string Altered(std::string bytes, const std::string& from, const std::string& to) {
  // `from` must occur in the bytes, since replace throws when find returns npos. A replacement of
  // the same length keeps the size of the bundle, which leaves the checksum as the thing that no
  // longer fits.
  return bytes.replace(bytes.find(from), from.size(), to);
}

// A fresh device (empty cache, an installed copy of its own) and a content server; each
// Start() is one scene start with a loader for "field".
class BundleLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    savedData = platform::DataDirectory::Get();
    // Clears what an interrupted run may have left, because an old cache would answer in place of
    // the server.
    fs::remove_all(device);
    fs::create_directories(device / "installed");
    // The stream is a temporary, so the file is closed and complete when this statement ends.
    std::ofstream(device / "installed" / "field.bundle") << BundleBytes("field", 1, "Installed");
    platform::InstalledBundles::SetDirectory(device / "installed");
    savedTimeouts = platform::WebRequest::Timeouts();
    // Short timeouts let the stalled answer fail within the time that Start allows, so the
    // fallback is reached.
    platform::WebRequest::SetTimeouts({0.5, 0.5});
    platform::Log::BeginCapture();
  }
  void TearDown() override {
    platform::Log::EndCapture();
    platform::WebRequest::SetTimeouts(savedTimeouts);
    platform::InstalledBundles::SetDirectory(WAVEBOUND_BUNDLE_DIR);
    // The data directory is moved away before its folder is deleted, and later tests in the same
    // program find the directory they expect.
    platform::DataDirectory::Set(savedData);
    fs::remove_all(device);
  }

  // Starts a loader and runs frames until it has placed an object or `seconds` of real
  // time have passed; the frame loop never waits on the network.
  LoadAssetBundleFromUrl& Start(std::int64_t version, std::string url, double seconds = 5) {
    // The assignment destroys the runtime of the previous start. A loader reference from that
    // start is dead from here on, and the pointers to the canvas, bar and text are set again
    // below.
    runtime = std::make_unique<platform::Runtime>();
    platform::Scene& scene = runtime->scene();
    platform::GameObject& canvas = scene.CreateObject("DownloadCanvas");
    platform::GameObject& barObject = scene.CreateObject("Bar", "Untagged", &canvas);
    auto& bar = barObject.AddComponent<platform::ProgressBar>();
    auto& text = scene.CreateObject("Text", "Untagged", &canvas).AddComponent<platform::Label>();
    loadingText = &text;
    text.text = "DOWNLOADING";
    canvas.SetActive(false);
    downloadCanvas = &canvas;
    loadingBar = &barObject;
    auto& loader = scene.CreateObject("Loader").AddComponent<LoadAssetBundleFromUrl>();
    loader.bundleUrl = std::move(url);
    loader.assetName = "field";
    loader.version = version;
    loader.downloadCanvas = &canvas;
    loader.progressbar = &bar;
    loader.loadingText = &text;
    loader.loadingBarObject = &barObject;
    before = LoadAssetBundleFromUrl::LastPlaced();
    frames = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Runs at least one frame, and leaves before the sleep once the object is there, so `frames`
    // is exactly 1 when the first frame placed it. Running out of time is no error here; the
    // caller sees it as a missing object.
    do {
      runtime->Frame(1.0 / 60);
      ++frames;
      if (placed()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < end);
    return loader;
  }
  // The object the last Start placed, by the marker of its copy ("" for none).
  std::string PlacedCopy() {
    platform::GameObject* field = runtime->scene().FindByName("field");
    // The marker is the first child, as BundleBytes builds it; an object without children counts
    // as no copy.
    if (field == nullptr || field->children().empty()) return "";
    return field->children().front()->name();
  }
  bool placed() { return runtime->scene().FindByName("field") != nullptr; }
  // Needs a placement to read from, so the tests look at PlacedCopy before they ask for the
  // source.
  BundleSource Source() { return LoadAssetBundleFromUrl::LastPlaced()->source; }
  bool CanvasShown() { return downloadCanvas->activeSelf(); }

  // Worked out once at construction, from the directory in force before the test changes it, so
  // later calls of Set do not move it.
  const fs::path device = platform::DataDirectory::Get() / "bundle_loader_test";
  fs::path savedData;
  // Declared before the runtime, so a loader is destroyed while the server still stands.
  testing_support::BundleServer server;
  std::unique_ptr<platform::Runtime> runtime;
  platform::GameObject* downloadCanvas = nullptr;
  platform::GameObject* loadingBar = nullptr;
  platform::Label* loadingText = nullptr;
  std::optional<PlacedBundle> before;
  platform::WebTimeouts savedTimeouts;
  int frames = 0;
};

TEST_F(BundleLoaderTest, DownloadsOnceThenServesTheCacheUntilTheVersionRises) {
  // The cache now lies in the emptied device folder, so the first start has to ask the server.
  platform::DataDirectory::Set(device);
  server.Serve("field", BundleBytes("field", 1, "FromServer"));
  Start(1, server.BaseUrl());
  EXPECT_EQ(PlacedCopy(), "FromServer");
  EXPECT_EQ(Source(), BundleSource::kNetwork);
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_TRUE(platform::Log::Contains("Fetching asset with url: " + server.BaseUrl() + "field"));
  EXPECT_FALSE(platform::Log::Contains("This asset is cached"));
  EXPECT_FALSE(CanvasShown());

  platform::Log::BeginCapture();
  Start(1, server.BaseUrl());
  EXPECT_EQ(PlacedCopy(), "FromServer");
  EXPECT_EQ(Source(), BundleSource::kCache);
  EXPECT_EQ(server.Requests(), 1) << "a cached version never reaches the server";
  EXPECT_TRUE(platform::Log::Contains("This asset is cached"));
  EXPECT_EQ(loadingText->text, "LOADING IN ASSETS");
  EXPECT_FALSE(loadingBar->activeSelf());
  EXPECT_EQ(frames, 1) << "a request done in its first frame places the object at once";

  server.Serve("field", BundleBytes("field", 2, "Version2"));
  // The cache is asked for an exact version, so raising the number to 2 is what sends the loader
  // to the server again.
  Start(2, server.BaseUrl());
  EXPECT_EQ(PlacedCopy(), "Version2");
  EXPECT_EQ(server.Requests(), 2);
}

TEST_F(BundleLoaderTest, WithoutAServerTheInstalledCopyPlays) {
  platform::DataDirectory::Set(device);
  // Port 1 on the loopback normally has no listener, so the connection fails and no answer ever
  // arrives.
  Start(1, "http://127.0.0.1:1/quessa/bundles/");
  EXPECT_EQ(PlacedCopy(), "Installed");
  EXPECT_EQ(Source(), BundleSource::kInstalledCopy);
  EXPECT_TRUE(platform::Log::Contains("installed with the game"));
  EXPECT_FALSE(CanvasShown());
}

// Every bad answer is logged and the game plays on from the newest cached version, or
// from the installed copy when nothing is cached; the frames never wait for it.
TEST_F(BundleLoaderTest, BadAnswersFallBackToTheCacheOrTheInstalledCopy) {
  // Serves both as the material for the damaged answers and as the version 1 that fills the cache.
  const std::string good = BundleBytes("field", 1, "FromServer");
  // The first four cases arrive as ordinary successful answers, so only a look at the bytes can
  // reject them; the third is even a sound bundle, but for an asset of another name. The last two
  // fail by their size and by their time.
  const struct {
    const char* what;
    std::string bytes;
    testing_support::BundleServer::Mode mode;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2), testing_support::BundleServer::Mode::kServe},
      {"wrong checksum", Altered(good, "FromServer", "FromServex"),
       testing_support::BundleServer::Mode::kServe},
      {"another asset", BundleBytes("other", 1, "Other"),
       testing_support::BundleServer::Mode::kServe},
      {"not a bundle", "<html>oops</html>", testing_support::BundleServer::Mode::kServe},
      {"200 MB", "", testing_support::BundleServer::Mode::kHugeAnswer},
      {"stalls after the headers", "", testing_support::BundleServer::Mode::kStallAfterHeaders},
  };
  for (const bool cached : {false, true}) {
    for (const auto& c : cases) {
      // Each case starts with an empty cache in a folder of its own, while the installed copy
      // beside it stays.
      fs::remove_all(device / "data");
      platform::DataDirectory::Set(device / "data");
      if (cached) {
        // The mode of the previous case is still set. The first cached case follows the stalling
        // one, and without this line its good copy would never arrive.
        server.SetMode(testing_support::BundleServer::Mode::kServe);
        server.Serve("field", good);
        Start(1, server.BaseUrl());
      }
      server.Serve("field", c.bytes);
      server.SetMode(c.mode);
      platform::Log::BeginCapture();
      // Version 2 is not cached, so the loader has to meet the bad answer; asking for version 1
      // would be served from the cache without a request.
      Start(2, server.BaseUrl());
      EXPECT_EQ(PlacedCopy(), cached ? "FromServer" : "Installed") << c.what;
      EXPECT_EQ(Source(), cached ? BundleSource::kCache : BundleSource::kInstalledCopy) << c.what;
      EXPECT_TRUE(platform::Log::Contains(cached ? "playing from the cached version 1"
                                                 : "installed with the game"))
          << c.what;
      // A quick bad answer may be settled within the first frame; a stalled one must not
      // hold that frame up.
      if (c.mode == testing_support::BundleServer::Mode::kStallAfterHeaders) {
        EXPECT_GT(frames, 1) << c.what;
      }
      // A rejected answer must not be stored, or the next start would take it from the cache as
      // version 2.
      EXPECT_FALSE(platform::BundleCache::Device().IsCached(server.BaseUrl() + "field", 2))
          << c.what;
    }
  }
}

TEST_F(BundleLoaderTest, ShowProgressLogsUntilDone) {
  platform::DataDirectory::Set(device);
  server.Serve("field", BundleBytes("field", 1, "FromServer"));
  // The empty address keeps the loader's own load away from the server, so the request made below
  // is the first to reach it.
  LoadAssetBundleFromUrl& loader = Start(1, "");
  const auto request = platform::BundleRequest::Download(server.BaseUrl() + "field", 1, "field");
  platform::Log::BeginCapture();
  loader.StartRoutine(loader.ShowProgress(request));
  // At most 300 rounds, so a routine that never finishes fails the check below and does not hang
  // the test.
  for (int i = 0; i < 300 && !platform::Log::Contains("Done"); ++i) {
    runtime->Frame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(platform::Log::Contains("Done"));
  // The log line alone would not show success, so the request must also hold a bundle.
  EXPECT_TRUE(request->bundle().has_value());
}

}  // namespace
}  // namespace online

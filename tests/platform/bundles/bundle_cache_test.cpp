/*
 * Exercises the on-disk store of downloaded bundles and the lookup of bundles installed with the
 * program, both inside a scratch folder. The URL serves purely as a key, so no network is touched.
 * Store accepts only bytes that read as a bundle, and asking for a version checks the copy again,
 * which lets a damaged one give way to an older one.
 */
#include "platform/bundles/bundle_cache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/bundles/installed_bundles.h"
#include "platform/log.h"
#include "platform/scratch_folder_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUrl = "http://127.0.0.1:1/quessa/bundles/playfield";

// The smallest bundle that passes Store's check: one object named like the asset.
std::string Bytes(const char* asset, std::int64_t version) {
  Template object;
  object.name = asset;
  return WriteBundle(asset, version, {object});
}

class BundleCacheTest : public ScratchFolderTest {
 protected:
  BundleCache cache{folder / "bundles"};
};

TEST_F(BundleCacheTest, StoresEachVersionApartAndFindsTheNewest) {
  EXPECT_FALSE(cache.IsCached(kUrl, 1));
  ASSERT_TRUE(cache.Store(kUrl, 1, Bytes("playfield", 1)));
  ASSERT_TRUE(cache.Store(kUrl, 2, Bytes("playfield", 2)));
  EXPECT_TRUE(cache.IsCached(kUrl, 1));
  EXPECT_TRUE(cache.IsCached(kUrl, 2));
  EXPECT_FALSE(cache.IsCached(kUrl, 3));
  // The host is part of the key: the same path elsewhere finds nothing.
  EXPECT_FALSE(cache.IsCached("http://elsewhere/quessa/bundles/playfield", 1));
  const auto newest = cache.Newest(kUrl);
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->first, 2);
  // The URL is hashed into the folder name: nothing of it reaches the file system.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    EXPECT_EQ(entry.path().string().find("127.0.0.1"), std::string::npos);
  }
}

TEST_F(BundleCacheTest, RefusesToStoreWhatIsNotABundle) {
  Log::BeginCapture();
  EXPECT_FALSE(cache.Store(kUrl, 1, "<html>not found</html>"));
  EXPECT_TRUE(Log::Contains("is not kept"));
  EXPECT_FALSE(cache.IsCached(kUrl, 1));
}

TEST_F(BundleCacheTest, ADamagedCopyIsRemovedAndTheOlderVersionServes) {
  ASSERT_TRUE(cache.Store(kUrl, 1, Bytes("playfield", 1)));
  ASSERT_TRUE(cache.Store(kUrl, 2, Bytes("playfield", 2)));
  const fs::path damaged = cache.PathOf(kUrl, 2);
  // Half a file still exists under the right name, so only reading its contents can reveal the
  // damage.
  fs::resize_file(damaged, fs::file_size(damaged) / 2);
  Log::BeginCapture();
  // This query is what removes the file; the checks below depend on it having run.
  EXPECT_FALSE(cache.IsCached(kUrl, 2));
  EXPECT_TRUE(Log::Contains("is removed"));
  EXPECT_FALSE(fs::exists(damaged));
  const auto newest = cache.Newest(kUrl);
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->first, 1);
}

TEST_F(BundleCacheTest, InstalledCopiesAreFoundByPlainNamesOnly) {
  // The directory is shared by the whole process, so it is put back at the end for the tests that
  // follow.
  const fs::path saved = InstalledBundles::Directory();
  InstalledBundles::SetDirectory(folder);
  { std::ofstream(folder / "playfield.bundle") << Bytes("playfield", 4); }
  const std::optional<Bundle> installed = InstalledBundles::Load("playfield");
  ASSERT_TRUE(installed);
  EXPECT_EQ(installed->manifest.version, 4);
  Log::BeginCapture();
  // Names that climb out of the folder, start at the root, begin with a dot, are empty or hold
  // either kind of separator. Load must refuse them itself, without relying on its caller to ask
  // IsBundleName.
  for (const char* name : {"../playfield", "/etc/passwd", ".hidden", "", "a/b", "a\\b"}) {
    EXPECT_FALSE(IsBundleName(name)) << name;
    EXPECT_FALSE(InstalledBundles::Load(name)) << name;
  }
  EXPECT_FALSE(InstalledBundles::Load("missing"));
  EXPECT_TRUE(Log::Contains("is missing"));
  // Dots, underscores and hyphens are fine inside a name.
  EXPECT_TRUE(IsBundleName("playfield.v2_final-1"));
  InstalledBundles::SetDirectory(saved);
}

}  // namespace
}  // namespace platform

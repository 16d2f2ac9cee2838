#include <gtest/gtest.h>

#include "platform/bundles/installed_bundles.h"
#include "platform/random.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::Random::Seed(12345);
  // Scenes play from the bundle the build wrote, never from a network.
  platform::SetBundleBaseUrl("");
  platform::InstalledBundles::SetDirectory(WAVEBOUND_BUNDLE_DIR);
  return RUN_ALL_TESTS();
}

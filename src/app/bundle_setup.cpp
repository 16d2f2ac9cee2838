/*
 * Passes the bundle address from the command line, if there is one, to the platform, then has it
 * look for the installed playfield copy.
 */
#include "app/bundle_setup.h"

#include "content/playfield_loader.h"
#include "platform/bundles/installed_bundles.h"

namespace app {

void SetUpBundles(const Options& options) {
  if (options.bundleUrl) platform::SetBundleBaseUrl(*options.bundleUrl);
  platform::InstalledBundles::FindForThisProgram(content::kPlayfieldAsset);
}

}  // namespace app

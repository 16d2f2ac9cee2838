// wavebound-bundle: writes the playfield bundle from the content sources, so the
// content has one source: the build runs it to make the copy installed with the game,
// and the content server serves the same file.
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "content/playfield.h"
#include "content/playfield_loader.h"
#include "platform/bundles/bundle_file.h"
#include "platform/files.h"
#include "platform/version.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "wavebound-bundle " << platform::Version() << "\n";
    return 0;
  }
  if (argc != 2 || std::string_view(argv[1]).starts_with("--")) {
    std::cerr << "usage: wavebound-bundle OUTPUT_DIR\n"
                 "writes OUTPUT_DIR/"
              << content::kPlayfieldAsset << ".bundle\n";
    return 2;
  }
  const std::filesystem::path file =
      std::filesystem::path(argv[1]) / (std::string(content::kPlayfieldAsset) + ".bundle");
  const std::string bytes = platform::WriteBundle(
      content::kPlayfieldAsset, content::kPlayfieldVersion, {content::PlayfieldTemplate()});
  if (!platform::WriteFileAtomic(file, bytes)) {
    std::cerr << "wavebound-bundle: could not write " << file << "\n";
    return 1;
  }
  return 0;
}

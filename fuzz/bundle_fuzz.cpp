// Bundles arrive from a content server: any bytes must be read or refused with a
// reason, never crash. The checksum stops most mutations at the door, so each input is
// also tried as the payload of a bundle whose manifest matches it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/bundles/bundle_file.h"
#include "platform/bundles/sha256.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto bundle = platform::ReadBundle(input, &error)) bundle->LoadAsset("playfield");
  const nlohmann::json manifest = {{"format", platform::BundleManifest::kFormat},
                                   {"asset", "playfield"},
                                   {"version", 1},
                                   {"sha256", platform::Sha256Hex(input)}};
  const std::string wrapped = "WAVEBOUND-BUNDLE\n" + manifest.dump() + "\n" + std::string(input);
  if (auto bundle = platform::ReadBundle(wrapped, &error)) bundle->LoadAsset("playfield");
  return 0;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/template.h"

namespace platform {

// What a bundle says about itself. The payload's checksum lets the cache and the
// loader refuse a damaged or foreign file before any of it is used.
struct BundleManifest {
  static constexpr int kFormat = 1;
  int format = kFormat;
  // The name of the bundle file and of the object inside it that the game places.
  std::string asset;
  // The content version it was built as (the cache keeps it under the version asked).
  std::int64_t version = 1;
  // SHA-256 of the payload, 64 lower-case hex digits.
  std::string sha256;
};

// A bundle file: the line "WAVEBOUND-BUNDLE", the manifest as one line of JSON, then
// the payload: a JSON object {"objects":[template, …]} of scene objects as template
// data. It holds data only; what its templates name is checked when they are read.
struct Bundle {
  BundleManifest manifest;
  std::vector<Template> objects;

  // The object called `name`, or nullopt (logged) when the bundle has none.
  std::optional<Template> LoadAsset(std::string_view name) const;
};

// Bundles larger than this are refused: the playfield is a few hundred kilobytes.
inline constexpr std::size_t kMaxBundleBytes = 16u * 1024 * 1024;

// The bytes of a bundle holding `objects` under `asset` and `version`.
std::string WriteBundle(std::string_view asset, std::int64_t version,
                        const std::vector<Template>& objects);

// Reads a bundle. Nullopt, with the reason in *error, when it is too large, lacks the
// header or a manifest, has a format this build does not read, a payload whose size or
// checksum does not match, a payload that is not the JSON above, or a template of the
// wrong shape.
std::optional<Bundle> ReadBundle(std::string_view bytes, std::string* error);

}  // namespace platform

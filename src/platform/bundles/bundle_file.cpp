/*
 * Writes and reads the bundle format: a header line, a one-line JSON manifest and a JSON payload.
 * WriteBundle hashes the payload text into the manifest, and ReadBundle works through the same
 * layout from the front, checking each part before it relies on the next. Failures return nullopt
 * through Fail with a reason, so callers never receive a partly read bundle.
 */
#include "platform/bundles/bundle_file.h"

#include <nlohmann/json.hpp>

#include "platform/bundles/sha256.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr std::string_view kHeader = "WAVEBOUND-BUNDLE\n";

std::optional<Bundle> Fail(std::string* error, std::string why) {
  // Callers may pass null when they don't need the reason.
  if (error != nullptr) *error = std::move(why);
  return std::nullopt;
}

// Text that failed to parse arrives as a discarded value, which is not an object and is refused.
// Types are tested before get, which throws on a mismatch, and out is untouched unless all four
// fields pass.
bool ReadManifest(const nlohmann::json& json, BundleManifest& out) {
  if (!json.is_object()) return false;
  const auto format = json.find("format");
  const auto asset = json.find("asset");
  const auto version = json.find("version");
  const auto sha = json.find("sha256");
  if (format == json.end() || !format->is_number_integer() || asset == json.end() ||
      !asset->is_string() || version == json.end() || !version->is_number_integer() ||
      sha == json.end() || !sha->is_string()) {
    return false;
  }
  out.format = format->get<int>();
  out.asset = asset->get<std::string>();
  out.version = version->get<std::int64_t>();
  out.sha256 = sha->get<std::string>();
  return true;
}

}  // namespace

std::optional<Template> Bundle::LoadAsset(std::string_view name) const {
  for (const Template& object : objects) {
    // The first match wins when names repeat, and the caller gets a copy.
    if (object.name == name) return object;
  }
  Log::Write("The bundle " + manifest.asset + " holds no object named " + std::string(name));
  return std::nullopt;
}

std::string WriteBundle(std::string_view asset, std::int64_t version,
                        const std::vector<Template>& objects) {
  nlohmann::json list = nlohmann::json::array();
  for (const Template& object : objects) list.push_back(object.ToJson());
  // The checksum covers this exact text, so the same string must be hashed and appended; even a
  // change of spacing would break the match.
  const std::string payload = nlohmann::json{{"objects", std::move(list)}}.dump();
  const nlohmann::json manifest = {{"format", BundleManifest::kFormat},
                                   {"asset", asset},
                                   {"version", version},
                                   {"sha256", Sha256Hex(payload)}};
  // dump without indentation escapes line breaks inside strings, so the manifest stays on one line
  // and the reader can end it at the first newline.
  return std::string(kHeader) + manifest.dump() + "\n" + payload;
}

std::optional<Bundle> ReadBundle(std::string_view bytes, std::string* error) {
  // Checked first, so an oversized file is neither hashed nor parsed.
  if (bytes.size() > kMaxBundleBytes) return Fail(error, "the bundle is too large");
  if (!bytes.starts_with(kHeader)) return Fail(error, "the file is not a bundle");
  bytes.remove_prefix(kHeader.size());
  const std::size_t end = bytes.find('\n');
  if (end == std::string_view::npos) return Fail(error, "the bundle has no manifest");
  Bundle bundle;
  // The false turns parse exceptions off; ReadManifest then refuses the bad result.
  const nlohmann::json manifest = nlohmann::json::parse(bytes.substr(0, end), nullptr, false);
  if (!ReadManifest(manifest, bundle.manifest)) {
    return Fail(error, "the bundle's manifest is damaged");
  }
  // Tested before the checksum, so a file of another format is reported as such and not as
  // damaged.
  if (bundle.manifest.format != BundleManifest::kFormat) {
    return Fail(error, "the bundle has format " + std::to_string(bundle.manifest.format) +
                           ", this build reads format " + std::to_string(BundleManifest::kFormat));
  }
  const std::string_view payload = bytes.substr(end + 1);
  // Compared as text, so upper-case hex digits in the manifest would not match.
  if (Sha256Hex(payload) != bundle.manifest.sha256) {
    return Fail(error, "the bundle's payload does not match its checksum");
  }
  const nlohmann::json content = nlohmann::json::parse(payload, nullptr, false);
  // A payload that is no object takes end() and so shares the missing-list error below.
  const auto objects = content.is_object() ? content.find("objects") : content.end();
  if (objects == content.end() || !objects->is_array()) {
    return Fail(error, "the bundle's payload holds no object list");
  }
  for (const nlohmann::json& object : *objects) {
    std::string why;
    std::optional<Template> read = Template::FromJson(object, &why);
    // One bad template refuses the whole bundle, while an empty list reads as a bundle without
    // objects.
    if (!read) return Fail(error, "an object of the bundle is damaged: " + why);
    bundle.objects.push_back(std::move(*read));
  }
  return bundle;
}

}  // namespace platform

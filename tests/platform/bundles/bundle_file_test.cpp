/*
 * Pins down the bundle format from three sides: the hash it relies on, a round trip through writer
 * and reader, and a table of files the reader must refuse. A bundle is a fixed first line, a line
 * of JSON manifest and a JSON payload, with the payload's SHA-256 in the manifest. A refusal gives
 * an empty result and a reason in the error text.
 */
#include "platform/bundles/bundle_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/bundles/sha256.h"

namespace platform {
namespace {

// Tag, component and an empty list field give the round trip something to lose besides the name.
Template Named(const char* name) {
  Template object;
  object.name = name;
  object.tag = "AssetHolder";
  object.components.push_back({"AssetHolder", {{"enemies", nlohmann::json::array()}}});
  return object;
}

// SHA-256 appends one marker byte and an eight-byte length: 55 + 1 + 8 = 64 just fills a block,
// while 56 bytes spill into a second.
TEST(Sha256Test, KnownDigests) {
  // Lengths on either side of where the padding needs a block of its own (55 and 56
  // bytes), a whole block, two blocks, and many.
  const struct {
    std::string in;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmn"
       "hijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  // Failures print the length, since the longest input is a million characters.
  for (const auto& c : cases) EXPECT_EQ(Sha256Hex(c.in), c.digest) << c.in.size() << " bytes";
}

TEST(BundleFileTest, WrittenBundleReadsBackWithItsManifestAndObjects) {
  // Two objects, so that LoadAsset has to choose by name.
  const std::string bytes = WriteBundle("playfield", 3, {Named("playfield"), Named("spare")});
  std::string error;
  const std::optional<Bundle> bundle = ReadBundle(bytes, &error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->manifest.asset, "playfield");
  EXPECT_EQ(bundle->manifest.version, 3);
  EXPECT_EQ(bundle->manifest.format, BundleManifest::kFormat);
  ASSERT_EQ(bundle->objects.size(), 2u);
  const std::optional<Template> object = bundle->LoadAsset("playfield");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->tag, "AssetHolder");
  ASSERT_EQ(object->components.size(), 1u);
  EXPECT_EQ(object->components[0].type, "AssetHolder");
  EXPECT_FALSE(bundle->LoadAsset("missing"));
}

// Every way a file can be damaged or foreign is refused with a reason, never read.
TEST(BundleFileTest, DamagedAndForeignFilesAreRefused) {
  const std::string good = WriteBundle("playfield", 1, {Named("playfield")});
  // The inner find stops at the end of the first line, the outer one at the end of the manifest;
  // the payload starts right after it.
  const std::size_t manifestEnd = good.find('\n', good.find('\n') + 1);
  const std::string payload = good.substr(manifestEnd + 1);
  // Wraps any payload in a valid manifest with a matching checksum, so that a refusal must come
  // from the payload itself and not from the hash.
  const auto withPayload = [&](const std::string& other) {
    const nlohmann::json manifest = {
        {"format", 1}, {"asset", "playfield"}, {"version", 1}, {"sha256", Sha256Hex(other)}};
    return "WAVEBOUND-BUNDLE\n" + manifest.dump() + "\n" + other;
  };
  // Each case breaks one thing. The wrong checksum comes from a single space before the payload,
  // which is still valid JSON, so the hash alone gives it away. The future format has a correct
  // checksum, which leaves the number 99 as the reason. The oversized payload is exactly the
  // limit, and the two lines before it push the file over.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a bundle", "{\"objects\":[]}"},
      {"truncated", good.substr(0, good.size() - 10)},
      {"no manifest line", "WAVEBOUND-BUNDLE\n{\"format\":1}"},
      {"manifest not JSON", "WAVEBOUND-BUNDLE\nnot json\n" + payload},
      {"manifest without checksum",
       "WAVEBOUND-BUNDLE\n{\"format\":1,\"asset\":\"playfield\",\"version\":1}\n" + payload},
      {"wrong checksum", good.substr(0, manifestEnd + 1) + " " + payload},
      {"future format", "WAVEBOUND-BUNDLE\n" +
                            nlohmann::json{{"format", 99},
                                           {"asset", "playfield"},
                                           {"version", 1},
                                           {"sha256", Sha256Hex(payload)}}
                                .dump() +
                            "\n" + payload},
      {"payload not JSON", withPayload("<html>")},
      {"payload without objects", withPayload("{\"things\":[]}")},
      {"object of the wrong shape", withPayload("{\"objects\":[{\"name\":5}]}")},
      {"too large", withPayload(std::string(kMaxBundleBytes, ' '))},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a reason left by the previous one can't pass for this one's.
    std::string error;
    EXPECT_FALSE(ReadBundle(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace platform

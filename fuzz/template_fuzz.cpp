// Templates arrive inside the downloaded playfield: any JSON must be accepted or refused
// with a reason, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  std::string error;
  if (auto parsed = platform::Template::FromJson(json, &error)) parsed->ToJson();
  return 0;
}

// The save file is read back from the player's disk, where anything can happen to it:
// any bytes must load or be refused with a reason, never crash, and whatever loads must
// be written again in a form that reads back to the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/database_representation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string failure;
  const auto read = persistence::DatabaseRepresentation::FromJson(text, &failure);
  if (!read) return 0;
  const std::string written = read->ToJson();
  const auto again = persistence::DatabaseRepresentation::FromJson(written, &failure);
  if (!again || again->ToJson() != written) std::abort();
  return 0;
}

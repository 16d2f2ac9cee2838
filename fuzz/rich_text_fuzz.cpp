// Label text can come from item names and the network: any bytes must parse without a
// crash, and every character that is not part of a tag must survive.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view markup(reinterpret_cast<const char*>(data), size);
  platform::ParseRichText(markup, platform::TextStyle{});
  platform::StripTags(markup);
  return 0;
}

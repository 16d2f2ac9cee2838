/*
 * Checks the pieces of a request path before they reach a store. A name is first decoded by
 * DecodeSegment and then judged by IsValidName, since the rules apply to the decoded bytes; scores
 * and paging numbers share one strict digit parser. Refusals are return values, not exceptions.
 */
#include "server/names.h"

#include <charconv>

namespace server {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Ten digits at most keep the value below 10^10, so the sum cannot overflow 64 bits before it is
// compared with `max`. Signs, spaces and an eleventh digit are refused, even when the extra digits
// are leading zeros.
std::optional<std::int64_t> Decimal(std::string_view text, std::int64_t max) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

}  // namespace

// Decodes in a single pass, so "%2541" becomes "%41" and is not decoded again.
std::optional<std::string> DecodeSegment(std::string_view segment) {
  std::string out;
  out.reserve(segment.size());
  for (std::size_t i = 0; i < segment.size(); ++i) {
    if (segment[i] != '%') {
      out += segment[i];
      continue;
    }
    if (i + 2 >= segment.size()) return std::nullopt;
    const int high = HexValue(segment[i + 1]);
    const int low = HexValue(segment[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

bool IsValidName(std::string_view name) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    std::uint32_t code = 0;
    std::size_t length = 0;
    if (lead < 0x80) {
      code = lead;
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      code = lead & 0x1F;
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      code = lead & 0x0F;
      length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      code = lead & 0x07;
      length = 4;
    } else {
      return false;
    }
    if (i + length > name.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(name[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: for C3 A9 the lead gives 3, and 3 × 64 + 0x29 is 0xE9,
      // one character from two bytes.
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
      return false;
    if (code < 0x20 || code == '|' || (code >= 0x7F && code <= 0x9F)) return false;
    i += length;
    // Counts code points, not bytes, so a name of 32 characters may take up to 128 bytes.
    ++characters;
  }
  return characters >= 1 && characters <= kMaxNameCharacters;
}

std::optional<std::int32_t> ParseScore(std::string_view text) {
  const auto value = Decimal(text, 2147483647);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

std::optional<std::int64_t> ParseCount(std::string_view text) {
  return Decimal(text, 2147483647);
}

}  // namespace server

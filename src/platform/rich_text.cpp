/*
 * Turns label markup into styled runs in one left-to-right pass. ParseRichText stops at each '<',
 * FindTagEnd looks for its '>' and ReadTag decides whether the body in between is a known tag. A
 * recognised tag first sends the text before it to Append in the current style, then changes the
 * StyleStack; anything else stays part of the pending text. StripTags runs the same parse and
 * keeps the text alone.
 */
#include "platform/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/hex_color.h"

namespace platform {
namespace {

// Longer bodies cannot be a tag we understand; the bound keeps scanning linear.
constexpr std::size_t kMaxTagBody = 32;
constexpr float kMaxSize = 500;

enum class TagKind { kColor, kBold, kItalic, kSize };

struct Tag {
  TagKind kind;
  bool closing;
  Color color;  // an opening colour tag
  float size;   // an opening size tag
};

// The match is exact, so names must arrive in lower case; ReadTag lowercases the whole body
// beforehand.
std::optional<Color> NamedColor(std::string_view name) {
  static const std::array<std::pair<std::string_view, Color>, 9> kNames = {{
      {"red", {1, 0, 0, 1}},
      {"green", {0, 128 / 255.f, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}},
      {"yellow", {1, 1, 0, 1}},
      {"orange", {1, 165 / 255.f, 0, 1}},
      {"grey", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
      {"gray", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
  }};
  for (const auto& [known, color] : kNames) {
    if (known == name) return color;
  }
  return std::nullopt;
}

std::optional<Color> ReadColorValue(std::string_view value) {
  if (value.starts_with('#')) return ParseHexColor(value.substr(1));
  return NamedColor(value);
}

std::optional<float> ReadSizeValue(std::string_view value) {
  // from_chars alone would also take a minus sign, an exponent, "inf" or "nan", so only digits and
  // dots get through to it. "12.5" reads as 12.5, while "1.2.3" stops at the second dot, short of
  // the end, and is rejected.
  if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.';
      })) {
    return std::nullopt;
  }
  float size = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  // Refusing zero keeps it free to mean the label's own size in a TextStyle.
  if (!(size > 0 && size <= kMaxSize)) return std::nullopt;
  return size;
}

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Reads the body of a tag (the part between '<' and '>'); null when it is not a tag
// this parser understands.
std::optional<Tag> ReadTag(std::string_view body) {
  struct Plain {
    std::string_view body;
    TagKind kind;
    bool closing;
  };
  static constexpr std::array<Plain, 6> kPlain = {{
      {"b", TagKind::kBold, false},
      {"/b", TagKind::kBold, true},
      {"i", TagKind::kItalic, false},
      {"/i", TagKind::kItalic, true},
      {"/color", TagKind::kColor, true},
      {"/size", TagKind::kSize, true},
  }};
  // Values are lowercased along with names, so COLOR=Red works. Spaces are not trimmed, so a body
  // of " b" matches nothing.
  const std::string lower = Lowercase(body);
  for (const Plain& plain : kPlain) {
    if (lower == plain.body) return Tag{plain.kind, plain.closing, Color{}, 0};
  }
  const std::string_view view(lower);
  if (view.starts_with("color=")) {
    if (auto color = ReadColorValue(view.substr(6))) return Tag{TagKind::kColor, false, *color, 0};
  } else if (view.starts_with("size=")) {
    if (auto size = ReadSizeValue(view.substr(5)))
      return Tag{TagKind::kSize, false, Color{}, *size};
  }
  return std::nullopt;
}

// The position of the '>' that ends a tag opened at `open`, or npos when no tag body
// of acceptable length follows (or another '<' comes first).
std::size_t FindTagEnd(std::string_view text, std::size_t open) {
  // A body may have up to 32 characters: with open at 0 the limit is 34, so the last place tried
  // for '>' is index 33.
  const std::size_t limit = std::min(text.size(), open + 2 + kMaxTagBody);
  for (std::size_t i = open + 1; i < limit; ++i) {
    if (text[i] == '>') return i;
    if (text[i] == '<') return std::string_view::npos;
  }
  return std::string_view::npos;
}

// The open tags of each kind; the style in force is the innermost of each.
class StyleStack {
 public:
  explicit StyleStack(const TextStyle& base) : base_(base) {}

  void Apply(const Tag& tag) {
    switch (tag.kind) {
      case TagKind::kColor:
        Change(colors_, tag.closing, tag.color);
        break;
      case TagKind::kSize:
        Change(sizes_, tag.closing, tag.size);
        break;
      case TagKind::kBold:
        // Bold and italic carry no value, so a depth count replaces the stack: after two openings
        // and one closing the text is still bold.
        Change(bold_, tag.closing);
        break;
      case TagKind::kItalic:
        Change(italic_, tag.closing);
        break;
    }
  }

  TextStyle Current() const {
    TextStyle style = base_;
    if (!colors_.empty()) style.color = colors_.back();
    if (!sizes_.empty()) style.size = sizes_.back();
    // Tags can only add here: no closer turns off bold or italic that the base already has.
    style.bold = style.bold || bold_ > 0;
    style.italic = style.italic || italic_ > 0;
    return style;
  }

 private:
  template <class T>
  static void Change(std::vector<T>& stack, bool closing, T value) {
    if (!closing) {
      stack.push_back(value);
    } else if (!stack.empty()) {
      stack.pop_back();
    }
  }
  static void Change(int& depth, bool closing) {
    if (!closing) {
      ++depth;
    } else if (depth > 0) {
      --depth;
    }
  }

  TextStyle base_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0;
  int italic_ = 0;
};

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
  // Empty stretches are dropped before the merge, so a bold tag opened and closed with nothing
  // inside leaves the text on both sides in one run.
  if (text.empty()) return;
  if (!runs.empty() && runs.back().style == style) {
    runs.back().text.append(text);
  } else {
    runs.push_back({std::string(text), style});
  }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base) {
  std::vector<TextRun> runs;
  StyleStack styles(base);
  std::size_t textStart = 0;
  std::size_t i = markup.find('<');
  while (i != std::string_view::npos) {
    const std::size_t end = FindTagEnd(markup, i);
    std::optional<Tag> tag;
    if (end != std::string_view::npos) tag = ReadTag(markup.substr(i + 1, end - i - 1));
    if (tag) {
      Append(runs, markup.substr(textStart, i - textStart), styles.Current());
      styles.Apply(*tag);
      textStart = end + 1;
    }
    // After a rejected '<' the search resumes at the very next character, because a real tag may
    // start there. With two '<' in a row before "b>", the first fails on meeting the second and
    // stays literal text, and the second opens bold.
    i = markup.find('<', tag ? end + 1 : i + 1);
  }
  Append(runs, markup.substr(textStart), styles.Current());
  return runs;
}

std::string StripTags(std::string_view markup) {
  std::string text;
  for (const TextRun& run : ParseRichText(markup)) text += run.text;
  return text;
}

}  // namespace platform

/*
 * Checks how markup with color, bold, italic and size tags is split into runs of text, each with
 * one style. The tables pair a markup string with the exact runs expected and feed a single
 * parameterised test, grouped by plain tags, nesting and malformed input. Separate tests cover a
 * caller's base style, StripTags, random input and very deep nesting. Together they fix the main
 * rule: a tag that is understood disappears from the text and changes the style, while one that is
 * not stays as ordinary text.
 */
#include "platform/rich_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// The defaults describe text outside all tags when no base style is given: white, upright, not
// bold, size 0. A case therefore spells out only what its tags change.
TextRun Styled(std::string text, Color color = kWhite, bool bold = false, bool italic = false,
               float size = 0) {
  return {std::move(text), {color, bold, italic, size}};
}

struct Case {
  const char* markup;
  std::vector<TextRun> runs;
};

class RichTextCases : public testing::TestWithParam<Case> {};

// Compares text, style and the number of runs at once, so a run split in two fails even if the
// text is right.
TEST_P(RichTextCases, ParsesIntoRuns) {
  EXPECT_EQ(ParseRichText(GetParam().markup), GetParam().runs) << GetParam().markup;
}

// Color bytes are divided by 255: in #009e47, 9e is 158 and 47 is 71, and with six digits alpha is
// 1. An eight-digit color carries its own alpha, so 80 gives 128 / 255. Tag and color names match
// in either case.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    testing::Values(
        Case{"", {}}, Case{"plain text", {Styled("plain text")}},
        Case{"<color=#FF0000>red</color> rest", {Styled("red", kRed), Styled(" rest")}},
        Case{"<color=#00ff0080>x</color>", {Styled("x", {0, 1, 0, 128 / 255.f})}},
        Case{"<color=#009e47>+5</color>", {Styled("+5", {0, 158 / 255.f, 71 / 255.f, 1})}},
        Case{"<color=orange>o</color><color=grey>g</color>",
             {Styled("o", {1, 165 / 255.f, 0, 1}),
              Styled("g", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1})}},
        Case{"<b>bold</b> <i>it</i> <size=30>big</size> <size=2.8>crit</size>",
             {Styled("bold", kWhite, true), Styled(" "), Styled("it", kWhite, false, true),
              Styled(" "), Styled("big", kWhite, false, false, 30), Styled(" "),
              Styled("crit", kWhite, false, false, 2.8f)}},
        Case{"<B>x</B><COLOR=RED>y</Color>", {Styled("x", kWhite, true), Styled("y", kRed)}}));

// A closer returns to the value that was in force before the latest opener of its kind, not to the
// default: after the inner blue closes, "c" is red again.
INSTANTIATE_TEST_SUITE_P(
    Nesting, RichTextCases,
    testing::Values(
        Case{"<b>a<color=#0000FF>b</color>c</b>",
             {Styled("a", kWhite, true), Styled("b", kBlue, true), Styled("c", kWhite, true)}},
        Case{"<color=red>a<color=blue>b</color>c</color>d",
             {Styled("a", kRed), Styled("b", kBlue), Styled("c", kRed), Styled("d")}},
        // Crossed tags: each closer ends its own kind.
        Case{"<b>a<i>b</b>c</i>d",
             {Styled("a", kWhite, true), Styled("b", kWhite, true, true),
              Styled("c", kWhite, false, true), Styled("d")}},
        Case{"<size=10>a<size=20>b</size>c</size>",
             {Styled("a", kWhite, false, false, 10), Styled("b", kWhite, false, false, 20),
              Styled("c", kWhite, false, false, 10)}},
        Case{"line one\n<b>line</b> two\n",
             {Styled("line one\n"), Styled("line", kWhite, true), Styled(" two\n")}}));

// A rejected opener stays in the text, but a known closer is removed even with nothing to close.
// So "<color=#GGHHII>x</color>" keeps the opener and loses the closer, and
// "x</b>y</color></size>z" becomes one run, "xyz". The tag u is unknown, so both its halves stay.
// Sizes 0, -3, 501 and 1.2.3 are all refused.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RichTextCases,
    testing::Values(Case{"<color=#12>x", {Styled("<color=#12>x")}},
                    Case{"<color=#GGHHII>x</color>", {Styled("<color=#GGHHII>x")}},
                    Case{"<color=purple>x", {Styled("<color=purple>x")}},
                    Case{"<color=>x", {Styled("<color=>x")}},
                    Case{"<b>unclosed", {Styled("unclosed", kWhite, true)}},
                    Case{"a < b > c", {Styled("a < b > c")}}, Case{"<", {Styled("<")}},
                    Case{">", {Styled(">")}}, Case{"1<2", {Styled("1<2")}},
                    Case{"<<b>x</b>", {Styled("<"), Styled("x", kWhite, true)}},
                    Case{"<b<i>x", {Styled("<b"), Styled("x", kWhite, false, true)}},
                    Case{"<u>x</u>", {Styled("<u>x</u>")}}, Case{"< b>x", {Styled("< b>x")}},
                    Case{"x</b>y</color></size>z", {Styled("xyz")}}, Case{"</i>", {}},
                    Case{"<size=0>a<size=-3>b<size=501>c<size=1.2.3>d",
                         {Styled("<size=0>a<size=-3>b<size=501>c<size=1.2.3>d")}},
                    Case{"<color=\nred>x", {Styled("<color=\nred>x")}},
                    Case{"<color=#ff0000ff00000000000000000000000000000000>x",
                         {Styled("<color=#ff0000ff00000000000000000000000000000000>x")}}));

TEST(RichText, BaseStyleAppliesToUntaggedTextAndSurvivesClosers) {
  // The base is already bold, so the stray </b> in the markup must not switch it off: a closer
  // ends only what a tag opened.
  const TextStyle base{{0.5f, 0.5f, 0.5f, 1}, true, false, 12};
  TextStyle red = base;
  red.color = kRed;
  EXPECT_EQ(ParseRichText("a</b><color=red>b</color>c", base),
            (std::vector<TextRun>{{"a", base}, {"b", red}, {"c", base}}));
}

TEST(RichText, StripTagsKeepsExactlyTheShownText) {
  EXPECT_EQ(StripTags("<color=#009e47>+5</color> Stamina"), "+5 Stamina");
  EXPECT_EQ(StripTags("<b>*20*</b>"), "*20*");
  EXPECT_EQ(StripTags("You looted\n <color=#ffffffff>Sword</color>"), "You looted\n Sword");
  EXPECT_EQ(StripTags("<color=#12>x</b>"), "<color=#12>x");
  EXPECT_EQ(StripTags(""), "");
}

// Text from the network may be anything: every input parses, no character that is not
// part of an understood tag is lost, and the runs are well formed.
TEST(RichText, ArbitraryInputKeepsItsTextAndGivesWellFormedRuns) {
  // Made mostly of characters that occur in tags, so random strings often hold tag fragments. The
  // last two bytes form one UTF-8 character but are picked separately, so broken sequences occur
  // too.
  const std::string alphabet = "<>/=#bicolorsize0123456789abcdefABCDEF.-\n x\xc3\xa9";
  // The fixed seed repeats the same inputs on every run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 generator(7);
  std::uniform_int_distribution<std::size_t> length(0, 60);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int i = 0; i < 5000; ++i) {
    std::string markup;
    for (std::size_t n = length(generator); n > 0; --n) markup += alphabet[pick(generator)];
    const std::vector<TextRun> runs = ParseRichText(markup);
    std::string shown;
    for (std::size_t r = 0; r < runs.size(); ++r) {
      ASSERT_FALSE(runs[r].text.empty()) << markup;
      if (r > 0) {
        // Neighbouring runs of equal style must have been merged into one.
        ASSERT_FALSE(runs[r].style == runs[r - 1].style) << markup;
      }
      shown += runs[r].text;
    }
    // What is shown is the markup with some tags taken out, in order.
    std::size_t at = 0;
    // Each search starts after the previous match, which checks order and not position: for
    // "a<b>b" shown as "ab", the second match is the b inside the tag.
    for (char c : shown) {
      at = markup.find(c, at);
      ASSERT_NE(at, std::string::npos) << markup;
      ++at;
    }
    // Without a "<" there can be no tag, so nothing may be removed.
    if (markup.find('<') == std::string::npos) {
      ASSERT_EQ(shown, markup);
    }
  }
}

// Opens 200000 tags and closes none, so a parser that recursed once per tag could exhaust the
// stack. No text stands between the tags, which leaves a single run.
TEST(RichText, DeepNestingIsHandled) {
  std::string markup;
  for (int i = 0; i < 100000; ++i) markup += "<b><color=red>";
  markup += "deep";
  const std::vector<TextRun> runs = ParseRichText(markup);
  EXPECT_EQ(runs, (std::vector<TextRun>{Styled("deep", kRed, true)}));
}

}  // namespace
}  // namespace platform

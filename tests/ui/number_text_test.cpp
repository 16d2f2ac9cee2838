/*
 * Pins down the two number formatters, which differ in how they treat halves. FormatNumber first
 * writes the float with seven significant digits and rounds that text away from zero, while
 * RoundedText sends halves to the even whole number. Tables of values and expected texts cover
 * signs, halves and very large input.
 */
#include "ui/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace ui {
namespace {

// 1.005f lies just below 1.005 in binary, but its seven digits read 1.005000, so "0.00" gives
// 1.01. A negative value that rounds to zero loses its sign: -0.04 becomes "0.0".
TEST(NumberTextTest, FormatsTakeHalvesAwayFromZeroOnTheWrittenSevenDigits) {
  struct Case {
    float value;
    const char* format;
    const char* text;
  };
  for (const Case c : {
           // General form: up to 7 significant digits, no trailing zeros.
           Case{1.0f / 6, "", "0.1666667"},
           Case{2.5f, "", "2.5"},
           Case{100, "", "100"},
           Case{1234567.0f, "", "1234567"},
           Case{-0.125f, "", "-0.125"},
           Case{0, "", "0"},
           // Halves: 2.25 is exact in binary, 1.65 and 0.15 lie just below their half,
           // but all three are written as halves and go up.
           Case{2.25f, "0.0", "2.3"},
           Case{1.65f, "0.0", "1.7"},
           Case{0.15f, "0.0", "0.2"},
           Case{2.5f, "0", "3"},
           Case{3.5f, "0", "4"},
           Case{0.5f, "0", "1"},
           Case{-2.5f, "0", "-3"},
           Case{-1.65f, "0.0", "-1.7"},
           Case{-0.04f, "0.0", "0.0"},
           Case{-0.4f, "0", "0"},
           Case{0, "0.0", "0.0"},
           Case{0.04999f, "0.0", "0.0"},
           Case{1.6f, "0.0", "1.6"},
           Case{9.96f, "0.0", "10.0"},
           Case{1.005f, "0.00", "1.01"},
           Case{123456.7f, "0", "123457"},
           Case{3e9f, "0", "3000000000"},
           Case{1.5e20f, "0.0", "150000000000000000000.0"},
       }) {
    EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " as " << c.format;
  }
}

// Also covers the edges: -0.4 has no minus sign left, NaN reads "0", and 1e20 is held at a
// ceiling.
TEST(NumberTextTest, HudNumbersSendHalvesToTheEvenNeighbour) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case c :
       {Case{0.5, "0"}, Case{1.5, "2"}, Case{2.5, "2"}, Case{3.5, "4"}, Case{-2.5, "-2"},
        Case{-0.4, "0"}, Case{2.6, "3"}, Case{1e20, "1000000000000000"},
        Case{std::numeric_limits<double>::quiet_NaN(), "0"}}) {
    EXPECT_EQ(RoundedText(c.value), c.text) << c.value;
  }
}

}  // namespace
}  // namespace ui

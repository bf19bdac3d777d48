/*
 * Checks the text FormatNumber makes from a number and a small pattern of '#', '0' and a dot. Most
 * checks are rows of Case values, grouped by kind of pattern and all run through the one
 * parameterised test body. The plain tests at the end cover what a row of doubles cannot say or
 * what sits at the edges: float and integer arguments, NaN and infinities, and very large or small
 * magnitudes. The cases share no state, so a row can be added or moved freely.
 */
#include "engine/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Case {
  double value;
  const char* format;
  const char* expected;
};

class FormatNumberTest : public ::testing::TestWithParam<Case> {};

// The failure message repeats the value and the pattern, because the generated test names carry
// just an index.
TEST_P(FormatNumberTest, WritesTheExpectedText) {
  const Case& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.format), c.expected)
      << c.value << " with \"" << c.format << '"';
}

// '#' writes no digit for zero, and rounding comes first: 0.4 becomes 0 and gives empty text,
// while 0.5 becomes 1.
INSTANTIATE_TEST_SUITE_P(WholeOrNothing, FormatNumberTest,
                         ::testing::Values(Case{0, "#", ""}, Case{12.6, "#", "13"},
                                           Case{12.4, "#", "12"}, Case{0.4, "#", ""},
                                           Case{0.5, "#", "1"}, Case{-0.4, "#", ""},
                                           Case{1234567, "#", "1234567"}));

// '0' insists on a digit, and "00" pads 5 to "05". A value that rounds to zero loses its minus
// sign, and a dot with nothing after it prints no point.
INSTANTIATE_TEST_SUITE_P(WholeAlways, FormatNumberTest,
                         ::testing::Values(Case{0, "0", "0"}, Case{7, "0", "7"},
                                           Case{0.4, "0", "0"}, Case{-0.001, "0", "0"},
                                           Case{59.9, "0.", "60"}, Case{0, "0.", "0"},
                                           Case{5, "00", "05"}));

// Trailing zeros and a zero whole part are dropped, so 0.5 is ".5". Rounding can carry into the
// whole part: 9.999 becomes 10.00 and is written "10".
INSTANTIATE_TEST_SUITE_P(UpToTwoDecimals, FormatNumberTest,
                         ::testing::Values(Case{132.5, "#.##", "132.5"}, Case{0.5, "#.##", ".5"},
                                           Case{120.456, "#.##", "120.46"},
                                           Case{120, "#.##", "120"}, Case{0, "#.##", ""},
                                           Case{0.001, "#.##", ""}, Case{132.5, "##.##", "132.5"},
                                           Case{0.5, "##.##", ".5"}, Case{9.999, "#.##", "10"},
                                           Case{99.995, "#.##", "100"}, Case{1.10, "#.##", "1.1"}));

INSTANTIATE_TEST_SUITE_P(OneDecimalAlways, FormatNumberTest,
                         ::testing::Values(Case{16.66, "0.0", "16.7"}, Case{0, "0.0", "0.0"},
                                           Case{3, "0.0", "3.0"}, Case{0.04, "0.0", "0.0"},
                                           Case{9.96, "0.0", "10.0"}));

// The double nearest 1.005 lies slightly below it, so rounding the stored binary value would give
// 1. Expecting "1.01" means the rounding works on the decimal digits as written.
INSTANTIATE_TEST_SUITE_P(HalfAwayFromZero, FormatNumberTest,
                         ::testing::Values(Case{2.5, "0", "3"}, Case{-2.5, "0", "-3"},
                                           Case{3.5, "0", "4"}, Case{0.125, "#.##", ".13"},
                                           Case{-0.125, "#.##", "-.13"},
                                           Case{1.005, "#.##", "1.01"}, Case{0.05, "0.0", "0.1"}));

// The sign stays in front of a dropped zero, as in "-.5", but goes when the rounded value has no
// digits left.
INSTANTIATE_TEST_SUITE_P(Negatives, FormatNumberTest,
                         ::testing::Values(Case{-0.5, "#.##", "-.5"}, Case{-12.6, "#", "-13"},
                                           Case{-16.66, "0.0", "-16.7"}, Case{-0.001, "#.##", ""}));

// A pattern outside the supported shapes is ignored and the number is written plainly, with no
// error.
INSTANTIATE_TEST_SUITE_P(OtherPatternsArePlain, FormatNumberTest,
                         ::testing::Values(Case{132.5, "", "132.5"}, Case{0.1, "G", "0.1"},
                                           Case{-3, "x#", "-3"}, Case{1.5, "#.#.#", "1.5"}));

// A float must be rounded from its own short digits. Widened to double first, 1.005f is about
// 1.00499999 and would round down to 1.
TEST(FormatNumber, FloatsRoundAsTheyAreWritten) {
  EXPECT_EQ(FormatNumber(1.005f, "#.##"), "1.01");
  EXPECT_EQ(FormatNumber(16.66f, "0.0"), "16.7");
  EXPECT_EQ(FormatNumber(0.5f, "#.##"), ".5");
}

TEST(FormatNumber, WholeNumberArguments) {
  EXPECT_EQ(FormatNumber(0, "#"), "");
  EXPECT_EQ(FormatNumber(42, "0.0"), "42.0");
  EXPECT_EQ(FormatNumber(-7L, "#"), "-7");
}

// These values have no digits to lay out, so the pattern has no effect on the text.
TEST(FormatNumber, NotANumberAndInfinities) {
  EXPECT_EQ(FormatNumber(std::nan(""), "#.##"), "NaN");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0"), "Infinity");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0"), "-Infinity");
}

// 1e300 is a 1 followed by 300 zeros, hence 301 characters. 5e-324 is the smallest positive double
// and rounds to zero.
TEST(FormatNumber, ExtremeMagnitudesDoNotOverflow) {
  EXPECT_EQ(FormatNumber(1e300, "0").size(), 301u);
  EXPECT_EQ(FormatNumber(5e-324, "0.0"), "0.0");
}

}  // namespace
}  // namespace engine

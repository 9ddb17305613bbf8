/*
 * Compares number formatting and integer parsing with tables of expected texts, with most rows at
 * a rounding tie or at a limit of the type.
 */
#include "platform/core/format.h"

#include "support/runtime_test.h"

namespace spud {
namespace {

TEST(Format, FixedRoundsHalvesAwayFromZero) {
    // As a double, 1.005 is slightly less than its decimal text, and so is 1.15f as a float.
    // Rounding the binary value would give 1.00 and 1.1, so the tie has to be judged on the short
    // decimal form. A result of zero carries no minus sign.
    const std::tuple<double, int, const char*> cases[] = {{0.5, 0, "1"},       {2.5, 0, "3"},
                                                          {-2.5, 0, "-3"},     {-0.2, 0, "0"},
                                                          {1.005, 2, "1.01"},  {1.15f, 1, "1.2"},
                                                          {-0.35f, 1, "-0.4"}, {1.149f, 1, "1.1"},
                                                          {3, 2, "3.00"},      {16777216.0f, 0, "16777216"}};
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FormatFixed(value, decimals), text);
}

TEST(Format, DefaultIsShortestOfSevenDigits) {
    const std::pair<float, const char*> cases[] = {{500, "500"}, {2.5f, "2.5"},           {0.1f, "0.1"},
                                                   {-0.0f, "0"}, {1 / 3.0f, "0.3333333"}, {1234567, "1234567"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumber(value, ""), text);
    EXPECT_EQ(FormatNumber(2, "F1"), "2.0");
}

TEST(Format, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-3"), -3);
    // One sign is allowed, and digits must follow it. The last text is a whole number too large
    // for a 32-bit int.
    for (const char* bad : {"", "+", "+-1", "1.5", "12x", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

}  // namespace
}  // namespace spud

// Reading manifest attribute values; each expectation follows from the
// stated rule for the input.
#include "framework/resources/resource_attributes.h"

#include <gtest/gtest.h>

#include <climits>

#include "framework/graphics/image_animation.h"

namespace Kit {
namespace {

// ParseDecimalAttribute skips leading spaces, takes one optional sign and stops at the first
// non-digit, so "5px" gives 5. Text that starts with no digit gives 0 ("abc", and "0x10" stops at
// the x). Overflow clamps to INT_MAX or INT_MIN.
TEST(ResourceAttributesTest, Decimal) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"12", 12},  {" 7", 7},   {"-3", -3}, {"+4", 4},           {"5px", 5},
               {"", 0},     {"abc", 0},  {"0x10", 0}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(ParseDecimalAttribute(c.text), c.value) << c.text;
}

// ParseRealAttribute accepts a sign and an exponent. Text that begins with no number gives an
// empty optional rather than 0.
TEST(ResourceAttributesTest, RealAndHex) {
  EXPECT_DOUBLE_EQ(*ParseRealAttribute("0.75"), 0.75);
  EXPECT_DOUBLE_EQ(*ParseRealAttribute(" +1e-1"), 0.1);
  EXPECT_DOUBLE_EQ(*ParseRealAttribute("-2"), -2.0);
  EXPECT_FALSE(ParseRealAttribute("loud").has_value());
  EXPECT_FALSE(ParseRealAttribute("").has_value());

  // ParseHexColorAttribute takes hex digits in either case, with an optional "0x" or "#" prefix.
  EXPECT_EQ(*ParseHexColorAttribute("FF8000"), 0xFF8000u);
  EXPECT_EQ(*ParseHexColorAttribute("0x00ff00"), 0x00FF00u);
  EXPECT_EQ(*ParseHexColorAttribute("#0000Ff"), 0x0000FFu);
  EXPECT_EQ(*ParseHexColorAttribute("12345678"), 0x345678u);  // low 24 bits
  EXPECT_EQ(*ParseHexColorAttribute("0"), 0u);
  EXPECT_FALSE(ParseHexColorAttribute("white").has_value());
}

TEST(ResourceAttributesTest, ListsAndTags) {
  EXPECT_EQ(ParseIntListAttribute("1,2, 3"), (std::vector<int>{1, 2, 3}));
  // An empty item between commas counts as 0, so every position is kept; blank text gives no items
  // at all.
  EXPECT_EQ(ParseIntListAttribute("4,,5"), (std::vector<int>{4, 0, 5}));
  EXPECT_TRUE(ParseIntListAttribute(" ").empty());
  // Tags split on commas, spaces, tabs, CR and LF, and empty pieces are dropped.
  EXPECT_EQ(SplitTagsAttribute(" a,b\tc\r\nd  "), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(SplitTagsAttribute(", \t").empty());
}

// Animation names match in any letter case; inner spaces or empty text give no value.
TEST(ResourceAttributesTest, AnimationNames) {
  EXPECT_EQ(ParseAnimType("none"), AnimNone);
  EXPECT_EQ(ParseAnimType("Once"), AnimOnce);
  EXPECT_EQ(ParseAnimType("LOOP"), AnimLoop);
  EXPECT_EQ(ParseAnimType("PingPong"), AnimPingPong);
  EXPECT_FALSE(ParseAnimType("ping pong").has_value());
  EXPECT_FALSE(ParseAnimType("").has_value());
}

TEST(ResourceAttributesTest, FileTitleAndSeparators) {
  EXPECT_EQ(FileTitle("images/title_bg.png"), "title_bg");
  EXPECT_EQ(FileTitle("images\\a.b.jpg"), "a.b");
  EXPECT_EQ(FileTitle("logo"), "logo");
  EXPECT_EQ(FileTitle("dir.v2/logo"), "logo");
  EXPECT_EQ(WithoutTrailingSeparator("images\\"), "images");
  EXPECT_EQ(WithoutTrailingSeparator("images//"), "images/");
  EXPECT_EQ(WithoutTrailingSeparator("images"), "images");
}

}  // namespace
}  // namespace Kit

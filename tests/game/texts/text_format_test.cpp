#include "game/texts/text_format.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

TEST(FormatText, FillsTheKnownConversions) {
  EXPECT_EQ(FormatText("Your Score: %d", {5550}), "Your Score: 5550");
  EXPECT_EQ(FormatText("%i) Score: %i\n\n%s", {1, 9230, "text"}), "1) Score: 9230\n\ntext");
  EXPECT_EQ(FormatText("Volume = %.2f", {0.5}), "Volume = 0.50");
  EXPECT_EQ(FormatText("100%% sure", {}), "100% sure");
}

TEST(FormatText, HostileTextsNeverReadWhatTheyWereNotGiven) {
  struct Case {
    const char* format;
    std::string expected;
  };
  // The game passes one number, 7, in every case.
  const Case cases[] = {
      {"%s", "7"},                                // string conversion, number given
      {"%d and %d and %s", "7 and %d and %s"},    // more conversions than values
      {"%n%p%x%08d%ls%", "%n%p%x%08d%ls%"},       // conversions the game never fills
      {"50% less", "50% less"},                   // a lone percent sign
      {"% o", "% o"},
      {"%.2f", "7.00"},
      {"%", "%"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatText(c.format, {7}), c.expected) << c.format;
  EXPECT_EQ(FormatText("%d dollars", {"a %s text"}), "a %s text dollars");  // not re-expanded
  EXPECT_EQ(FormatText("%d", {}), "%d");
}

}  // namespace
}  // namespace Kit

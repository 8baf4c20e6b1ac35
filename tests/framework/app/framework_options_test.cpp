/*
 * Tests ApplyFrameworkOption, which sets one FrameworkOptions field for each name it knows. For
 * any other name it returns an error text built through a text lookup. Apply applies a single
 * option to fresh options and fails the test if an error comes back.
 */
#include "framework/app/framework_options.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

FrameworkOptions Apply(std::string_view name, std::string_view value) {
  FrameworkOptions options;
  // An empty result means the name was accepted; on failure the name is printed with the error.
  EXPECT_FALSE(ApplyFrameworkOption(name, value, options, FallbackText)) << name;
  return options;
}

TEST(FrameworkOptions, EachKnownOptionSetsItsField) {
  EXPECT_TRUE(Apply("-screensaver", "").screensaverMode);
  EXPECT_EQ(Apply("-changedir", "/srv/game").changeDirectory, "/srv/game");
  EXPECT_TRUE(Apply("-play", "").playDemo);
  EXPECT_TRUE(Apply("-record", "").recordDemo);
  EXPECT_EQ(Apply("-demofile", "run.dmo").demoFile, "run.dmo");
  EXPECT_TRUE(Apply("-crash", "").crashRequested);
}

// Only a leading number is read: "12x" gives 12, while "abc" and "" give nothing. -recnum falls
// back to 5 unless the number is positive. -playnum stores the number minus one, clamped at 0, so
// "3" gives 2 and "0" gives 0.
TEST(FrameworkOptions, NumberedDemoOptionsReadTheirValueLeniently) {
  struct Case {
    const char* value;
    int recordCount;  // files to choose among; 5 unless a positive number
    int playNumber;   // value - 1, not below 0
  };
  for (const Case& c : {Case{"3", 3, 2}, Case{"", 5, 0}, Case{"0", 5, 0}, Case{"-4", 5, 0},
                        Case{"abc", 5, 0}, Case{"12x", 12, 11}, Case{"1", 1, 0}}) {
    const FrameworkOptions recorded = Apply("-recnum", c.value);
    EXPECT_TRUE(recorded.recordDemo);
    EXPECT_EQ(recorded.demoFileCount, c.recordCount) << c.value;
    const FrameworkOptions played = Apply("-playnum", c.value);
    EXPECT_TRUE(played.playDemo);
    EXPECT_EQ(played.playDemoNumber, c.playNumber) << c.value;
  }
}

TEST(FrameworkOptions, AnUnknownNameGivesTheInvalidParameterText) {
  FrameworkOptions options;
  EXPECT_EQ(ApplyFrameworkOption("-bogus", "1", options, FallbackText),
            "Invalid command line parameter: -bogus");
  // Names match case-sensitively, so -Screensaver is rejected.
  EXPECT_EQ(ApplyFrameworkOption("-Screensaver", "", options, FallbackText),
            "Invalid command line parameter: -Screensaver");
  // The prefix comes from the table under INVALID_COMMANDLINE_PARAM, and the name is appended to
  // it.
  const TextLookup table = [](std::string_view id, std::string_view fallback) {
    return id == "INVALID_COMMANDLINE_PARAM" ? std::string("Unknown option: ") : std::string(fallback);
  };
  EXPECT_EQ(ApplyFrameworkOption("-x", "", options, table), "Unknown option: -x");
  // A rejected name leaves every option untouched.
  EXPECT_FALSE(options.screensaverMode);
}

}  // namespace
}  // namespace Kit

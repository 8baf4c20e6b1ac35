/*
 * Tests the name helpers. NormalisePakName turns any file name into a package key, and
 * PakWildcardMatch compares keys with star patterns. PakDiskNameMatch and PakDiskName handle names
 * for disk searches and disk opens.
 */
#include "framework/files/package_name.h"

#include <gtest/gtest.h>

#include "framework/files/scratch_folder.h"

namespace Kit {
namespace {

TEST(PackageName, NormalisesCaseSeparatorsAndDetours) {
  struct Case {
    const char* name;
    const char* key;
  };
  // Keys are upper case with single backslash separators. "." parts vanish, and ".." removes the
  // part before it; a leading ".." stays only when nothing is left to remove. A trailing separator
  // is kept, and ".." inside a longer name is no detour.
  const Case cases[] = {
      {.name = "images/logo.png", .key = "IMAGES\\LOGO.PNG"},
      {.name = "Images\\\\Logo.Png", .key = "IMAGES\\LOGO.PNG"},
      {.name = "images//\\/logo.png", .key = "IMAGES\\LOGO.PNG"},
      {.name = "fonts/../images/logo.png", .key = "IMAGES\\LOGO.PNG"},
      {.name = "FONTS\\..\\Images\\Logo.png", .key = "IMAGES\\LOGO.PNG"},
      {.name = "a/b/../../c", .key = "C"},
      {.name = "./images/./logo.png", .key = "IMAGES\\LOGO.PNG"},
      {.name = "../outside.txt", .key = "..\\OUTSIDE.TXT"},
      {.name = "a/../../up", .key = "..\\UP"},
      {.name = "images/", .key = "IMAGES\\"},
      {.name = "x..y/z", .key = "X..Y\\Z"},
      {.name = "", .key = ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalisePakName(c.name), c.key) << c.name;
}

TEST(PackageName, AbsoluteNameInsideTheCurrentFolderBecomesRelative) {
  testing_support::ScratchFolder folder;
  // folder.path() is the current folder here, so the absolute name inside it loses that prefix.
  const std::string inside = (folder.path() / "Images" / "logo.png").string();
  EXPECT_EQ(NormalisePakName(inside), "IMAGES\\LOGO.PNG");
  // Outside the current folder the name stays absolute.
  EXPECT_EQ(NormalisePakName("/elsewhere/logo.png"), "\\ELSEWHERE\\LOGO.PNG");
}

TEST(PackageName, WildcardRule) {
  struct Case {
    const char* key;
    const char* pattern;
    bool matches;
  };
  // A pattern needs a star. The text before the star must start the key and the text after it must
  // end the key, without overlapping. "AB" is too short for prefix "AB" plus suffix "B", while
  // "ABB" fits.
  const Case cases[] = {
      {.key = "IMAGES\\LOGO.PNG", .pattern = "IMAGES\\*", .matches = true},
      {.key = "IMAGES\\LOGO.PNG", .pattern = "IMAGES\\*.*", .matches = true},
      {.key = "IMAGES\\LOGO.PNG", .pattern = "IMAGES\\*.PNG", .matches = true},
      {.key = "IMAGES\\LOGO.PNG", .pattern = "IMAGES\\*.JPG", .matches = false},
      {.key = "IMAGES\\LOGO.PNG", .pattern = "IMAGES\\L*", .matches = true},
      {.key = "IMAGES\\LOGO.PNG", .pattern = "FONTS\\*", .matches = false},
      {.key = "IMAGES\\LOGO.PNG", .pattern = "IMAGES\\LOGO.PNG", .matches = false},  // no star
      {.key = "AB", .pattern = "AB*B", .matches = false},  // prefix and suffix may not overlap
      {.key = "ABB", .pattern = "AB*B", .matches = true},
  };
  for (const Case& c : cases) EXPECT_EQ(PakWildcardMatch(c.key, c.pattern), c.matches) << c.key << " " << c.pattern;
}

TEST(PackageName, DiskNamesMatchWithoutCaseAndByExactName) {
  // Disk names compare without regard to case, with or without a star. PakDiskName turns
  // backslashes into forward slashes.
  EXPECT_TRUE(PakDiskNameMatch("Logo.png", "*.PNG"));
  EXPECT_TRUE(PakDiskNameMatch("Logo.png", "logo.PNG"));
  EXPECT_FALSE(PakDiskNameMatch("Logo.png", "logo.jpg"));
  EXPECT_EQ(PakDiskName("images\\logo.png"), "images/logo.png");
}

}  // namespace
}  // namespace Kit

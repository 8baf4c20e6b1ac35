/*
 * Tests an in-memory settings file. Names are split into a section and a value name, and typed
 * integer or string values are set, found and erased without regard to case. The file serialises
 * to text: a header comment, the root values, then one bracketed section per subkey. Parsing that
 * text gives back the same serialisation. A parameterised suite feeds damaged texts to Parse and
 * checks that readable entries survive while malformed, oversized or out-of-range ones come back
 * absent. Line and file size limits bound what is accepted.
 */
#include "framework/app/settings_file.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

using namespace std::string_literals;

// Designated initialisers must follow declaration order, so section has to come before value.
SettingName Name(const char* section, const char* value) { return {.section = section, .value = value}; }

TEST(SettingsFile, WritesTheDocumentedTextAndReadsItBack) {
  SettingsFile file;
  // The string holds a quote, a backslash, a newline and byte 0x01, and each of them must come out
  // escaped in the serialised text.
  ASSERT_TRUE(file.Set(Name("Test3D", "RuntimeError"), SettingValue::String("say \"hi\"\\\n\x01")));
  ASSERT_TRUE(file.Set(Name("", "MusicVolume"), SettingValue::Integer(85)));
  ASSERT_TRUE(file.Set(Name("", "PreferredX"), SettingValue::Integer(-1)));
  ASSERT_TRUE(file.Set(Name("A\\B", "Deep"), SettingValue::String("caf\xc3\xa9")));

  // Written out by hand from the format: the key's own values first, strings
  // quoted with escapes, bytes above 127 kept as they are.
  const std::string expected =
      "; Oxtrekka settings: integers as numbers, strings in quotes.\n"
      "MusicVolume=85\n"
      "PreferredX=-1\n"
      "\n[Test3D]\n"
      "RuntimeError=\"say \\\"hi\\\"\\\\\\n\\x01\"\n"
      "\n[A\\B]\n"
      "Deep=\"caf\xc3\xa9\"\n";
  EXPECT_EQ(file.Serialize(), expected);

  // Serialising the parsed text must reproduce it byte for byte.
  const SettingsFile again = SettingsFile::Parse(expected);
  EXPECT_EQ(again.Serialize(), expected);
  ASSERT_NE(again.Find(Name("test3d", "runtimeerror")), nullptr);  // names ignore case
  EXPECT_EQ(*again.Find(Name("Test3D", "RuntimeError")), SettingValue::String("say \"hi\"\\\n\x01"));
  EXPECT_EQ(*again.Find(Name("", "PreferredX")), SettingValue::Integer(-1));
}

TEST(SettingsFile, SplitsNamesAtTheLastBackslashAndRefusesUnstorableOnes) {
  // Splits at the last backslash, so "A\B\C" gives section "A\B" and value "C". A name with no
  // backslash lands in the root section "".
  const auto split = SettingsFile::SplitName("Test3D\\RuntimeError");
  ASSERT_TRUE(split);
  EXPECT_EQ(split->section, "Test3D");
  EXPECT_EQ(split->value, "RuntimeError");
  const auto nested = SettingsFile::SplitName("A\\B\\C");
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->section, "A\\B");
  EXPECT_EQ(nested->value, "C");
  EXPECT_EQ(SettingsFile::SplitName("MusicVolume")->section, "");

  // Rejected names: an empty name, an empty section or empty middle part, an empty value name, and
  // names containing '=', leading or trailing spaces, '[', a quote or a tab.
  for (const char* bad : {"", "\\X", "A\\\\X", "X\\", "X=1", " X", "X ", "[X", "X\"", "Tab\tName"}) {
    EXPECT_FALSE(SettingsFile::SplitName(bad)) << bad;
  }
}

TEST(SettingsFile, SetReplacesIgnoringCaseAndEraseDropsEmptySections) {
  SettingsFile file;
  file.Set(Name("Test3D", "Version"), SettingValue::Integer(1));
  // The same name in different case replaces the earlier entry, and the replacement can change the
  // value's type from integer to string.
  file.Set(Name("TEST3D", "VERSION"), SettingValue::String("two"));
  EXPECT_EQ(*file.Find(Name("Test3D", "Version")), SettingValue::String("two"));
  EXPECT_TRUE(file.Erase(Name("test3d", "version")));
  EXPECT_FALSE(file.Erase(Name("Test3D", "Version")));
  // Erasing the last value in a section also drops that section's header.
  EXPECT_EQ(file.Serialize().find("[Test3D]"), std::string::npos);
}

TEST(SettingsFile, RefusesAValueTooLongToReadBack) {
  SettingsFile file;
  // kMaxLineBytes characters, plus the name, '=' and quotes, would overflow a line that Parse
  // could read back. Set therefore refuses the value and stores nothing.
  EXPECT_FALSE(file.Set(Name("", "Long"), SettingValue::String(std::string(SettingsFile::kMaxLineBytes, 'x'))));
  EXPECT_EQ(file.Find(Name("", "Long")), nullptr);
}

struct DamageCase {
  const char* name;
  std::string text;
  // Each expected name pairs with either the value Parse must yield or nullopt, meaning it must be
  // absent. Names not listed are not checked.
  std::vector<std::pair<SettingName, std::optional<SettingValue>>> expected;  // nullopt: absent
};

// Lets GoogleTest print a case by its name in failure messages.
void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

class SettingsFileDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SettingsFileDamage, SkipsWhatItCannotReadAndKeepsTheRest) {
  const SettingsFile file = SettingsFile::Parse(GetParam().text);
  for (const auto& [name, value] : GetParam().expected) {
    const SettingValue* found = file.Find(name);
    if (!value) {
      EXPECT_EQ(found, nullptr) << name.section << "\\" << name.value;
    } else {
      ASSERT_NE(found, nullptr) << name.section << "\\" << name.value;
      EXPECT_EQ(*found, *value);
    }
  }
}

const SettingName kMusic{.section = "", .value = "MusicVolume"};
const SettingName kSfx{.section = "", .value = "SfxVolume"};
const SettingName kError{.section = "Test3D", .value = "RuntimeError"};

// Texts containing NUL bytes use the s suffix so the std::string keeps them. Other cases: a
// 100,000-digit line is skipped while the next line still loads. A file of kMaxFileBytes newlines
// plus a value exceeds the file limit, so nothing is read. Values under an unreadable header are
// skipped until the next valid header. "[]" returns to the root section, so MusicVolume=7 lands
// there. 4294967295 reads as the same 32 bits, -1, and -2147483648 is accepted, while one step
// past either end is rejected. Lines starting with ';' or '#' are comments, and spaces around
// names and values are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileDamage,
    ::testing::Values(
        DamageCase{"Garbage", "this is not\na settings file\n=\n[\n]\n\"\n", {{kMusic, std::nullopt}}},
        DamageCase{"BinaryBytes",
                   "MusicVolume=85\n\x00\x01\xff\xfe=\x02\nSfx\x00Volume=3\nSfxVolume=40\n"s,
                   {{kMusic, SettingValue::Integer(85)}, {kSfx, SettingValue::Integer(40)}}},
        DamageCase{"WindowsLineEnds", "MusicVolume=85\r\n[Test3D]\r\nRuntimeError=\"x\"\r\n",
                   {{kMusic, SettingValue::Integer(85)}, {kError, SettingValue::String("x")}}},
        DamageCase{"HugeLine", "MusicVolume=" + std::string(100'000, '7') + "\nSfxVolume=40\n",
                   {{kMusic, std::nullopt}, {kSfx, SettingValue::Integer(40)}}},
        DamageCase{"HugeFile", "MusicVolume=85\n" + std::string(SettingsFile::kMaxFileBytes, '\n'),
                   {{kMusic, std::nullopt}}},
        // Values under a header that cannot be read must not land in the key itself.
        DamageCase{"UnclosedSection", "[Test3D\nMusicVolume=5\n[Test3D]\nRuntimeError=\"y\"\n",
                   {{kMusic, std::nullopt}, {kError, SettingValue::String("y")}}},
        DamageCase{"OddSections", "[..\\\\]\nMusicVolume=5\n[ spaced ]\nSfxVolume=6\n[]\nMusicVolume=7\n",
                   {{kMusic, SettingValue::Integer(7)}, {kSfx, std::nullopt}}},
        DamageCase{"BadValues",
                   "MusicVolume=85abc\nSfxVolume=\"open\nA=99999999999\nB=\"bad\\q\"\nC=\nD=\"raw\"quote\"\n",
                   {{kMusic, std::nullopt}, {kSfx, std::nullopt}, {{"", "A"}, std::nullopt},
                    {{"", "B"}, std::nullopt}, {{"", "C"}, std::nullopt}, {{"", "D"}, std::nullopt}}},
        // A double word's full range reads back as the same 32 bits.
        DamageCase{"IntegerRange", "A=4294967295\nB=-2147483648\nC=4294967296\nD=-2147483649\n",
                   {{{"", "A"}, SettingValue::Integer(-1)},
                    {{"", "B"}, SettingValue::Integer(-2147483647 - 1)},
                    {{"", "C"}, std::nullopt},
                    {{"", "D"}, std::nullopt}}},
        DamageCase{"CommentsAndBlanks", "; note\n# note\n   MusicVolume =  85  \n",
                   {{kMusic, SettingValue::Integer(85)}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kit

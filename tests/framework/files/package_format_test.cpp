/*
 * Tests the package byte format against a layout built by hand. EncodePak must produce that layout
 * with every byte XORed with kPakXorKey. ParsePakTable reads the plain layout back into entries
 * holding name, content offset, size and file time. Further cases cover a table with no end
 * marker, damaged input, the name length limit and the conversion between file clock times and
 * package times.
 */
#include "framework/files/package_format.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace Kit {
namespace {

// A package with "a.txt" ("abc", time 0x0102030405060708) and "d\b.bin"
// (bytes 1, 2, time 0), laid out by hand from the format: 8 header bytes,
// entries of 2 + name + 12 bytes, the end marker, then the contents.
// Table: 8 + 19 + 21 + 1 = 49 bytes, so "a.txt" starts at 49 and "d\b.bin" at 52.
std::vector<std::uint8_t> handBuiltPlain() {
  // Each entry opens with a flag byte and a one-byte name length. Multi-byte fields are
  // little-endian: size 3 is stored as 3, 0, 0, 0, and the time's low byte 0x08 comes first.
  return {0xC0, 0x4A, 0xC0, 0xBA, 0, 0, 0, 0,
          0, 5, 'a', '.', 't', 'x', 't', 3, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1,
          0, 7, 'd', '\\', 'b', '.', 'b', 'i', 'n', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          0x80,
          'a', 'b', 'c', 1, 2};
}

std::vector<PakSourceFile> handBuiltSources() {
  return {{.name = "a.txt", .contents = {'a', 'b', 'c'}, .fileTime = 0x0102030405060708},
          {.name = "d\\b.bin", .contents = {1, 2}, .fileTime = 0}};
}

TEST(PackageFormat, EncodesTheHandBuiltLayoutScrambled) {
  std::vector<std::uint8_t> expected = handBuiltPlain();
  // EncodePak's output must equal the hand layout with every byte XORed, the header included.
  for (std::uint8_t& byte : expected) byte ^= kPakXorKey;
  const auto encoded = EncodePak(handBuiltSources());
  ASSERT_TRUE(encoded);
  EXPECT_EQ(*encoded, expected);
}

TEST(PackageFormat, ParsesOffsetsSizesAndTimes) {
  const auto entries = ParsePakTable(handBuiltPlain());
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].name, "a.txt");
  // Offsets count from the start of the file. Contents begin right after the 49-byte table, and
  // each entry follows the previous one's contents: 49 + 3 = 52.
  EXPECT_EQ((*entries)[0].offset, 49u);
  EXPECT_EQ((*entries)[0].size, 3u);
  EXPECT_EQ((*entries)[0].fileTime, 0x0102030405060708u);
  EXPECT_EQ((*entries)[1].name, "d\\b.bin");
  EXPECT_EQ((*entries)[1].offset, 52u);
  EXPECT_EQ((*entries)[1].size, 2u);
}

TEST(PackageFormat, TableMayEndAtTheEndOfTheFile) {
  // One empty entry and no end marker.
  const std::vector<std::uint8_t> plain = {0xC0, 0x4A, 0xC0, 0xBA, 0, 0, 0, 0,
                                           0x7F, 1, 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // 8 header bytes, plus flag, length and 'e', plus 12 bytes of size and time, make 23 bytes. The
  // empty entry's contents therefore start at offset 23, the end of the file.
  const auto entries = ParsePakTable(plain);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 1u);  // flag bits other than bit 7 are ignored
  EXPECT_EQ((*entries)[0].offset, plain.size());
  EXPECT_EQ((*entries)[0].size, 0u);
}

TEST(PackageFormat, RejectsDamagedPackages) {
  const std::vector<std::uint8_t> good = handBuiltPlain();
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // Cut points: 7 bytes is one short of the header. 13 stops inside "a.txt" (name bytes 10 to 14).
  // 22 stops inside its time (bytes 19 to 26). Dropping the last byte loses half of "d\b.bin".
  std::vector<Case> cases = {
      {.what = "shorter than the header", .bytes = {good.begin(), good.begin() + 7}},
      {.what = "name cut off", .bytes = {good.begin(), good.begin() + 13}},
      {.what = "file time cut off", .bytes = {good.begin(), good.begin() + 22}},
      {.what = "contents cut off", .bytes = {good.begin(), good.end() - 1}},
      {.what = "empty", .bytes = {}},
  };
  std::vector<std::uint8_t> wrongMagic = good;
  wrongMagic[0] = 0xC1;
  cases.push_back({.what = "wrong magic", .bytes = wrongMagic});
  std::vector<std::uint8_t> wrongVersion = good;
  wrongVersion[4] = 1;
  cases.push_back({.what = "version 1", .bytes = wrongVersion});
  // Bytes 15 to 18 hold the size of "a.txt", and index 18 is its highest byte.
  std::vector<std::uint8_t> hugeSize = good;
  hugeSize[18] = 0xFF;  // size of "a.txt" becomes 0xFF000003
  cases.push_back({.what = "size beyond the file", .bytes = hugeSize});
  for (const Case& c : cases) EXPECT_FALSE(ParsePakTable(c.bytes)) << c.what;
}

TEST(PackageFormat, RefusesNamesLongerThan255Bytes) {
  // 255 is the largest length the one-byte name field can hold.
  EXPECT_TRUE(EncodePak({{.name = std::string(255, 'n'), .contents = {}, .fileTime = 0}}));
  EXPECT_FALSE(EncodePak({{.name = std::string(256, 'n'), .contents = {}, .fileTime = 0}}));
}

TEST(PackageFormat, FileTimesCountFrom1601) {
  using namespace std::chrono;
  // 369 years, 89 of them leap years: 134774 days * 86400 s * 10^7.
  const auto unixEpoch = file_clock::from_sys(sys_seconds{seconds{0}});  // 1970-01-01
  // Package times count 100-nanosecond ticks, 10^7 per second. 134774 days × 86400 = 11644473600
  // seconds lie between 1601 and the Unix epoch.
  EXPECT_EQ(ToPakFileTime(unixEpoch), 116444736000000000u);
  // Five seconds past the epoch, 50,000,000 ticks, survive the round trip through the file clock
  // unchanged.
  EXPECT_EQ(ToPakFileTime(FromPakFileTime(116444736000000000u + 50'000'000u)), 116444736000000000u + 50'000'000u);
}

}  // namespace
}  // namespace Kit

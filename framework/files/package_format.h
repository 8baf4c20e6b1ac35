// The on-disk layout of package files ("main.pak"): header, file table and the
// one-byte scrambling, shared by the reader, the writer and the package tool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Kit {

// Every byte of a package, header included, is stored XORed with this key.
inline constexpr std::uint8_t kPakXorKey = 0xF7;
inline constexpr std::uint32_t kPakMagic = 0xBAC04AC0;
inline constexpr std::uint32_t kPakVersion = 0;
// A flags byte with this bit set ends the file table.
inline constexpr std::uint8_t kPakEndOfTable = 0x80;
inline constexpr std::size_t kPakMaxNameLength = 255;

// One file-table entry after parsing. `offset` is absolute within the package.
struct PakTableEntry {
  std::string name;  // as stored: backslash-separated, relative to the program folder
  std::uint64_t offset = 0;
  std::uint32_t size = 0;
  std::uint64_t fileTime = 0;  // 100-ns intervals since 1601-01-01
};

// A file to be written into a package.
struct PakSourceFile {
  std::string name;  // stored as given; use backslashes between folders
  std::vector<std::uint8_t> contents;
  std::uint64_t fileTime = 0;
};

// XORs every byte with the key; scrambling and unscrambling are the same step.
void PakScramble(std::span<std::uint8_t> bytes);

// Parses the header and table of an unscrambled package. Returns none for a
// wrong magic or version, an entry cut off by the end of the file, or entries
// whose contents would reach past the end of the file.
std::optional<std::vector<PakTableEntry>> ParsePakTable(std::span<const std::uint8_t> plain);

// Builds the scrambled bytes of a package holding `files` in the given order.
// Returns none when a name is longer than 255 bytes or a file is 4 GiB or more.
std::optional<std::vector<std::uint8_t>> EncodePak(const std::vector<PakSourceFile>& files);

// File times as directory searches report them: 100-ns intervals since
// 1601-01-01 UTC; times before 1601 give 0.
std::uint64_t ToPakFileTime(std::filesystem::file_time_type time);
std::filesystem::file_time_type FromPakFileTime(std::uint64_t fileTime);

}  // namespace Kit

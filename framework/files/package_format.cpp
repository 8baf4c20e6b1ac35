// Parsing and writing the package header and file table.
#include "framework/files/package_format.h"

#include <algorithm>
#include <chrono>

namespace Kit {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
constexpr std::size_t kHeaderSize = 8;
// flags, name length, then after the name: 4 bytes size and 8 bytes time.
constexpr std::size_t kEntryFixedSize = 2 + 4 + 8;

std::uint64_t readLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value |= std::uint64_t{bytes[at + i]} << (8 * i);
  return value;
}

void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

void PakScramble(std::span<std::uint8_t> bytes) {
  for (std::uint8_t& byte : bytes) byte ^= kPakXorKey;
}

std::optional<std::vector<PakTableEntry>> ParsePakTable(std::span<const std::uint8_t> plain) {
  if (plain.size() < kHeaderSize) return std::nullopt;
  if (readLittleEndian(plain, 0, 4) != kPakMagic || readLittleEndian(plain, 4, 4) != kPakVersion) {
    return std::nullopt;
  }
  std::vector<PakTableEntry> entries;
  std::size_t at = kHeaderSize;
  std::uint64_t running = 0;
  // The table ends at a flags byte with bit 7 set, or at the end of the file.
  while (at < plain.size() && (plain[at] & kPakEndOfTable) == 0) {
    if (plain.size() - at < 2) return std::nullopt;
    const std::size_t nameLength = plain[at + 1];
    if (plain.size() - at < kEntryFixedSize + nameLength) return std::nullopt;
    const auto* name = reinterpret_cast<const char*>(plain.data() + at + 2);
    PakTableEntry entry;
    entry.name.assign(name, nameLength);
    entry.offset = running;
    entry.size = static_cast<std::uint32_t>(readLittleEndian(plain, at + 2 + nameLength, 4));
    entry.fileTime = readLittleEndian(plain, at + 6 + nameLength, 8);
    running += entry.size;
    entries.push_back(std::move(entry));
    at += kEntryFixedSize + nameLength;
  }
  if (at < plain.size()) ++at;  // the end marker
  // A table promising more contents than the file holds is damaged; serving
  // it would read past the end of the data.
  if (running > plain.size() - at) return std::nullopt;
  for (PakTableEntry& entry : entries) entry.offset += at;
  return entries;
}

std::optional<std::vector<std::uint8_t>> EncodePak(const std::vector<PakSourceFile>& files) {
  std::vector<std::uint8_t> out;
  appendLittleEndian(out, kPakMagic, 4);
  appendLittleEndian(out, kPakVersion, 4);
  for (const PakSourceFile& file : files) {
    if (file.name.size() > kPakMaxNameLength || file.contents.size() > 0xFFFF'FFFFu) return std::nullopt;
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(file.name.size()));
    out.insert(out.end(), file.name.begin(), file.name.end());
    appendLittleEndian(out, file.contents.size(), 4);
    appendLittleEndian(out, file.fileTime, 8);
  }
  out.push_back(kPakEndOfTable);
  for (const PakSourceFile& file : files) out.insert(out.end(), file.contents.begin(), file.contents.end());
  PakScramble(out);
  return out;
}

std::uint64_t ToPakFileTime(std::filesystem::file_time_type time) {
  const auto system = std::chrono::file_clock::to_sys(time);
  const std::int64_t ticks = std::chrono::floor<Ticks>(system.time_since_epoch()).count();
  const std::int64_t offset = kSecondsFrom1601To1970 * 10'000'000;
  if (ticks < -offset) return 0;
  return static_cast<std::uint64_t>(ticks + offset);
}

std::filesystem::file_time_type FromPakFileTime(std::uint64_t fileTime) {
  // The file clock only spans a few centuries; keep damaged times inside
  // 1900..2400 rather than overflowing it.
  constexpr std::int64_t kEarliest = -2'208'988'800;  // 1900-01-01, seconds from 1970
  constexpr std::int64_t kLatest = 13'569'465'600;    // 2400-01-01
  const auto seconds = static_cast<std::int64_t>(fileTime / 10'000'000) - kSecondsFrom1601To1970;
  const std::int64_t clamped = std::clamp(seconds, kEarliest, kLatest);
  const std::chrono::sys_seconds system{std::chrono::seconds{clamped}};
  return std::chrono::file_clock::from_sys(system);
}

}  // namespace Kit

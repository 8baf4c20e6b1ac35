// The player file topten.who: everything that outlives a journey.
//
// Layout (integers little-endian, signed 32-bit): L = 568 at offset 0, the
// 568-byte block, then one check byte over the block. Block: +0 currentSlot,
// +4 four option bytes (reserved, optFullScreen, optSound, optTips), +8 three
// 80-byte save slots, +248 ten 32-byte best scores.
//
// The file is outside input: a block whose check byte matches but which
// holds a value the game would index with (a slot number, a phrase number, an
// unterminated slot name, a negative length) or could never have written (a
// slot total below 0) is rejected like a damaged one.
// Saving writes a temporary file beside the old one, flushes it to the disk
// and renames it into place, so a failed save leaves the previous file as it
// was. No save destroys a file it could not read: a damaged one (or one the
// run could not use at start) is first kept aside as topten.who.damaged
// (.damaged.1, .damaged.2, ... when taken), and one that exists but cannot be
// read (no permission, a FIFO, a folder) is never replaced.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/player_progress.h"

namespace Kit {

inline constexpr std::string_view kPlayerFileName = "topten.who";
// Where an unusable player file is kept: this name, then ".1", ".2", ...
inline constexpr std::string_view kDamagedPlayerFileName = "topten.who.damaged";
inline constexpr int kMostDamagedCopies = 1000;
inline constexpr std::int32_t kPlayerBlockSize = 568;
inline constexpr std::size_t kPlayerFileSize = 4 + kPlayerBlockSize + 1;
// The fixed constant of the check byte; changing it invalidates every file.
inline constexpr std::uint8_t kPlayerCheckKey = 0x5A;

// Block offsets.
inline constexpr std::size_t kBlockCurrentSlot = 0;
inline constexpr std::size_t kBlockOptions = 4;
inline constexpr std::size_t kBlockSlots = 8;
inline constexpr std::size_t kSlotRecordSize = 80;
inline constexpr std::size_t kBlockBestScores = 248;
inline constexpr std::size_t kBestScoreRecordSize = 32;

// Results of loading and saving.
inline constexpr int kPlayerFileOk = 0;
inline constexpr int kPlayerFileCannotOpen = 1;  // cannot be opened (read) or created (write)
inline constexpr int kPlayerFileDamaged = 2;     // read: short, check mismatch or bad values
inline constexpr int kPlayerFileWriteFailed = 2;  // write: a write or the final rename failed

struct PlayerProgress {
  std::int32_t currentSlot = 0;
  OptionBytes options{};
  std::array<SaveSlot, kSaveSlotCount> slots{};
  std::array<BestScore, kBestScoreCount> bestScores{};
};

using PlayerBlock = std::array<std::uint8_t, kPlayerBlockSize>;

// ((x & 15) << 4 XOR kPlayerCheckKey) OR (x >> 4), x the XOR of all bytes.
std::uint8_t playerCheckByte(std::span<const std::uint8_t> block);

PlayerBlock encodePlayerBlock(const PlayerProgress& progress);
PlayerProgress decodePlayerBlock(const PlayerBlock& block);
// The whole file: length, block, check byte.
std::vector<std::uint8_t> encodePlayerFile(const PlayerProgress& progress);

// True when every value the game indexes with lies in its range and no slot
// total is below 0.
bool playerProgressIsSound(const PlayerProgress& progress);

// Reads a file image over progress: L, then min(L, 568) bytes over the start
// of the block progress encodes to, then the check byte. Returns 0 and
// replaces progress, or 2 (short, negative L, check mismatch, bad values)
// and leaves progress untouched.
int decodePlayerFile(std::span<const std::uint8_t> file, PlayerProgress& progress);

// What a load found on disk.
enum class PlayerFileFound {
  Missing,     // no file: nothing to lose
  Read,        // read and taken
  Unreadable,  // exists but cannot be opened, or is not a regular file
  Damaged,     // short, check mismatch or bad values
};

// The load result of what was found: 0 read, 1 cannot be opened (missing or
// unreadable), 2 damaged.
int playerFileLoadResult(PlayerFileFound found);

// <folder>/topten.who read over progress, without ever blocking (a FIFO
// counts as unreadable). progress changes only when the file is Read.
PlayerFileFound readPlayerFileFrom(const std::filesystem::path& folder, PlayerProgress& progress);

// The first free name in folder of topten.who.damaged, topten.who.damaged.1,
// ...; nullopt when the folder holds them all.
std::optional<std::filesystem::path> freeDamagedName(const std::filesystem::path& folder);

struct PlayerFileSave {
  int result = kPlayerFileOk;  // 0 written, 1 refused or cannot create, 2 a write or the rename failed
  std::string logLine;         // what the log should say; empty when nothing unusual happened
};

// Writes <folder>/topten.who from progress, creating the folder levels.
// fileIsOurs: the file on disk, if any, is one this run read or wrote; when
// false, or when the file is damaged now, it is kept aside before the write.
// A file that cannot be read is never replaced (result 1). Stale temporary
// files of earlier saves are removed.
PlayerFileSave savePlayerFileTo(const std::filesystem::path& folder, const PlayerProgress& progress,
                                bool fileIsOurs = true);

}  // namespace Kit

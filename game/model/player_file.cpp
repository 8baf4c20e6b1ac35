// The player file topten.who: byte layout, soundness checks, safe replacement
// on disk and the GameModel's load and save.
#include "game/model/player_file.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "framework/platform/atomic_file_write.h"
#include "framework/platform/user_file_read.h"
#include "game/model/game_model.h"
#include "game/model/score_tables.h"

namespace Kit {
namespace {

// Offsets within one 80-byte save-slot record. The nine totals start at 44 and take 36 bytes,
// ending at 80.
constexpr std::size_t kSlotName = 0;
constexpr std::size_t kSlotTerritories = 32;
constexpr std::size_t kSlotTotals = 44;  // nine int32: easy, medium, hard x settlers, food, money
// Best-score slot numbers from -1 up to kSaveSlotCount - 1 pass scoreIsSound.
constexpr std::int32_t kLowestSlot = -1;  // an empty best-score entry

// Little-endian, low byte first: 568 is written as 38 02 00 00. A negative value goes out as its
// two's-complement bits.
void putInt32(std::span<std::uint8_t> out, std::size_t at, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// Reverses putInt32. Converting the bits back to int32 restores negative values, so a stored -1
// reads as -1.
std::int32_t getInt32(std::span<const std::uint8_t> in, std::size_t at) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) bits |= std::uint32_t{in[at + i]} << (8 * i);
  return static_cast<std::int32_t>(bits);
}

// The nine totals in file order; const or not, as the slot is.
template <typename Slot>
auto slotTotals(Slot& slot) {
  // Returns pointers so that encoding, decoding and the soundness check all share one field order.
  // For a const slot, the pointers are to const.
  return std::array{&slot.easySettlers,   &slot.easyFood,   &slot.easyMoney,   &slot.mediumSettlers, &slot.mediumFood,
                    &slot.mediumMoney,    &slot.hardSettlers, &slot.hardFood, &slot.hardMoney};
}

// Eight int32 fields of 4 bytes each fill the 32-byte best-score record.
std::array<std::int32_t*, 8> scoreFields(BestScore& score) {
  return {&score.slot,        &score.score,          &score.money,      &score.settlers,
          &score.moneyPhrase, &score.settlersPhrase, &score.landPhrase, &score.ranchPhrase};
}

// The name is copied raw for kSlotNameSize bytes, including any bytes after its terminator.
void encodeSlot(std::span<std::uint8_t> out, SaveSlot slot) {
  std::memcpy(out.data() + kSlotName, slot.name.data(), kSlotNameSize);
  std::copy(slot.territories.begin(), slot.territories.end(), out.begin() + kSlotTerritories);
  const auto totals = slotTotals(slot);
  for (std::size_t i = 0; i < totals.size(); ++i) putInt32(out, kSlotTotals + 4 * i, *totals[i]);
}

SaveSlot decodeSlot(std::span<const std::uint8_t> in) {
  SaveSlot slot;
  std::memcpy(slot.name.data(), in.data() + kSlotName, kSlotNameSize);
  std::copy_n(in.begin() + kSlotTerritories, kTerritoryCount, slot.territories.begin());
  const auto totals = slotTotals(slot);
  for (std::size_t i = 0; i < totals.size(); ++i) *totals[i] = getInt32(in, kSlotTotals + 4 * i);
  return slot;
}

void encodeScore(std::span<std::uint8_t> out, BestScore score) {
  const auto fields = scoreFields(score);
  for (std::size_t i = 0; i < fields.size(); ++i) putInt32(out, 4 * i, *fields[i]);
}

BestScore decodeScore(std::span<const std::uint8_t> in) {
  BestScore score;
  const auto fields = scoreFields(score);
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = getInt32(in, 4 * i);
  return score;
}

// The name needs a zero byte within its array, so reading it as a C string stops inside the
// record.
bool nameIsTerminated(const SaveSlot& slot) {
  return std::find(slot.name.begin(), slot.name.end(), '\0') != slot.name.end();
}

// Totals only ever grow from 0 (and stop at the largest value), so one below
// 0 was never written by the game.
bool totalsAreSound(const SaveSlot& slot) {
  const auto totals = slotTotals(slot);
  return std::all_of(totals.begin(), totals.end(), [](const std::int32_t* total) { return *total >= 0; });
}

bool slotIsSound(const SaveSlot& slot) { return nameIsTerminated(slot) && totalsAreSound(slot); }

// All four phrases at 0 marks an entry with no phrases. Otherwise each phrase must lie in its own
// range, so a mix of zero and non-zero passes only where that range holds 0.
bool phrasesAreSound(const BestScore& score) {
  const bool none = score.moneyPhrase == 0 && score.settlersPhrase == 0 && score.landPhrase == 0 && score.ranchPhrase == 0;
  return none || (kMoneyPhraseRange.contains(score.moneyPhrase) && kSettlersPhraseRange.contains(score.settlersPhrase) &&
                  kLandPhraseRange.contains(score.landPhrase) && kRanchPhraseRange.contains(score.ranchPhrase));
}

bool scoreIsSound(const BestScore& score) {
  return score.slot >= kLowestSlot && score.slot < kSaveSlotCount && phrasesAreSound(score);
}

// Earlier versions saved through this one fixed temporary name.
constexpr std::string_view kOldTemporaryName = "topten.who.tmp";

PlayerProgress progressOf(const GameModel& model) {
  return {.currentSlot = model.currentSlot, .options = model.options, .slots = model.slots,
          .bestScores = model.bestScores};
}

// A temporary file a killed save left behind; never a folder or link of that name.
void removeOldTemporary(const std::filesystem::path& folder) {
  // symlink_status does not follow links, so only a regular file of that name is removed. Errors
  // are swallowed through the error_code.
  const std::filesystem::path old = folder / kOldTemporaryName;
  std::error_code error;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(old, error))) {
    std::filesystem::remove(old, error);
  }
}

// Decodes into a copy, so the caller's progress is left alone. progress also supplies the tail a
// shorter block does not cover.
bool isDamaged(std::span<const std::uint8_t> bytes, const PlayerProgress& progress) {
  PlayerProgress scratch = progress;
  return decodePlayerFile(bytes, scratch) != kPlayerFileOk;
}

// Renames the file to the first free damaged name; the log line, or nullopt
// when it could not be moved.
std::optional<std::string> keepAside(const std::filesystem::path& folder, std::string_view why) {
  const std::optional<std::filesystem::path> aside = freeDamagedName(folder);
  std::error_code error;
  // Nothing is renamed when all damaged names are taken; either failure leaves topten.who in
  // place, and the caller then refuses to save.
  if (aside) std::filesystem::rename(folder / kPlayerFileName, *aside, error);
  if (!aside || error) return std::nullopt;
  return std::string(kPlayerFileName) + " " + std::string(why) + ": kept as " + aside->filename().string() +
         "; a new one is written";
}

// The return after the switch covers values outside the enum.
int replaceResult(FileReplaceResult result) {
  switch (result) {
    case FileReplaceResult::Replaced: return kPlayerFileOk;
    case FileReplaceResult::CannotCreate: return kPlayerFileCannotOpen;
    case FileReplaceResult::WriteFailed: return kPlayerFileWriteFailed;
  }
  return kPlayerFileWriteFailed;
}

}  // namespace

// XOR-folds the block into x, then mixes its nibbles with the key. For bytes 0x12 and 0x34, x is
// 0x26; (0x6 << 4) ^ 0x5A gives 0x3A, and 0x3A | 0x2 stays 0x3A.
std::uint8_t playerCheckByte(std::span<const std::uint8_t> block) {
  std::uint8_t x = 0;
  for (const std::uint8_t byte : block) x ^= byte;
  return static_cast<std::uint8_t>((((x & 15u) << 4) ^ kPlayerCheckKey) | (x >> 4));
}

// The parts fill the block exactly: 8 + 3 x 80 = 248, and 248 + 10 x 32 = 568.
PlayerBlock encodePlayerBlock(const PlayerProgress& progress) {
  PlayerBlock block{};
  putInt32(block, kBlockCurrentSlot, progress.currentSlot);
  block[kBlockOptions + 0] = progress.options.reserved;
  block[kBlockOptions + 1] = progress.options.optFullScreen;
  block[kBlockOptions + 2] = progress.options.optSound;
  block[kBlockOptions + 3] = progress.options.optTips;
  for (std::size_t i = 0; i < progress.slots.size(); ++i) {
    encodeSlot(std::span(block).subspan(kBlockSlots + i * kSlotRecordSize, kSlotRecordSize), progress.slots[i]);
  }
  for (std::size_t i = 0; i < progress.bestScores.size(); ++i) {
    encodeScore(std::span(block).subspan(kBlockBestScores + i * kBestScoreRecordSize, kBestScoreRecordSize),
                progress.bestScores[i]);
  }
  return block;
}

PlayerProgress decodePlayerBlock(const PlayerBlock& block) {
  PlayerProgress progress;
  const std::span<const std::uint8_t> bytes(block);
  progress.currentSlot = getInt32(bytes, kBlockCurrentSlot);
  progress.options = {.reserved = block[kBlockOptions + 0],
                      .optFullScreen = block[kBlockOptions + 1],
                      .optSound = block[kBlockOptions + 2],
                      .optTips = block[kBlockOptions + 3]};
  for (std::size_t i = 0; i < progress.slots.size(); ++i) {
    progress.slots[i] = decodeSlot(bytes.subspan(kBlockSlots + i * kSlotRecordSize, kSlotRecordSize));
  }
  for (std::size_t i = 0; i < progress.bestScores.size(); ++i) {
    progress.bestScores[i] = decodeScore(bytes.subspan(kBlockBestScores + i * kBestScoreRecordSize, kBestScoreRecordSize));
  }
  return progress;
}

// 573 bytes in all: L at 0, the block at 4 to 571 and the check byte at 572.
std::vector<std::uint8_t> encodePlayerFile(const PlayerProgress& progress) {
  const PlayerBlock block = encodePlayerBlock(progress);
  std::vector<std::uint8_t> file(kPlayerFileSize);
  putInt32(file, 0, kPlayerBlockSize);
  std::copy(block.begin(), block.end(), file.begin() + 4);
  file.back() = playerCheckByte(block);
  return file;
}

// currentSlot is used as an index into slots, so it must lie in 0 to kSaveSlotCount - 1; unlike a
// best score's slot, it cannot be -1.
bool playerProgressIsSound(const PlayerProgress& progress) {
  return progress.currentSlot >= 0 && progress.currentSlot < kSaveSlotCount &&
         std::all_of(progress.slots.begin(), progress.slots.end(), slotIsSound) &&
         std::all_of(progress.bestScores.begin(), progress.bestScores.end(), scoreIsSound);
}

int decodePlayerFile(std::span<const std::uint8_t> file, PlayerProgress& progress) {
  if (file.size() < 4) return kPlayerFileDamaged;
  const std::int32_t length = getInt32(file, 0);
  if (length < 0) return kPlayerFileDamaged;
  // L is clamped to the block size. With L = 1000, 568 bytes are read and the check byte sits at
  // 572. With L = 100, 100 bytes are read, the check byte sits at 104 and anything after it is
  // ignored.
  const auto blockBytes = static_cast<std::size_t>(std::min(length, kPlayerBlockSize));
  if (file.size() < 4 + blockBytes + 1) return kPlayerFileDamaged;

  const std::span<const std::uint8_t> read = file.subspan(4, blockBytes);
  if (playerCheckByte(read) != file[4 + blockBytes]) return kPlayerFileDamaged;

  // A shorter block only replaces the start of what the game holds.
  PlayerBlock block = encodePlayerBlock(progress);
  std::copy(read.begin(), read.end(), block.begin());
  const PlayerProgress decoded = decodePlayerBlock(block);
  // The check runs on the merged block, so a tail taken from progress is checked along with the
  // bytes read.
  if (!playerProgressIsSound(decoded)) return kPlayerFileDamaged;
  progress = decoded;
  return kPlayerFileOk;
}

int playerFileLoadResult(PlayerFileFound found) {
  switch (found) {
    case PlayerFileFound::Read: return kPlayerFileOk;
    case PlayerFileFound::Missing:
    case PlayerFileFound::Unreadable: return kPlayerFileCannotOpen;
    case PlayerFileFound::Damaged: return kPlayerFileDamaged;
  }
  return kPlayerFileDamaged;
}

// The file's bytes are decoded only when it was read. A decode failure reports Damaged and leaves
// progress as it was.
PlayerFileFound readPlayerFileFrom(const std::filesystem::path& folder, PlayerProgress& progress) {
  const UserFileContents file = ReadUserFile(folder / kPlayerFileName, kPlayerFileSize);
  switch (file.status) {
    case UserFileStatus::Missing: return PlayerFileFound::Missing;
    case UserFileStatus::Unreadable: return PlayerFileFound::Unreadable;
    case UserFileStatus::Read: break;
  }
  return decodePlayerFile(file.bytes, progress) == kPlayerFileOk ? PlayerFileFound::Read : PlayerFileFound::Damaged;
}

// Tries the plain name first, then .1 up to .999. symlink_status counts a dangling link as taken,
// and only a status of not_found counts as free.
std::optional<std::filesystem::path> freeDamagedName(const std::filesystem::path& folder) {
  for (int copy = 0; copy < kMostDamagedCopies; ++copy) {
    std::string name(kDamagedPlayerFileName);
    if (copy > 0) name += "." + std::to_string(copy);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(folder / name, error);
    if (status.type() == std::filesystem::file_type::not_found) return folder / name;
  }
  return std::nullopt;
}

// The order matters: create the folder, refuse a file that exists but cannot be read, keep aside a
// foreign or damaged one, clear the old temporary file, then replace. Each refusal returns before
// anything on disk is overwritten.
PlayerFileSave savePlayerFileTo(const std::filesystem::path& folder, const PlayerProgress& progress,
                                bool fileIsOurs) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return {.result = kPlayerFileCannotOpen, .logLine = {}};
  const std::filesystem::path file = folder / kPlayerFileName;
  std::string logLine;
  const UserFileContents old = ReadUserFile(file, kPlayerFileSize);
  if (old.status == UserFileStatus::Unreadable) {
    return {.result = kPlayerFileCannotOpen,
            .logLine = std::string(kPlayerFileName) + " cannot be read: it is kept, and progress is not saved"};
  }
  // A missing file goes straight to the write, because there is nothing to keep.
  if (old.status == UserFileStatus::Read && (!fileIsOurs || isDamaged(old.bytes, progress))) {
    const std::optional<std::string> kept = keepAside(folder, fileIsOurs ? "is damaged" : "could not be used at start");
    if (!kept) {
      return {.result = kPlayerFileCannotOpen,
              .logLine = std::string(kPlayerFileName) + " cannot be kept aside: it is kept, and progress is not saved"};
    }
    logLine = *kept;
  }
  removeOldTemporary(folder);
  const std::vector<std::uint8_t> bytes = encodePlayerFile(progress);
  const int result = replaceResult(
      ReplaceFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
  return {.result = result, .logLine = std::move(logLine)};
}

// playerFileIsOurs stays true only for a missing or readable file. After Unreadable or Damaged it
// is false, so the next save keeps the old file aside, or refuses when it cannot be read.
int GameModel::loadPlayerFile() {
  playerFileIsOurs = true;
  if (playerFolder.empty()) {
    // No documents folder: nothing to read, but the options still start on.
    options = {.reserved = 1, .optFullScreen = 1, .optSound = 1, .optTips = 1};
    return kPlayerFileOk;
  }
  // The model's current state is the background a shorter block is laid over.
  PlayerProgress progress = progressOf(*this);
  const PlayerFileFound found = readPlayerFileFrom(playerFolder, progress);
  if (found != PlayerFileFound::Read) {
    // What could not be read stays on disk until a save keeps it aside.
    playerFileIsOurs = found == PlayerFileFound::Missing;
    options = {.reserved = 1, .optFullScreen = 1, .optSound = 1, .optTips = 1};
    resetProgress();
    return playerFileLoadResult(found);
  }
  currentSlot = progress.currentSlot;
  options = progress.options;
  slots = progress.slots;
  bestScores = progress.bestScores;
  selectSlot(currentSlot);
  return kPlayerFileOk;
}

int GameModel::savePlayerFile() {
  if (playerFolder.empty()) return kPlayerFileOk;
  const PlayerFileSave save = savePlayerFileTo(playerFolder, progressOf(*this), playerFileIsOurs);
  if (!save.logLine.empty()) writeLogLine(save.logLine);
  // Once a write succeeds, the file on disk is this run's own, so later saves do not keep it aside
  // again.
  if (save.result == kPlayerFileOk) playerFileIsOurs = true;
  return save.result;
}

}  // namespace Kit

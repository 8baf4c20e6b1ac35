// The player file topten.who: byte layout, soundness checks, safe replacement
// on disk and the GameModel's load and save.
#include "game/model/player_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "game/model/game_model.h"
#include "game/model/score_tables.h"

namespace Kit {
namespace {

constexpr std::size_t kSlotName = 0;
constexpr std::size_t kSlotTerritories = 32;
constexpr std::size_t kSlotTotals = 44;  // nine int32: easy, medium, hard x settlers, food, money
constexpr std::int32_t kLowestSlot = -1;  // an empty best-score entry

void putInt32(std::span<std::uint8_t> out, std::size_t at, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t getInt32(std::span<const std::uint8_t> in, std::size_t at) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) bits |= std::uint32_t{in[at + i]} << (8 * i);
  return static_cast<std::int32_t>(bits);
}

// The nine totals in file order; const or not, as the slot is.
template <typename Slot>
auto slotTotals(Slot& slot) {
  return std::array{&slot.easySettlers,   &slot.easyFood,   &slot.easyMoney,   &slot.mediumSettlers, &slot.mediumFood,
                    &slot.mediumMoney,    &slot.hardSettlers, &slot.hardFood, &slot.hardMoney};
}

std::array<std::int32_t*, 8> scoreFields(BestScore& score) {
  return {&score.slot,        &score.score,          &score.money,      &score.settlers,
          &score.moneyPhrase, &score.settlersPhrase, &score.landPhrase, &score.ranchPhrase};
}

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

bool phrasesAreSound(const BestScore& score) {
  const bool none = score.moneyPhrase == 0 && score.settlersPhrase == 0 && score.landPhrase == 0 && score.ranchPhrase == 0;
  return none || (kMoneyPhraseRange.contains(score.moneyPhrase) && kSettlersPhraseRange.contains(score.settlersPhrase) &&
                  kLandPhraseRange.contains(score.landPhrase) && kRanchPhraseRange.contains(score.ranchPhrase));
}

bool scoreIsSound(const BestScore& score) {
  return score.slot >= kLowestSlot && score.slot < kSaveSlotCount && phrasesAreSound(score);
}

std::filesystem::path temporaryBeside(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  return temporary;
}

}  // namespace

std::uint8_t playerCheckByte(std::span<const std::uint8_t> block) {
  std::uint8_t x = 0;
  for (const std::uint8_t byte : block) x ^= byte;
  return static_cast<std::uint8_t>((((x & 15u) << 4) ^ kPlayerCheckKey) | (x >> 4));
}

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

std::vector<std::uint8_t> encodePlayerFile(const PlayerProgress& progress) {
  const PlayerBlock block = encodePlayerBlock(progress);
  std::vector<std::uint8_t> file(kPlayerFileSize);
  putInt32(file, 0, kPlayerBlockSize);
  std::copy(block.begin(), block.end(), file.begin() + 4);
  file.back() = playerCheckByte(block);
  return file;
}

bool playerProgressIsSound(const PlayerProgress& progress) {
  return progress.currentSlot >= 0 && progress.currentSlot < kSaveSlotCount &&
         std::all_of(progress.slots.begin(), progress.slots.end(), slotIsSound) &&
         std::all_of(progress.bestScores.begin(), progress.bestScores.end(), scoreIsSound);
}

int decodePlayerFile(std::span<const std::uint8_t> file, PlayerProgress& progress) {
  if (file.size() < 4) return kPlayerFileDamaged;
  const std::int32_t length = getInt32(file, 0);
  if (length < 0) return kPlayerFileDamaged;
  const auto blockBytes = static_cast<std::size_t>(std::min(length, kPlayerBlockSize));
  if (file.size() < 4 + blockBytes + 1) return kPlayerFileDamaged;

  const std::span<const std::uint8_t> read = file.subspan(4, blockBytes);
  if (playerCheckByte(read) != file[4 + blockBytes]) return kPlayerFileDamaged;

  // A shorter block only replaces the start of what the game holds.
  PlayerBlock block = encodePlayerBlock(progress);
  std::copy(read.begin(), read.end(), block.begin());
  const PlayerProgress decoded = decodePlayerBlock(block);
  if (!playerProgressIsSound(decoded)) return kPlayerFileDamaged;
  progress = decoded;
  return kPlayerFileOk;
}

std::optional<std::vector<std::uint8_t>> readFileStart(const std::filesystem::path& file, std::size_t limit) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(limit);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

int replaceFileContents(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::error_code error;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return kPlayerFileCannotOpen;
  }
  const std::filesystem::path temporary = temporaryBeside(file);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return kPlayerFileCannotOpen;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    out.close();
    if (out.fail()) {
      std::filesystem::remove(temporary, error);
      return kPlayerFileWriteFailed;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return kPlayerFileWriteFailed;
  }
  return kPlayerFileOk;
}

int loadPlayerFileFrom(const std::filesystem::path& folder, PlayerProgress& progress) {
  const auto bytes = readFileStart(folder / kPlayerFileName, kPlayerFileSize);
  if (!bytes) return kPlayerFileCannotOpen;
  return decodePlayerFile(*bytes, progress);
}

int savePlayerFileTo(const std::filesystem::path& folder, const PlayerProgress& progress) {
  return replaceFileContents(folder / kPlayerFileName, encodePlayerFile(progress));
}

int GameModel::loadPlayerFile() {
  if (playerFolder.empty()) {
    // No documents folder: nothing to read, but the options still start on.
    options = {.reserved = 1, .optFullScreen = 1, .optSound = 1, .optTips = 1};
    return kPlayerFileOk;
  }
  PlayerProgress progress{.currentSlot = currentSlot, .options = options, .slots = slots, .bestScores = bestScores};
  const int result = loadPlayerFileFrom(playerFolder, progress);
  if (result != kPlayerFileOk) {
    options = {.reserved = 1, .optFullScreen = 1, .optSound = 1, .optTips = 1};
    resetProgress();
    return result;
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
  const PlayerProgress progress{.currentSlot = currentSlot, .options = options, .slots = slots, .bestScores = bestScores};
  return savePlayerFileTo(playerFolder, progress);
}

}  // namespace Kit

#include "game/model/player_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "tests/game/model/progress_test_support.h"
#include "tests/support/finishes_within.h"

namespace Kit {
namespace {

using testing_support::FinishesWithin;
using testing_support::kHangDeadline;
using testing_support::ProgressTest;
using testing_support::readAll;
using testing_support::ScratchFolder;
using testing_support::writeAll;
using Bytes = std::vector<std::uint8_t>;

std::int32_t int32At(const Bytes& bytes, std::size_t at) {
  return static_cast<std::int32_t>(std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
                                   std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24);
}

void setName(SaveSlot& slot, const char* name) {
  slot.name.fill(0);
  std::memcpy(slot.name.data(), name, std::strlen(name));
}

// A progress with a distinct value in every place the layout test looks at.
PlayerProgress sampleProgress() {
  PlayerProgress progress;
  progress.currentSlot = 2;
  progress.options = {.reserved = 1, .optFullScreen = 0, .optSound = 1, .optTips = 0};
  setName(progress.slots[0], "Washington");
  setName(progress.slots[1], "Oregon");
  setName(progress.slots[2], "California");
  progress.slots[0].territories[3] = 1;
  progress.slots[0].easySettlers = 0x01020304;
  progress.slots[0].hardMoney = 0x7FFFFFFB;
  progress.slots[2].hardMoney = 9999;
  progress.bestScores[0] = {.slot = 1, .score = 0x00ABCDEF, .money = 150, .settlers = 20,
                            .moneyPhrase = 299, .settlersPhrase = 302, .landPhrase = 311, .ranchPhrase = 330};
  progress.bestScores[9] = {.slot = 2, .score = 5, .money = 1, .settlers = 1,
                            .moneyPhrase = 301, .settlersPhrase = 310, .landPhrase = 319, .ranchPhrase = 344};
  return progress;
}

TEST(PlayerFileLayout, CheckByteByHand) {
  // x = XOR of the bytes; check = ((x & 15) << 4 ^ 0x5A) | x >> 4
  EXPECT_EQ(playerCheckByte({}), 0x5A);
  const std::uint8_t ab[] = {0xAB};  // 0xB0 ^ 0x5A = 0xEA, | 0x0A = 0xEA
  EXPECT_EQ(playerCheckByte(ab), 0xEA);
  const std::uint8_t pair[] = {0x12, 0x34};  // x = 0x26: 0x60 ^ 0x5A = 0x3A, | 0x02 = 0x3A
  EXPECT_EQ(playerCheckByte(pair), 0x3A);
  const std::uint8_t high[] = {0xF0};  // 0x00 ^ 0x5A = 0x5A, | 0x0F = 0x5F
  EXPECT_EQ(playerCheckByte(high), 0x5F);
}

TEST(PlayerFileLayout, ExactBytes) {
  const Bytes file = encodePlayerFile(sampleProgress());
  ASSERT_EQ(file.size(), 573u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{0x38, 0x02, 0x00, 0x00}));  // 568
  EXPECT_EQ(int32At(file, 4), 2);                                                    // currentSlot
  EXPECT_EQ(Bytes(file.begin() + 8, file.begin() + 12), (Bytes{1, 0, 1, 0}));        // option bytes
  // Slot 0 at 12: name, territories at +32, easySettlers at +44, hardMoney at +76.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[12]), 10), "Washington");
  EXPECT_EQ(file[22], 0);
  EXPECT_EQ(Bytes(file.begin() + 44, file.begin() + 56), (Bytes{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(file.begin() + 56, file.begin() + 60), (Bytes{0x04, 0x03, 0x02, 0x01}));
  EXPECT_EQ(Bytes(file.begin() + 88, file.begin() + 92), (Bytes{0xFB, 0xFF, 0xFF, 0x7F}));
  EXPECT_EQ(file[92], 'O');   // slot 1
  EXPECT_EQ(file[172], 'C');  // slot 2
  EXPECT_EQ(Bytes(file.begin() + 248, file.begin() + 252), (Bytes{0x0F, 0x27, 0x00, 0x00}));  // slot 2 hardMoney
  // Best score 0 at 252.
  EXPECT_EQ(int32At(file, 252), 1);
  EXPECT_EQ(Bytes(file.begin() + 256, file.begin() + 260), (Bytes{0xEF, 0xCD, 0xAB, 0x00}));
  EXPECT_EQ(int32At(file, 260), 150);
  EXPECT_EQ(int32At(file, 264), 20);
  EXPECT_EQ(Bytes(file.begin() + 268, file.begin() + 284),
            (Bytes{0x2B, 0x01, 0, 0, 0x2E, 0x01, 0, 0, 0x37, 0x01, 0, 0, 0x4A, 0x01, 0, 0}));  // 299 302 311 330
  EXPECT_EQ(Bytes(file.begin() + 284, file.begin() + 288), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));  // entry 1 empty
  // Best score 9 at 540; its ranch phrase is the last four block bytes.
  EXPECT_EQ(int32At(file, 540), 2);
  EXPECT_EQ(Bytes(file.begin() + 568, file.begin() + 572), (Bytes{0x58, 0x01, 0x00, 0x00}));  // 344

  std::uint8_t x = 0;
  for (std::size_t i = 4; i < 572; ++i) x ^= file[i];
  EXPECT_EQ(file[572], static_cast<std::uint8_t>((((x & 15) << 4) ^ 0x5A) | (x >> 4)));
}

TEST(PlayerFileLayout, LengthAboveTheBlockReadsOnlyTheBlock) {
  const PlayerProgress sample = sampleProgress();
  Bytes file = encodePlayerFile(sample);
  file[0] = 0x58;  // L = 600
  file[1] = 0x02;
  file.resize(4 + 600 + 1, 0xEE);  // what follows the 569th byte is never read

  PlayerProgress progress;
  ASSERT_EQ(decodePlayerFile(file, progress), kPlayerFileOk);
  EXPECT_EQ(encodePlayerBlock(progress), encodePlayerBlock(sample));

  // The check byte is the 569th byte read, not the byte after L bytes.
  Bytes moved = file;
  moved[4 + 600] = moved[572];
  moved[572] ^= 0xFF;
  PlayerProgress untouched;
  EXPECT_EQ(decodePlayerFile(moved, untouched), kPlayerFileDamaged);
}

TEST(PlayerFileLayout, ShorterLengthReplacesOnlyTheStartOfTheBlock) {
  PlayerProgress progress = sampleProgress();
  // L = 4, block = currentSlot 1, check over {01 00 00 00}: x = 1, 0x10 ^ 0x5A = 0x4A.
  const Bytes file = {4, 0, 0, 0, 1, 0, 0, 0, 0x4A};
  ASSERT_EQ(decodePlayerFile(file, progress), kPlayerFileOk);
  EXPECT_EQ(progress.currentSlot, 1);
  EXPECT_EQ(progress.slots[2].hardMoney, 9999);
  EXPECT_EQ(progress.bestScores[0].score, 0x00ABCDEF);
}

// A file as an editor could make it: the defaults' block with one slot total
// replaced and the check byte worked out again, so only the value is wrong.
Bytes craftedFileWithTotal(std::size_t slot, std::size_t total, std::int32_t value) {
  Bytes file = encodePlayerFile(PlayerProgress{});
  const std::size_t at = 4 + 8 + 80 * slot + 44 + 4 * total;
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  std::uint8_t x = 0;
  for (std::size_t i = 4; i < 572; ++i) x ^= file[i];
  file[572] = static_cast<std::uint8_t>((((x & 15) << 4) ^ 0x5A) | (x >> 4));
  return file;
}

TEST(PlayerFileLayout, SlotTotalsBelowZeroAreRejected) {
  for (std::size_t slot = 0; slot < 3; ++slot) {
    for (std::size_t total = 0; total < 9; ++total) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << " total " << total);
      for (const std::int32_t bad : {INT32_MIN, -1}) {
        PlayerProgress progress = sampleProgress();
        EXPECT_EQ(decodePlayerFile(craftedFileWithTotal(slot, total, bad), progress), kPlayerFileDamaged);
        EXPECT_EQ(encodePlayerBlock(progress), encodePlayerBlock(sampleProgress()));  // untouched
      }
      // The edges the game can write are read back.
      for (const std::int32_t good : {0, INT32_MAX}) {
        PlayerProgress progress;
        ASSERT_EQ(decodePlayerFile(craftedFileWithTotal(slot, total, good), progress), kPlayerFileOk);
        EXPECT_EQ(encodePlayerFile(progress), craftedFileWithTotal(slot, total, good));
      }
    }
  }
}

class PlayerFileTest : public ProgressTest {
 protected:
  PlayerFileTest() { model.playerFolder = scratch.path() / "Documents" / "OxtrekkaPC"; }

  std::filesystem::path file() const { return model.playerFolder / "topten.who"; }

  std::set<std::string> entryNames() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(model.playerFolder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  std::string logText() const {
    const Bytes bytes = readAll(model.playerFolder / "Oxtrekka_log.txt");
    return {bytes.begin(), bytes.end()};
  }

  // The id of a process that has ended.
  static pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
  }

  void expectDefaults() {
    EXPECT_EQ(model.currentSlot, 0);
    EXPECT_EQ(model.options.reserved, 1);
    EXPECT_EQ(model.options.optFullScreen, 1);
    EXPECT_EQ(model.options.optSound, 1);
    EXPECT_EQ(model.options.optTips, 1);
    const char* names[] = {"Washington", "Oregon", "California"};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_STREQ(model.slots[i].name.data(), names[i]);
      EXPECT_EQ(model.slots[i].territories, (std::array<std::uint8_t, kTerritoryCount>{}));
      EXPECT_EQ(model.slots[i].easyMoney, 0);
    }
    for (const BestScore& entry : model.bestScores) {
      EXPECT_EQ(entry.slot, -1);
      EXPECT_EQ(entry.score, 0);
      EXPECT_EQ(entry.ranchPhrase, 0);
    }
    EXPECT_FALSE(model.mediumUnlocked);
  }

  // Leaves the model away from its defaults so a fallback is visible.
  void disturb() {
    model.options = {};
    model.selectSlot(1);
    model.slots[1].territories.fill(1);
    model.slots[1].easyMoney = 42;
    model.bestScores[0] = {.slot = 1, .score = 10, .money = 0, .settlers = 1,
                           .moneyPhrase = 301, .settlersPhrase = 310, .landPhrase = 320, .ranchPhrase = 321};
  }

  ScratchFolder scratch;
};

TEST_F(PlayerFileTest, WrittenAndReadBack) {
  model.options = {.reserved = 1, .optFullScreen = 0, .optSound = 1, .optTips = 0};
  model.slots[1].territories = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  model.slots[1].easyFood = 1234;
  model.slots[2].hardSettlers = 77;
  model.selectSlot(1);
  arrive(Difficulty::Easy, 300, 150, 20);
  model.completeJourney();  // also saves
  const BestScore written = model.bestScores[0];
  ASSERT_EQ(model.savePlayerFile(), kPlayerFileOk);

  GameModel loaded{texts, cues};
  loaded.resetProgress();
  loaded.playerFolder = model.playerFolder;
  ASSERT_EQ(loaded.loadPlayerFile(), kPlayerFileOk);
  EXPECT_EQ(loaded.currentSlot, 1);
  EXPECT_EQ(loaded.options.optFullScreen, 0);
  EXPECT_EQ(loaded.options.optSound, 1);
  EXPECT_EQ(loaded.options.optTips, 0);
  EXPECT_EQ(loaded.slots[1].territories, model.slots[1].territories);
  EXPECT_EQ(loaded.slots[1].easyFood, 1234 + 300);
  EXPECT_EQ(loaded.slots[1].easyMoney, 150);
  EXPECT_EQ(loaded.slots[2].hardSettlers, 77);
  EXPECT_STREQ(loaded.slots[2].name.data(), "California");
  EXPECT_EQ(loaded.bestScores[0].slot, 1);
  EXPECT_EQ(loaded.bestScores[0].score, written.score);
  EXPECT_EQ(loaded.bestScores[0].ranchPhrase, written.ranchPhrase);
  EXPECT_EQ(loaded.bestScores[1].slot, -1);
  EXPECT_TRUE(loaded.mediumUnlocked);  // slot 1 has territories 1, 2 and 3
  EXPECT_FALSE(loaded.hardUnlocked);
}

TEST_F(PlayerFileTest, DefaultsAsWrittenOnDisk) {
  model.options = {.reserved = 1, .optFullScreen = 1, .optSound = 1, .optTips = 1};
  ASSERT_EQ(model.savePlayerFile(), kPlayerFileOk);
  const Bytes bytes = readAll(file());
  ASSERT_EQ(bytes.size(), 573u);
  const std::pair<std::size_t, std::string> names[] = {{12, "Washington"}, {92, "Oregon"}, {172, "California"}};
  for (const auto& [at, name] : names) {
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[at]), name.size()), name);
    for (std::size_t i = at + name.size(); i < at + 80; ++i) EXPECT_EQ(bytes[i], 0) << i;  // zeros to the next slot
  }
  for (std::size_t entry = 0; entry < 10; ++entry) {
    const std::size_t at = 252 + 32 * entry;
    EXPECT_EQ(int32At(bytes, at), -1);
    for (std::size_t i = at + 4; i < at + 32; ++i) EXPECT_EQ(bytes[i], 0) << i;
  }
}

TEST_F(PlayerFileTest, DamagedShortOrTamperedFilesGiveTheDefaults) {
  const Bytes good = encodePlayerFile(sampleProgress());
  auto tampered = [](auto change) {
    PlayerProgress progress = sampleProgress();
    change(progress);
    return encodePlayerFile(progress);  // the check byte matches the bad values
  };
  struct Case {
    const char* name;
    Bytes bytes;
  };
  Bytes flipped = good;
  flipped[100] ^= 0x01;
  Bytes wrongCheck = good;
  wrongCheck[572] ^= 0x01;
  Bytes negative = good;
  negative[3] = 0xFF;  // L below 0
  const Case cases[] = {
      {"empty", {}},
      {"shorter than the length", Bytes(good.begin(), good.begin() + 3)},
      {"no check byte", Bytes(good.begin(), good.end() - 1)},
      {"half a block", Bytes(good.begin(), good.begin() + 300)},
      {"a changed block byte", flipped},
      {"a changed check byte", wrongCheck},
      {"negative length", negative},
      {"current slot 3", tampered([](PlayerProgress& p) { p.currentSlot = 3; })},
      {"current slot -1", tampered([](PlayerProgress& p) { p.currentSlot = -1; })},
      {"score slot 3", tampered([](PlayerProgress& p) { p.bestScores[4].slot = 3; })},
      {"score slot -2", tampered([](PlayerProgress& p) { p.bestScores[4].slot = -2; })},
      {"money phrase 296", tampered([](PlayerProgress& p) { p.bestScores[0].moneyPhrase = 296; })},
      {"settlers phrase 311", tampered([](PlayerProgress& p) { p.bestScores[0].settlersPhrase = 311; })},
      {"land phrase 310", tampered([](PlayerProgress& p) { p.bestScores[0].landPhrase = 310; })},
      {"ranch phrase 345", tampered([](PlayerProgress& p) { p.bestScores[9].ranchPhrase = 345; })},
      {"one phrase missing", tampered([](PlayerProgress& p) { p.bestScores[0].landPhrase = 0; })},
      {"unterminated name", tampered([](PlayerProgress& p) { p.slots[1].name.fill('A'); })},
      {"easy settlers -1", tampered([](PlayerProgress& p) { p.slots[0].easySettlers = -1; })},
      {"hard money lowest", tampered([](PlayerProgress& p) { p.slots[2].hardMoney = INT32_MIN; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    disturb();
    std::filesystem::create_directories(model.playerFolder);
    writeAll(file(), c.bytes);
    EXPECT_EQ(model.loadPlayerFile(), kPlayerFileDamaged);
    expectDefaults();
    EXPECT_EQ(readAll(file()), c.bytes);  // loading never rewrites what it rejects
  }

  disturb();
  std::filesystem::remove(file());
  EXPECT_EQ(model.loadPlayerFile(), kPlayerFileCannotOpen);
  expectDefaults();

  // The untampered sample loads.
  writeAll(file(), good);
  EXPECT_EQ(model.loadPlayerFile(), kPlayerFileOk);
  EXPECT_EQ(model.currentSlot, 2);
}

TEST_F(PlayerFileTest, LowestSlotTotalWithAMatchingCheckGivesTheDefaultsAndKeepsTheFile) {
  const Bytes crafted = craftedFileWithTotal(1, 5, INT32_MIN);  // Oregon's medium money
  ASSERT_EQ(crafted[4 + 8 + 80 + 64 + 3], 0x80);
  disturb();
  std::filesystem::create_directories(model.playerFolder);
  writeAll(file(), crafted);
  EXPECT_EQ(model.loadPlayerFile(), kPlayerFileDamaged);
  expectDefaults();
  EXPECT_EQ(model.slots[1].mediumMoney, 0);
  EXPECT_EQ(readAll(file()), crafted);
}

// Files can grow no further than limit bytes while it lives: a write past
// that fails (EFBIG) instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = old_;
    lower.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

TEST_F(PlayerFileTest, FailedSaveLeavesTheOldFileReadable) {
  model.slots[0].easyMoney = 111;
  ASSERT_EQ(model.savePlayerFile(), kPlayerFileOk);
  const Bytes before = readAll(file());

  model.slots[0].easyMoney = 222;
  {
    const FileSizeLimit full(100);  // the disk fills up in the middle of the write
    EXPECT_EQ(model.savePlayerFile(), kPlayerFileWriteFailed);
  }
  EXPECT_EQ(readAll(file()), before);
  EXPECT_EQ(entryNames(), (std::set<std::string>{"topten.who"}));  // no temporary file left
  EXPECT_EQ(model.slots[0].easyMoney, 222);  // kept in memory for the next save

  GameModel other{texts, cues};
  other.resetProgress();
  other.playerFolder = model.playerFolder;
  ASSERT_EQ(other.loadPlayerFile(), kPlayerFileOk);
  EXPECT_EQ(other.slots[0].easyMoney, 111);

  // The next save that can be made stores what memory held.
  ASSERT_EQ(model.savePlayerFile(), kPlayerFileOk);
  ASSERT_EQ(other.loadPlayerFile(), kPlayerFileOk);
  EXPECT_EQ(other.slots[0].easyMoney, 222);
}

// The files a save may find where topten.who should be, as the game finds
// them at start. Nothing the game could not read is ever lost: a damaged
// file is kept aside under a free name before the first save, one that
// cannot be read is never replaced, and either is logged.
TEST_F(PlayerFileTest, AFileTheGameCannotUseIsNeverLost) {
  const Bytes good = encodePlayerFile(sampleProgress());
  Bytes flipped = good;
  flipped[100] ^= 0x01;
  const Bytes earlier1 = {1, 2, 3};
  const Bytes earlier2 = {4, 5, 6};
  const bool root = ::geteuid() == 0;
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
    int load;
    int save;
    const char* keptAs;  // nullptr: nothing is kept aside
    const char* logged;  // nullptr: no log line
    bool needsNonRoot = false;
  };
  const Case cases[] = {
      {.name = "no file",
       .make = [](const std::filesystem::path&) {},
       .load = kPlayerFileCannotOpen,
       .save = kPlayerFileOk,
       .keptAs = nullptr,
       .logged = nullptr},
      {.name = "one flipped byte",
       .make = [&](const std::filesystem::path& f) { writeAll(f, flipped); },
       .load = kPlayerFileDamaged,
       .save = kPlayerFileOk,
       .keptAs = "topten.who.damaged",
       .logged = "topten.who could not be used at start: kept as topten.who.damaged; a new one is written"},
      {.name = "cut short",
       .make = [&](const std::filesystem::path& f) { writeAll(f, Bytes(good.begin(), good.begin() + 300)); },
       .load = kPlayerFileDamaged,
       .save = kPlayerFileOk,
       .keptAs = "topten.who.damaged",
       .logged = "kept as topten.who.damaged;"},
      {.name = "one flipped byte, two damaged copies kept before",
       .make =
           [&](const std::filesystem::path& f) {
             writeAll(f, flipped);
             writeAll(f.parent_path() / "topten.who.damaged", earlier1);
             writeAll(f.parent_path() / "topten.who.damaged.1", earlier2);
           },
       .load = kPlayerFileDamaged,
       .save = kPlayerFileOk,
       .keptAs = "topten.who.damaged.2",
       .logged = "kept as topten.who.damaged.2;"},
      {.name = "a FIFO",
       .make = [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       .load = kPlayerFileCannotOpen,
       .save = kPlayerFileCannotOpen,
       .keptAs = nullptr,
       .logged = "topten.who cannot be read: it is kept, and progress is not saved"},
      {.name = "a folder",
       .make = [](const std::filesystem::path& f) { std::filesystem::create_directories(f / "inside"); },
       .load = kPlayerFileCannotOpen,
       .save = kPlayerFileCannotOpen,
       .keptAs = nullptr,
       .logged = "topten.who cannot be read"},
      {.name = "no read permission",
       .make =
           [&](const std::filesystem::path& f) {
             writeAll(f, good);
             std::filesystem::permissions(f, std::filesystem::perms::owner_write);
           },
       .load = kPlayerFileCannotOpen,
       .save = kPlayerFileCannotOpen,
       .keptAs = nullptr,
       .logged = "topten.who cannot be read",
       .needsNonRoot = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && root) continue;  // root reads any file
    std::filesystem::remove_all(model.playerFolder);
    std::filesystem::create_directories(model.playerFolder);
    c.make(file());
    const std::set<std::string> before = entryNames();
    const Bytes original = std::filesystem::is_regular_file(file()) && !c.needsNonRoot ? readAll(file()) : Bytes{};
    const auto found = FinishesWithin<PlayerFileFound>(kHangDeadline, [folder = model.playerFolder] {
      PlayerProgress progress;
      return readPlayerFileFrom(folder, progress);
    });
    ASSERT_TRUE(found.has_value()) << "loading blocked";

    disturb();
    EXPECT_EQ(model.loadPlayerFile(), c.load);
    expectDefaults();  // the game still starts, with the defaults
    EXPECT_EQ(entryNames(), before);  // loading never moves or writes a file

    model.openLog();
    EXPECT_EQ(model.savePlayerFile(), c.save);
    model.closeLog();
    const std::string log = logText();
    if (c.logged) {
      EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    } else {
      EXPECT_EQ(log.find("topten.who"), std::string::npos) << log;
    }
    std::set<std::string> after = entryNames();
    after.erase("Oxtrekka_log.txt");
    if (c.keptAs) {
      EXPECT_EQ(readAll(model.playerFolder / c.keptAs), original);  // byte for byte what the load rejected
      std::set<std::string> expected = before;
      expected.insert(c.keptAs);
      EXPECT_EQ(after, expected);
    }
    if (c.save == kPlayerFileOk) {
      GameModel other{texts, cues};
      other.resetProgress();
      other.playerFolder = model.playerFolder;
      EXPECT_EQ(other.loadPlayerFile(), kPlayerFileOk);  // the new file is whole
      // Only the first save keeps a copy; the file is the game's own now.
      EXPECT_EQ(model.savePlayerFile(), kPlayerFileOk);
      std::set<std::string> again = entryNames();
      again.erase("Oxtrekka_log.txt");
      EXPECT_EQ(again, after);
    } else {
      EXPECT_EQ(after, before);  // nothing replaced, nothing kept aside
    }
  }
}

TEST_F(PlayerFileTest, TheKeptCopyHoldsTheDamagedBytesAndEarlierCopiesStay) {
  Bytes flipped = encodePlayerFile(sampleProgress());
  flipped[100] ^= 0x01;
  std::filesystem::create_directories(model.playerFolder);
  writeAll(file(), flipped);
  writeAll(model.playerFolder / "topten.who.damaged", {1, 2, 3});
  ASSERT_EQ(model.loadPlayerFile(), kPlayerFileDamaged);
  ASSERT_EQ(model.savePlayerFile(), kPlayerFileOk);
  EXPECT_EQ(readAll(model.playerFolder / "topten.who.damaged"), (Bytes{1, 2, 3}));
  EXPECT_EQ(readAll(model.playerFolder / "topten.who.damaged.1"), flipped);
}

// A file that could not be read at start but can be by the time of the save
// (its permissions mended, a FIFO swapped for the real file) may hold the
// player's progress: it is kept aside, not overwritten with the defaults.
TEST_F(PlayerFileTest, AFileThatBecameReadableSinceTheStartIsKeptAside) {
  std::filesystem::create_directories(model.playerFolder);
  ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
  ASSERT_EQ(model.loadPlayerFile(), kPlayerFileCannotOpen);
  std::filesystem::remove(file());
  const Bytes progress = encodePlayerFile(sampleProgress());
  writeAll(file(), progress);
  ASSERT_EQ(model.savePlayerFile(), kPlayerFileOk);
  EXPECT_EQ(readAll(model.playerFolder / "topten.who.damaged"), progress);
  EXPECT_EQ(readAll(file()), encodePlayerFile({.currentSlot = model.currentSlot, .options = model.options,
                                               .slots = model.slots, .bestScores = model.bestScores}));
}

// Damage that appears on disk while the game runs is kept aside as well.
TEST_F(PlayerFileTest, DamageAfterAGoodLoadIsKeptAside) {
  ASSERT_EQ(model.savePlayerFile(), kPlayerFileOk);
  ASSERT_EQ(model.loadPlayerFile(), kPlayerFileOk);
  Bytes damaged = readAll(file());
  damaged[200] ^= 0x40;
  writeAll(file(), damaged);
  ASSERT_EQ(model.savePlayerFile(), kPlayerFileOk);
  EXPECT_EQ(readAll(model.playerFolder / "topten.who.damaged"), damaged);
}

// A save killed between writing and renaming leaves its temporary file; the
// next save removes those of the player file and nothing else.
TEST_F(PlayerFileTest, TemporaryFilesOfKilledSavesAreRemoved) {
  const pid_t ended = endedProcess();
  std::filesystem::create_directories(model.playerFolder);
  const std::set<std::string> stale = {"topten.who.tmp", "topten.who.tmp" + std::to_string(ended) + "-0"};
  const std::set<std::string> kept = {"topten.who.tmp.txt", "topten.whoXtmp", "notes.tmp",
                                      "topten.who.tmp" + std::to_string(::getpid()) + "-9"};
  for (const auto& name : stale) writeAll(model.playerFolder / name, {7});
  for (const auto& name : kept) writeAll(model.playerFolder / name, {7});
  ASSERT_EQ(model.savePlayerFile(), kPlayerFileOk);
  std::set<std::string> expected = kept;
  expected.insert("topten.who");
  EXPECT_EQ(entryNames(), expected);
}

TEST_F(PlayerFileTest, DeletedFolderIsCreatedAgain) {
  ASSERT_EQ(model.savePlayerFile(), kPlayerFileOk);
  std::filesystem::remove_all(scratch.path() / "Documents");
  model.slots[2].hardFood = 5;
  ASSERT_EQ(model.savePlayerFile(), kPlayerFileOk);
  ASSERT_TRUE(std::filesystem::is_regular_file(file()));
  model.slots[2].hardFood = 0;
  ASSERT_EQ(model.loadPlayerFile(), kPlayerFileOk);
  EXPECT_EQ(model.slots[2].hardFood, 5);
}

TEST_F(PlayerFileTest, NoDocumentsFolderReadsAndWritesNothing) {
  model.playerFolder.clear();
  EXPECT_EQ(model.loadPlayerFile(), kPlayerFileOk);
  EXPECT_EQ(model.options.optSound, 1);  // the game still starts with sound
  EXPECT_EQ(model.savePlayerFile(), kPlayerFileOk);
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

}  // namespace
}  // namespace Kit

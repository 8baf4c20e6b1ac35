// Writes valid files of the game's own formats as the starting corpus of
// their fuzz targets: make_game_fuzz_seeds <corpus folder> puts them in
// <corpus folder>/<target>/. Kept apart from make_fuzz_seeds, which must not
// need the game to be built.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/settings_file.h"
#include "game/model/player_file.h"
#include "game/model/score_tables.h"
#include "game/texts/message_table.h"

namespace {

namespace fs = std::filesystem;

bool writeBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string fileBytes(const Kit::PlayerProgress& progress) {
  const std::vector<std::uint8_t> bytes = Kit::encodePlayerFile(progress);
  return {bytes.begin(), bytes.end()};
}

// A player who has played: a named slot with totals and two best scores
// described by phrases from their ranges, as the game records them.
std::string playedPlayerFile() {
  Kit::PlayerProgress progress;
  progress.currentSlot = 1;
  progress.options = {.reserved = 0, .optFullScreen = 1, .optSound = 1, .optTips = 1};
  const std::string_view name = "Seed";
  std::copy(name.begin(), name.end(), progress.slots[1].name.begin());
  progress.slots[1].territories[0] = 1;
  progress.slots[1].easySettlers = 40;
  progress.slots[1].easyFood = 900;
  progress.slots[1].easyMoney = 1200;
  progress.bestScores[0] = {.slot = 1,
                            .score = 5150,
                            .money = 1200,
                            .settlers = 40,
                            .moneyPhrase = Kit::kMoneyPhraseRange.first,
                            .settlersPhrase = Kit::kSettlersPhraseRange.first + 1,
                            .landPhrase = Kit::kLandPhraseRange.last,
                            .ranchPhrase = Kit::kRanchPhraseRange.first};
  // An entry without a description, as an early game left it.
  progress.bestScores[1] = {.slot = 0, .score = 12, .money = 0, .settlers = 1,
                            .moneyPhrase = 0, .settlersPhrase = 0, .landPhrase = 0, .ranchPhrase = 0};
  return fileBytes(progress);
}

// The file right after the defaults: slots named, every score empty.
std::string defaultPlayerFile() {
  Kit::PlayerProgress progress;
  progress.options = {.reserved = 1, .optFullScreen = 1, .optSound = 1, .optTips = 1};
  const std::array<std::string_view, 3> names = {"Washington", "Oregon", "California"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::copy(names[i].begin(), names[i].end(), progress.slots[i].name.begin());
  }
  return fileBytes(progress);
}

std::string settingsFile() {
  Kit::SettingsFile file;
  const auto set = [&file](std::string_view name, const Kit::SettingValue& value) {
    if (const auto split = Kit::SettingsFile::SplitName(name)) file.Set(*split, value);
  };
  set("MusicVolume", Kit::SettingValue::Integer(85));
  set("Fullscreen", Kit::SettingValue::Integer(1));
  set("Test3D\\RuntimeError", Kit::SettingValue::String("line \"one\"\n\ttab \x01"));
  return file.Serialize();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_game_fuzz_seeds <corpus folder>\n", stderr);
    return 2;
  }
  const fs::path root = argv[1];
  std::error_code error;
  for (const char* target : {"fuzz_player_file", "fuzz_settings_file", "fuzz_message_file"}) {
    fs::create_directories(root / target, error);
  }
  // The default texts, written the way the game writes game.dat.
  Kit::MessageTable messages;
  const bool ok = messages.ResetMessagesToDefaults(root / "fuzz_message_file" / "defaults.dat") == 0 &&
                  writeBytes(root / "fuzz_player_file" / "seed.who", playedPlayerFile()) &&
                  writeBytes(root / "fuzz_player_file" / "defaults.who", defaultPlayerFile()) &&
                  writeBytes(root / "fuzz_settings_file" / "seed.ini", settingsFile());
  if (!ok) {
    std::fprintf(stderr, "make_game_fuzz_seeds: cannot write the seeds under %s\n", root.string().c_str());
    return 1;
  }
  return 0;
}

// Shared pieces of the progress tests: a model with the default texts, a cue
// recorder and a scratch folder that is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/model/game_model.h"

namespace Kit::testing_support {

class RecordingCues final : public CuePlayer {
 public:
  void playCue(int cue) override { played.push_back(cue); }
  std::vector<int> played;
};

// A fresh folder under the system's temporary folder; never the real home.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("oxtrekka_progress_" + std::to_string(random()) + "_" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::vector<std::uint8_t> readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeAll(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
  writeAll(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A model over the built-in texts with fresh progress, as the application
// has it after construction; its player folder is empty (no files).
class ProgressTest : public ::testing::Test {
 protected:
  ProgressTest() {
    for (int n = 0; n < static_cast<int>(kMessageCount); ++n) {
      texts.set(n, std::string(kDefaultMessages[static_cast<std::size_t>(n)]));
    }
    model.resetProgress();
  }

  // The quantities and winters at arrival, written straight into the model.
  void arrive(Difficulty level, std::int32_t food, std::int32_t money, std::int32_t settlers, std::int32_t townWinters = 0,
              std::int32_t winterStrikes = 0, bool legendary = false) {
    model.difficulty = level;
    model.food = food;
    model.money = money;
    model.settlers = settlers;
    model.townWinters = townWinters;
    model.winterStrikes = winterStrikes;
    model.legendaryFound = legendary;
  }

  MessageTable texts;
  RecordingCues cues;
  GameModel model{texts, cues};
};

}  // namespace Kit::testing_support

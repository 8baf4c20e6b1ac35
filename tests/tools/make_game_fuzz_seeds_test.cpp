// The seeds make_game_fuzz_seeds writes are files the game takes: a seed the
// reader refuses would start each fuzz run outside the code worth fuzzing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game/model/player_file.h"
#include "game/texts/message_table.h"

namespace Kit {
namespace {

namespace fs = std::filesystem;

// Each test runs the seed tool into its own new temporary folder and deletes it afterwards.
class GameFuzzSeeds : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix keeps concurrent test runs from sharing a folder.
    corpus = fs::temp_directory_path() / ("oxtrekka_game_seeds_" + std::to_string(std::random_device()()));
    // The folder path is single-quoted for the shell that std::system starts.
    const std::string command = std::string(OXTREKKA_MAKE_GAME_FUZZ_SEEDS) + " '" + corpus.string() + "'";
    // A nonzero status stops the test here, before any seed is read.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::error_code ignored;
    fs::remove_all(corpus, ignored);
  }

  // Lists the files in the target's subfolder in no fixed order; a missing subfolder makes
  // directory_iterator throw.
  std::vector<fs::path> seedsOf(const std::string& target) const {
    std::vector<fs::path> seeds;
    for (const auto& entry : fs::directory_iterator(corpus / target)) seeds.push_back(entry.path());
    return seeds;
  }

  fs::path corpus;
};

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(GameFuzzSeeds, EveryPlayerFileSeedIsAccepted) {
  const std::vector<fs::path> seeds = seedsOf("fuzz_player_file");
  ASSERT_FALSE(seeds.empty());
  for (const fs::path& seed : seeds) {
    SCOPED_TRACE(seed.filename().string());
    const std::vector<std::uint8_t> bytes = bytesOf(seed);
    PlayerProgress progress;
    ASSERT_EQ(decodePlayerFile(bytes, progress), kPlayerFileOk);
    // Decoding then encoding must give back exactly the seed's bytes, so no field is dropped or
    // normalised.
    EXPECT_EQ(encodePlayerFile(progress), bytes);  // and written back the same
  }
}

TEST_F(GameFuzzSeeds, EveryMessageFileSeedIsReadWhole) {
  const std::vector<fs::path> seeds = seedsOf("fuzz_message_file");
  ASSERT_FALSE(seeds.empty());
  for (const fs::path& seed : seeds) {
    SCOPED_TRACE(seed.filename().string());
    MessageTable table;
    // Each seed must give 0, which this test takes as the file being read whole.
    EXPECT_EQ(table.ReadMessageOverrides(seed), 0);
  }
}

}  // namespace
}  // namespace Kit

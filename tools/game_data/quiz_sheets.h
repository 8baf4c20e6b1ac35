// Unlabelled sheets for testing the art on people who have never seen the
// game: terrains, map icons, event pictures and wagon facings, each numbered
// in a shuffled order, with the answers in a separate text file.
#pragma once

#include <filesystem>

namespace GameData {

void WriteQuizSheets(const std::filesystem::path& dataFolder, const std::filesystem::path& outFolder);

}  // namespace GameData

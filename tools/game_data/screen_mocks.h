// Mock-ups of the game's main screens drawn from the generated data with the
// game's own drawing code and fonts (map view, event card, store, menus,
// wagon master choice, arrival, loading screen, territories), so the art can
// be judged together with the text the screens will write over it.
#pragma once

#include <filesystem>

namespace GameData {

void WriteScreenMocks(const std::filesystem::path& dataFolder, const std::filesystem::path& outFolder);

}  // namespace GameData

// Placeholder until the fonts are rasterised.
#include "tools/game_data/font_maker.h"

namespace GameData {

void MakeFonts(const std::filesystem::path&) {}

}  // namespace GameData

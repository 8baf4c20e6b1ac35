#include "tools/game_data/contact_sheets.h"

namespace GameData {

void WriteContactSheets(const std::filesystem::path&, const std::filesystem::path&) {}

}  // namespace GameData

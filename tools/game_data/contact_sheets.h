// Contact sheets for reviewing the art: one PNG per family with every picture
// (and every cell of a strip) under its identifier, plus sample map patches
// that show each terrain piece beside its neighbours.
#pragma once

#include <filesystem>

namespace GameData {

void WriteContactSheets(const std::filesystem::path& dataFolder, const std::filesystem::path& outFolder);

}  // namespace GameData

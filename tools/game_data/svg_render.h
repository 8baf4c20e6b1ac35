// Rasterises SVG text with librsvg. The document's viewBox is scaled to the
// requested size; errors (bad XML, unknown size) throw std::runtime_error
// naming the source, so a broken art file stops the build with its name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/game_data/picture.h"

namespace GameData {

Picture RenderSvg(std::string_view svgText, int width, int height, std::string_view sourceName = "svg");
Picture RenderSvgFile(const std::filesystem::path& file, int width, int height);
std::string ReadTextFile(const std::filesystem::path& file);

}  // namespace GameData

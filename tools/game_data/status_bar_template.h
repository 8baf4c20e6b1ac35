// SVG sources with placeholders: a button state's tones, an icon's ground
// shadow. Values are poured in before rendering.
#pragma once

#include <map>
#include <string>

namespace GameData::StatusBar {

// Replaces every {{KEY}} in `text` by its value; throws std::runtime_error
// naming `source` when a placeholder is left without a value.
std::string FillTemplate(std::string text, const std::map<std::string, std::string>& values,
                         const std::string& source);

}  // namespace GameData::StatusBar

// Writes properties/resources.xml from the image and font catalogs.
#pragma once

#include <filesystem>
#include <string>

namespace GameData {

std::string ManifestText();
// Throws std::runtime_error when the file cannot be written.
void WriteManifest(const std::filesystem::path& dataFolder);

}  // namespace GameData

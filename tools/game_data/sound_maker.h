// Renders the game's 60 audio cues and its title theme as Ogg Vorbis files
// below music/, named as the game's cue table names them, from the
// compositions under assets/music/. Throws std::runtime_error on failure.
#pragma once

#include <filesystem>

namespace GameData {

void MakeSounds(const std::filesystem::path& assets, const std::filesystem::path& musicFolder);

}  // namespace GameData

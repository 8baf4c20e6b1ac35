// Encodes a stereo buffer as an Ogg Vorbis file with libvorbisenc.
#pragma once

#include <filesystem>

#include "tools/game_data/sound_pcm.h"

namespace GameData {

// Writes `pcm` at 44.1 kHz, in stereo or folded to mono, at Vorbis VBR
// quality `quality` (-0.1 .. 1). Throws std::runtime_error on failure.
void WriteOggVorbis(const std::filesystem::path& file, const StereoPcm& pcm, bool stereo, float quality);

}  // namespace GameData

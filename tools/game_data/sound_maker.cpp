// Placeholder until the sounds are made.
#include "tools/game_data/sound_maker.h"

namespace GameData {

void MakeSounds(const std::filesystem::path&, const std::filesystem::path&) {}

}  // namespace GameData

// Sounds no instrument makes (hooves, creaking wood, wind, water, thunder,
// coins, a hearth), synthesised from noise, filters and envelopes, and mixed
// into a piece wherever its effect parts call for them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/game_data/music_score.h"
#include "tools/game_data/sound_pcm.h"

namespace GameData {

bool IsKnownEffect(std::string_view name);

// One mono effect about `seconds` long, peak near 1. The seed picks the
// variation, so repeated hoofbeats do not sound machine-identical.
std::vector<float> MakeEffect(std::string_view name, double seconds, std::uint32_t seed);

// Adds every note of the score's effect parts into `pcm` (which must be long
// enough), at the part's volume and pan.
void MixEffectParts(const Score& score, StereoPcm& pcm);

}  // namespace GameData

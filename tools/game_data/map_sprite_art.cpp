// Placeholder until this family is drawn: returns nothing, so the generator
// reports every picture of the family as missing.
#include "tools/game_data/art_families.h"

namespace GameData {

ArtOutput MakeMapSpriteArt(const ArtSources&) { return {}; }

}  // namespace GameData

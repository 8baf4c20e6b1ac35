// Placeholder until the icon is drawn.
#include "tools/game_data/art_families.h"

namespace GameData {

AppIcon MakeAppIcon(const ArtSources&) { return {}; }

}  // namespace GameData

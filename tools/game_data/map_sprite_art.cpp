// The map sprite family: event tokens, the trading post, the wagon and its
// oxen, the planned-path marks, the turn-count digits and the floating
// resource notices, drawn from assets/art/sprites and from generated SVG.
#include <utility>

#include "tools/game_data/art_families.h"
#include "tools/game_data/map_sprite_parts.h"

namespace GameData {

ArtOutput MakeMapSpriteArt(const ArtSources& sources) {
  using namespace MapSprite;
  const SpriteSources sprites{sources.assets / "art" / "sprites"};
  ArtOutput out;
  out["IDB_MYSTERY"] = MakeMapIcons(sprites);
  out["IDB_NATIVE"] = MakeTradingPost(sprites);
  out["IDB_WAGON"] = MakeWagonStrip();
  PointerStrips pointers = MakePointerStrips();
  out["IDB_POINTERS"] = std::move(pointers.plain);
  out["IDB_POINTERSB"] = std::move(pointers.lit);
  out["IDB_PATHTIME"] = MakePathHourglass(sprites);
  out["IDB_PATHFOOD"] = MakePathFood(sprites);
  out["IDB_NUMBERS"] = MakeDigits(sprites);
  out.merge(MakeNotices(sprites));
  return out;
}

}  // namespace GameData

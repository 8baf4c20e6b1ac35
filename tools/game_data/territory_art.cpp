// The territories family: map of the West, its title overlay, the twelve
// painted and lit territory overlays and the lock markers.
#include <cstdio>

#include "tools/game_data/art_families.h"
#include "tools/game_data/territory_map.h"

namespace GameData {

namespace {

std::string Numbered(const char* prefix, int index) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%02d", prefix, index + 1);
  return text;
}

}  // namespace

ArtOutput MakeTerritoryArt(const ArtSources& sources) {
  using namespace SceneKit;
  const auto symbols = sources.assets / "art" / "territories" / "symbols.svg";
  const TerritoryShapes shapes = BuildTerritoryShapes();
  ArtOutput out;
  out["IDB_TERR_BACK"] = DrawTerritoryBack(shapes, symbols);
  out["IDB_UNL_QUESTION"] = DrawTerritoryTitleOverlay(symbols);
  out["IDB_LOCK"] = DrawLockStrip(symbols);
  for (int i = 0; i < kTerritoryCount; ++i) {
    out[Numbered("IDB_TERRU_", i)] = DrawTerritoryPaint(shapes, i, false);
    out[Numbered("IDB_UNLOCKED_", i)] = DrawTerritoryPaint(shapes, i, true);
  }
  return out;
}

}  // namespace GameData

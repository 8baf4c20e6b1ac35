// The map terrain family: plains, the six patch terrains, the great river,
// the towns and the hostile-land overlay, all drawn procedurally.
#include "tools/game_data/art_families.h"
#include "tools/game_data/terrain_pieces.h"

namespace GameData {

namespace Terrain {

Picture TileStrip(int count, const std::function<Canvas(int)>& cell) {
  std::vector<Picture> cells;
  cells.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) cells.push_back(cell(i).ToPicture());
  return MakeStrip(cells, count, 1);
}

}  // namespace Terrain

ArtOutput MakeTerrainArt(const ArtSources&) {
  using namespace Terrain;
  ArtOutput out;
  out["IDB_PLAINS"] = MakePlains();
  out["IDB_LAKES"] = MakeLakes();
  out["IDB_SWAMP"] = MakeSwamp();
  out["IDB_FOREST1"] = MakeBroadleafForest();
  out["IDB_FOREST2"] = MakePineForest();
  out["IDB_MOUNT"] = MakeMountains();
  out["IDB_HILLS"] = MakeHills();
  out["IDB_RIVER"] = MakeRiver();
  out["IDB_SETTLE"] = MakeSettlements();
  out["IDB_HOSTILE"] = MakeHostile();
  return out;
}

}  // namespace GameData

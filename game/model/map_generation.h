// Builds the map of a new journey from the block templates and tables of
// terrain_templates.h. The order of every draw from the two generators is
// part of the contract: the same generator states give the same map.
#pragma once

#include "game/model/journey_tables.h"
#include "game/model/random_sources.h"
#include "game/model/terrain_map.h"

namespace Kit {

// Overwrites every field of map: block types, terrain, features, towns, the
// river, hostile regions, the treasure and its hint. Cannot fail.
void generateTerrainMap(TerrainMap& map, Difficulty level, MainRandom& main, AuxRandom& aux);

}  // namespace Kit

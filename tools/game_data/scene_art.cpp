// The scenes family: tutorial pages and the arrival, winter and loss animations.
#include "tools/game_data/art_families.h"
#include "tools/game_data/scene_scenes.h"
#include "tools/game_data/scene_svg.h"

namespace GameData {

ArtOutput MakeSceneArt(const ArtSources& sources) {
  using namespace SceneKit;
  const std::string library = SvgLibraryDefs(sources.assets / "art" / "scenes" / "icons.svg");
  ArtOutput out;
  out["IDB_SUNSET"] = DrawSunsetStrip(library);
  out["IDB_SNOWFALL"] = DrawSnowfallStrip(library);
  out["IDB_NOWAGONS"] = DrawNoWagonsStrip(library);
  out["IDB_TUTORIAL"] = DrawTutorialPage(library);
  out["IDB_TUTICONS"] = DrawIconLegendPage(library);
  return out;
}

}  // namespace GameData

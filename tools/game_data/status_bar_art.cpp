// The status bar family: the bar itself, its buttons, the green and red
// marks over its icons and the minimap cells.
#include "tools/game_data/art_families.h"
#include "tools/game_data/status_bar_bar.h"
#include "tools/game_data/status_bar_buttons.h"
#include "tools/game_data/status_bar_icons.h"
#include "tools/game_data/status_bar_minimap.h"

namespace GameData {

ArtOutput MakeStatusBarArt(const ArtSources& sources) {
  using namespace StatusBar;
  const auto folder = sources.assets / "art" / "status_bar";
  const std::vector<Picture> cells = MinimapCells();
  ArtOutput out;
  out["IDB_HUDBAR"] = ComposeBar(folder, RenderIcons(folder, 0.22), cells);
  out["IDB_MINIMAP"] = MakeStrip(cells, kMinimapCellCount, 1);
  out.merge(MakeButtons(folder));
  out.merge(MakeMarks(folder, RenderIcons(folder, 0.0)));
  return out;
}

}  // namespace GameData

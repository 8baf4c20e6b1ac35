// The application icon: the ox-and-wheel emblem as a scalable SVG, rendered
// at the desktop's usual sizes. The emblem's details turn to mush below
// 48 px, so 32 and 16 px have their own simpler drawings.
#include <string_view>

#include "tools/game_data/art_families.h"
#include "tools/game_data/svg_render.h"

namespace GameData {

namespace {

struct IconSize {
  int side;
  std::string_view file;
};

constexpr std::string_view kEmblem = "ox_emblem.svg";
constexpr IconSize kSizes[] = {
    {16, "app_icon_16.svg"}, {32, "app_icon_32.svg"}, {48, kEmblem},
    {64, kEmblem},           {128, kEmblem},          {256, kEmblem},
};

}  // namespace

AppIcon MakeAppIcon(const ArtSources& sources) {
  const auto folder = sources.assets / "art" / "menus";
  AppIcon icon;
  icon.svg = ReadTextFile(folder / kEmblem);
  for (const IconSize& size : kSizes) icon.png.emplace(size.side, RenderSvgFile(folder / size.file, size.side, size.side));
  return icon;
}

}  // namespace GameData

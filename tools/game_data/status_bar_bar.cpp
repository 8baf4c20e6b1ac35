// The status bar, back to front: parchment, leather header, ink work, frames
// with their shadows, icons, legend.
#include "tools/game_data/status_bar_bar.h"

#include <array>
#include <string_view>

#include "tools/game_data/font_face.h"
#include "tools/game_data/status_bar_layout.h"
#include "tools/game_data/status_bar_text.h"
#include "tools/game_data/status_bar_texture.h"
#include "tools/game_data/svg_render.h"

namespace GameData::StatusBar {

namespace {

namespace fs = std::filesystem;

constexpr Rgba kParchment{243, 227, 192, 255};
constexpr Rgba kInk{59, 36, 20, 255};

struct Frame {
  Box outer;
  int thickness;
  std::uint32_t seed;
  WoodTones tones = {};
};

constexpr WoodTones kGilded{.lip = {224, 176, 64, 255}};

// The bar's own frame, then the minimap's and the portrait's around their openings.
constexpr std::array<Frame, 3> kFrames{{
    {{0, 0, kBarWidth, kBarHeight}, 6, 11},
    {{kMinimap.x - 5, kMinimap.y - 5, kMinimap.width + 10, kMinimap.height + 10}, 5, 23},
    {{kPortrait.x - 6, kPortrait.y - 6, kPortrait.width + 12, kPortrait.height + 12}, 6, 37, kGilded},
}};

struct LegendEntry {
  int cell;
  std::string_view label;
  int ground = -1;  // a cell drawn first, for marks that sit on the land
};

// Two columns, four rows, read down each column.
constexpr std::array<LegendEntry, 8> kLegend{{
    {0, "wagon", 4},
    {1, "start"},
    {2, "destination"},
    {3, "town"},
    {5, "river"},
    {7, "hostile"},
    {8, "treasure"},
    {14, "trading post"},
}};
constexpr int kLegendTop = kMinimap.Bottom() + 7;
constexpr int kLegendPitch = 11;
constexpr int kLegendColumns[] = {19, 100};
constexpr int kLabelPixels = 9;

const std::array<fs::path, 2> kLabelFonts{
    "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Regular.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
};

void DrawFrames(Picture& bar) {
  Picture frames = MakePicture(bar.width, bar.height);
  for (const Frame& frame : kFrames) DrawWoodFrame(frames, frame.outer, frame.thickness, frame.tones, frame.seed);
  // Light from the top-left: each frame casts a soft shadow down and right.
  DrawOver(bar, SoftShadow(frames, 2, 0.55), 2, 2);
  DrawOver(bar, frames, 0, 0);
}

void DrawLeather(Picture& bar, const fs::path& folder) {
  Picture leather = RenderSvgFile(folder / "bar_leather.svg", bar.width, bar.height);
  LeatherOver(leather, 0.12, 5);
  DrawOver(bar, SoftShadow(leather, 2, 0.45), 1, 2);
  DrawOver(bar, leather, 0, 0);
}

// A dotted entry line under each number, as in an account book.
void DrawEntryLines(Picture& bar) {
  const Picture dot = MakePicture(1, 1, Pack({138, 90, 43, 150}));
  for (const NumberSpot& spot : kNumbers) {
    const int y = spot.top + kNumberHeight + 1;
    for (int x = spot.centreX - spot.width / 2 + 1; x < spot.centreX + spot.width / 2; x += 3) DrawOver(bar, dot, x, y);
  }
}

void DrawLegend(Picture& bar, const std::vector<Picture>& cells) {
  const FontFace face(FirstExistingFont(kLabelFonts), kLabelPixels);
  for (std::size_t i = 0; i < kLegend.size(); ++i) {
    const int x = kLegendColumns[i / 4];
    const int y = kLegendTop + static_cast<int>(i % 4) * kLegendPitch;
    Picture swatch = MakePicture(12, 12, Pack(kInk));
    if (kLegend[i].ground >= 0) DrawOver(swatch, cells[static_cast<std::size_t>(kLegend[i].ground)], 1, 1);
    DrawOver(swatch, cells[static_cast<std::size_t>(kLegend[i].cell)], 1, 1);
    DrawOver(bar, swatch, x - 1, y - 1, 1.0);
    DrawLabel(bar, face, kLegend[i].label, x + 14, y + 8, kInk);
  }
}

}  // namespace

Picture ComposeBar(const fs::path& folder, const std::vector<Picture>& icons, const std::vector<Picture>& cells) {
  Picture bar = MakePicture(kBarWidth, kBarHeight);
  FillParchment(bar, {0, 0, kBarWidth, kBarHeight}, kParchment, 0.05, 3);
  DrawLeather(bar, folder);
  DrawOver(bar, RenderSvgFile(folder / "bar_details.svg", bar.width, bar.height), 0, 0);
  DrawEntryLines(bar);
  DrawFrames(bar);
  for (std::size_t i = 0; i < kIcons.size(); ++i) DrawOver(bar, icons[i], kIcons[i].box.x, kIcons[i].box.y);
  DrawLegend(bar, cells);
  return bar;
}

}  // namespace GameData::StatusBar

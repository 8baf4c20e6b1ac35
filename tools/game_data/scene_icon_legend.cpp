// The icon legend page: the inventory icons, the places to trade and the
// terrain types, each drawn small with its name, in three labelled groups
// between the game's texts at the top and bottom of the page.
#include <string>

#include "tools/game_data/scene_motifs.h"
#include "tools/game_data/scene_pixels.h"
#include "tools/game_data/scene_scenes.h"
#include "tools/game_data/scene_svg.h"
#include "tools/game_data/svg_render.h"

namespace GameData::SceneKit {

namespace {

// symbol names an element in the SVG library handed to DrawIconLegendPage, placed through SvgUse,
// and label is the caption drawn under it.
struct Entry {
  const char* symbol;
  const char* label;
};

// Each array is one row, and Row centres a row by its length, so adding an entry widens the row on
// both sides of x=400.
constexpr Entry kInventory[] = {{"icoWagon", "Wagons"}, {"icoHourglass", "Turns"}, {"icoScales", "Weight"},
                                {"icoCoin", "Money"},   {"icoSack", "Food"},        {"icoSettlers", "Settlers"}};
constexpr Entry kPlaces[] = {{"placeSettlement", "Settlement"}, {"placeTown", "Town"}, {"placeTradingPost", "Trading post"}};
constexpr Entry kTerrain[] = {{"tilePlains", "Plains"}, {"tileHills", "Hills"},         {"tileForest", "Forest"},
                              {"tilePine", "Pine forest"}, {"tileSwamp", "Swamp"},       {"tileLake", "Lake"},
                              {"tileMountains", "Mountains"}, {"tileRiver", "River"}};

// The caption is centred on x, so callers pass the icon's centre.
std::string Label(double x, double y, const char* text) {
  return SvgF("<text x='{}' y='{}' text-anchor='middle' font-family='Roboto Slab' font-size='13' fill='#4a2c14'>{}</text>",
              x, y, text);
}

// A group heading between two short ornamental rules.
std::string Heading(double y, const char* text, double halfWidth) {
  // The rules run from 110 px to 12 px beyond the text's half-width, which is passed in by hand,
  // with diamonds just inside them. For example, 66 puts the left rule at 224..322 with its
  // diamond at 322..330, and the right rule at 478..576 with its diamond at 470..478.
  return SvgF("<text x='400' y='{}' text-anchor='middle' font-family='Roboto Slab' font-weight='bold' font-size='16' "
              "fill='#6b4220' letter-spacing='1'>{}</text>"
              "<path d='M{} {} H{} M{} {} H{}' stroke='#8a5a2b' stroke-width='1.2'/>"
              "<path d='M{} {} l4 -4 l4 4 l-4 4 Z M{} {} l4 -4 l4 4 l-4 4 Z' fill='#a8452e' stroke='#4a2c14' "
              "stroke-width='0.8'/>",
              y, text, 400 - halfWidth - 110, y - 5, 400 - halfWidth - 12, 400 + halfWidth + 12, y - 5,
              400 + halfWidth + 110, 400 - halfWidth - 12, y - 5, 400 + halfWidth + 4, y - 5);
}

template <std::size_t N>
std::string Row(const Entry (&entries)[N], double spacing, double top, double size, bool framed) {
  std::string out;
  for (std::size_t i = 0; i < N; ++i) {
    // Centres N icons on x=400, spacing apart. For six inventory icons at 112, the first sits at
    // 400 - 2.5*112 = 120 and the last at 680.
    const double cx = 400 + (static_cast<double>(i) - (N - 1) / 2.0) * spacing;
    // Framed rows paint a shadow 2 px down-right before the icon and an outline after it, so the
    // shadow sits under the icon and the outline over it.
    if (framed) {
      out += SvgF("<rect x='{}' y='{}' width='{}' height='{}' fill='#3b2414' opacity='0.3'/>", cx - size / 2 + 2, top + 2,
                  size, size);
    }
    out += SvgUse(entries[i].symbol, cx - size / 2, top, size, size);
    if (framed) {
      out += SvgF("<rect x='{}' y='{}' width='{}' height='{}' fill='none' stroke='#3b2414' stroke-width='1.4'/>",
                  cx - size / 2, top, size, size);
    }
    out += Label(cx, top + size + 16, entries[i].label);
  }
  return out;
}

std::string Groups() {
  std::string out;
  // Soft panels behind each group keep the three apart at a glance.
  for (const double y : {130.0, 242.0, 356.0}) {
    out += SvgF("<rect x='60' y='{}' width='680' height='{}' rx='10' fill='#fbf2dc' opacity='0.55' stroke='#c8a870' "
                "stroke-width='1'/>",
                y, y == 356.0 ? 112.0 : 106.0);
  }
  out += Heading(152, "Your inventory", 66) + Row(kInventory, 112, 158, 46, false);
  out += Heading(264, "Settlements and trading posts", 128) + Row(kPlaces, 150, 268, 52, false);
  // Eight terrain tiles at 84 apart with size 44 span x 84..716, inside the 60..740 panel.
  out += Heading(378, "Terrain", 36) + Row(kTerrain, 84, 384, 44, true);
  return out;
}

}  // namespace

Picture DrawIconLegendPage(const std::string& library) {
  // The library and the parchment gradient go into defs so the symbols and ParchmentPage's
  // url(#page) resolve. Grain and vignette are then applied to the rendered pixels.
  Picture page = RenderSvg(SvgDocument(800, 600, library + kParchmentPageDefs, ParchmentPage() + Groups()), 800, 600,
                           "icon legend");
  PaperGrain(page, 0.06, 29);
  Vignette(page, 0.3, HexColor(0x8a5a2b));
  return page;
}

}  // namespace GameData::SceneKit

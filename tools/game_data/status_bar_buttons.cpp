// Button states as tables of tones poured into two SVG templates: the
// plate (which gets wood grain) and the label layer on top.
#include "tools/game_data/status_bar_buttons.h"

#include <array>
#include <string_view>

#include "tools/game_data/status_bar_template.h"
#include "tools/game_data/status_bar_texture.h"
#include "tools/game_data/svg_render.h"

namespace GameData::StatusBar {

namespace {

// Both template layers render at this size, the same as the kTopButton and kBottomButton boxes.
constexpr int kWidth = 166;
constexpr int kHeight = 30;

// The text poured into each template placeholder, plus grain, which is the strength handed to
// GrainOver and never reaches a template.
struct ButtonLook {
  std::string_view top, mid, bottom, edge, rim;
  double rimOpacity, grooveOpacity;
  std::string_view nailLight, nailDark;
  double glowOpacity, haloOpacity;
  std::string_view fill, stroke;
  double strokeWidth;
  std::string_view engrave;
  double engraveOpacity;
  double grain;
};

// Resting: a dark label burnt into mid-brown wood.
constexpr ButtonLook kPlain{.top = "#d6a468", .mid = "#bd8a50", .bottom = "#8e5e30", .edge = "#3b2414",
                            .rim = "#f4d4a4", .rimOpacity = 0.8, .grooveOpacity = 0.45,
                            .nailLight = "#fff0b0", .nailDark = "#9a6a18", .glowOpacity = 0.0, .haloOpacity = 0.0,
                            .fill = "#3b2414", .stroke = "none", .strokeWidth = 0.0,
                            .engrave = "#f6dcb0", .engraveOpacity = 0.6, .grain = 0.24};
// Hovered: lighter wood, a warm glow and a gold label with a dark rim.
constexpr ButtonLook kLit{.top = "#eab878", .mid = "#d29a5a", .bottom = "#a06a34", .edge = "#3b2414",
                          .rim = "#fff0c8", .rimOpacity = 1.0, .grooveOpacity = 0.6,
                          .nailLight = "#ffffff", .nailDark = "#c89a30", .glowOpacity = 1.0, .haloOpacity = 0.9,
                          .fill = "#ffd020", .stroke = "#3b2414", .strokeWidth = 2.6,
                          .engrave = "#3b2414", .engraveOpacity = 0.0, .grain = 0.18};
// Disabled: greyed, weathered wood with dull nails and no label.
constexpr ButtonLook kBlank{.top = "#9a8a76", .mid = "#857664", .bottom = "#6a5e52", .edge = "#4a4038",
                            .rim = "#c8baa4", .rimOpacity = 0.45, .grooveOpacity = 0.2,
                            .nailLight = "#c8c0b0", .nailDark = "#6a6258", .glowOpacity = 0.0, .haloOpacity = 0.0,
                            .fill = "#000000", .stroke = "none", .strokeWidth = 0.0,
                            .engrave = "#000000", .engraveOpacity = 0.0, .grain = 0.22};

// One output picture: its catalog id, the label text, the look it uses and the seed of its wood
// grain.
struct ButtonEntry {
  std::string_view id;
  std::string_view label;
  const ButtonLook* look;
  std::uint32_t grainSeed;  // a button and its lit form share their grain
};

// Each plain and lit pair shares a grain seed, so swapping to the hovered picture changes tones
// and glow but not the grain pattern. The blank plate has an empty label.
constexpr std::array<ButtonEntry, 9> kButtons{{
    {"IDB_PAUSE_BTN", "Pause", &kPlain, 41},
    {"IDB_PAUSE_BTN_ON", "Pause", &kLit, 41},
    {"IDB_STORE_BTN", "Store", &kPlain, 43},
    {"IDB_STORE_BTN_ON", "Store", &kLit, 43},
    {"IDB_MANAGE_BTN", "Manage", &kPlain, 47},
    {"IDB_MANAGE_BTN_ON", "Manage", &kLit, 47},
    {"IDB_BACK_BTN", "Back", &kPlain, 53},
    {"IDB_BACK_BTN_ON", "Back", &kLit, 53},
    {"IDB_BLANK_BTN", "", &kBlank, 59},
}};

// std::to_string prints six fixed decimals, so 0.45 becomes "0.450000".
std::string Number(double value) { return std::to_string(value); }

// Plate and label templates receive this same map. Grain is missing from it, since it is applied
// to the picture after rendering.
std::map<std::string, std::string> Values(const ButtonEntry& button) {
  const ButtonLook& l = *button.look;
  return {
      {"TOP", std::string(l.top)},
      {"MID", std::string(l.mid)},
      {"BOTTOM", std::string(l.bottom)},
      {"EDGE", std::string(l.edge)},
      {"RIM", std::string(l.rim)},
      {"RIM_OPACITY", Number(l.rimOpacity)},
      {"GROOVE_OPACITY", Number(l.grooveOpacity)},
      {"NAIL_LIGHT", std::string(l.nailLight)},
      {"NAIL_DARK", std::string(l.nailDark)},
      {"GLOW_OPACITY", Number(l.glowOpacity)},
      {"HALO_OPACITY", Number(l.haloOpacity)},
      {"LABEL", std::string(button.label)},
      {"FILL", std::string(l.fill)},
      {"STROKE", std::string(l.stroke)},
      {"STROKE_WIDTH", Number(l.strokeWidth)},
      {"ENGRAVE", std::string(l.engrave)},
      {"ENGRAVE_OPACITY", Number(l.engraveOpacity)},
  };
}

}  // namespace

// Both templates are read once and reused for every button. Each button gets its own filled and
// rendered copies.
std::map<std::string, Picture> MakeButtons(const std::filesystem::path& folder) {
  const auto plateFile = folder / "button_plate.svg";
  const auto labelFile = folder / "button_label.svg";
  const std::string plateSvg = ReadTextFile(plateFile);
  const std::string labelSvg = ReadTextFile(labelFile);
  std::map<std::string, Picture> out;
  for (const ButtonEntry& button : kButtons) {
    const auto values = Values(button);
    Picture plate = RenderSvg(FillTemplate(plateSvg, values, plateFile.string()), kWidth, kHeight, plateFile.string());
    // Grain is added to the plate before the label layer is drawn, so the label stays free of
    // grain.
    GrainOver(plate, button.look->grain, button.grainSeed);
    DrawOver(plate, RenderSvg(FillTemplate(labelSvg, values, labelFile.string()), kWidth, kHeight, labelFile.string()),
             0, 0);
    // Ids in kButtons are distinct, so each entry yields its own picture in the map.
    out[std::string(button.id)] = std::move(plate);
  }
  return out;
}

}  // namespace GameData::StatusBar

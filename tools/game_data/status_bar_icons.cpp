// Icons from their SVG templates, and the marks made from their silhouettes:
// the icon's own shading kept under a strong tint, over a halo of the tint,
// with an arrow at the icon pointing the way the quantity went.
#include "tools/game_data/status_bar_icons.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "tools/game_data/status_bar_layout.h"
#include "tools/game_data/status_bar_template.h"
#include "tools/game_data/status_bar_texture.h"
#include "tools/game_data/svg_render.h"

namespace GameData::StatusBar {

namespace {

constexpr Rgba kGreen{64, 192, 64, 255};
constexpr Rgba kRed{224, 48, 32, 255};
constexpr int kGlowRadius = 2;
constexpr int kGlowReach = 4;  // how far the halo may spread past the icon's box
constexpr int kArrowWidth = 15;
constexpr int kArrowHeight = 13;

// The arrow's corners in its 15 x 13 frame and its fill; red and green
// alone read the same to many colour-blind players, up and down do not.
struct ArrowShape {
  std::string_view points;
  std::string_view fill;
};
constexpr ArrowShape kRiseArrow{"7.5,1.2 13.8,11.6 1.2,11.6", "#7ae060"};
constexpr ArrowShape kFallArrow{"1.2,1.4 13.8,1.4 7.5,11.8", "#f04830"};

// The icon's pixels in the tint, lighter where the icon is light, so its
// shapes still show through.
Picture Tinted(const Picture& icon, Rgba tint) {
  Picture out = icon;
  for (auto& px : out.pixels) {
    const Rgba c = Unpack(px);
    if (c.a == 0) continue;
    const double light = (0.3 * c.r + 0.59 * c.g + 0.11 * c.b) / 255.0;
    auto channel = [&](int t) {
      const double shaded = t * (0.55 + 0.7 * light);
      return static_cast<int>(std::lround(std::min(255.0, shaded + std::max(0.0, light - 0.75) * 160.0)));
    };
    px = Pack({channel(tint.r), channel(tint.g), channel(tint.b), static_cast<int>(std::lround(c.a * 0.88))});
  }
  return out;
}

Picture Halo(const Picture& icon, Rgba tint) {
  Picture padded = MakePicture(icon.width + 2 * kGlowReach, icon.height + 2 * kGlowReach);
  DrawOver(padded, icon, kGlowReach, kGlowReach);
  Picture halo = SoftShadow(padded, kGlowRadius, 1.0, tint);
  for (auto& px : halo.pixels) {
    Rgba c = Unpack(px);
    c.a = static_cast<int>(std::lround(std::min(255.0, c.a * 1.5) * 0.75));
    px = Pack(c);
  }
  return halo;
}

Picture Mark(const Picture& icon, const IconSlot& slot, Rgba tint, const Picture& arrow) {
  Picture mark = MakePicture(kBarWidth, kBarHeight);
  DrawOver(mark, Halo(icon, tint), slot.box.x - kGlowReach, slot.box.y - kGlowReach);
  DrawOver(mark, Tinted(icon, tint), slot.box.x, slot.box.y);
  DrawOver(mark, arrow, slot.arrow.x - kArrowWidth / 2, slot.arrow.y - kArrowHeight / 2);
  return mark;
}

Picture RenderArrow(const std::filesystem::path& folder, const ArrowShape& shape) {
  const auto file = folder / "mark_arrow.svg";
  const std::string svg = FillTemplate(
      ReadTextFile(file), {{"POINTS", std::string(shape.points)}, {"FILL", std::string(shape.fill)}}, file.string());
  return RenderSvg(svg, kArrowWidth, kArrowHeight, file.string());
}

}  // namespace

std::vector<Picture> RenderIcons(const std::filesystem::path& folder, double groundShadow) {
  std::vector<Picture> icons;
  for (const IconSlot& slot : kIcons) {
    const auto file = folder / slot.svg;
    const std::string svg = FillTemplate(ReadTextFile(file), {{"SHADOW", std::to_string(groundShadow)}}, file.string());
    icons.push_back(RenderSvg(svg, slot.box.width, slot.box.height, file.string()));
  }
  return icons;
}

std::map<std::string, Picture> MakeMarks(const std::filesystem::path& folder, const std::vector<Picture>& silhouettes) {
  const Picture rise = RenderArrow(folder, kRiseArrow);
  const Picture fall = RenderArrow(folder, kFallArrow);
  std::map<std::string, Picture> marks;
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    marks[std::string(kIcons[i].greenMark)] = Mark(silhouettes[i], kIcons[i], kGreen, rise);
    marks[std::string(kIcons[i].redMark)] = Mark(silhouettes[i], kIcons[i], kRed, fall);
  }
  return marks;
}

}  // namespace GameData::StatusBar

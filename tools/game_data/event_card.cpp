// Draws the parchment event card: procedural paper, a ruled frame rendered
// from generated SVG, and the illustration faded into the paper.
#include "tools/game_data/event_card.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "tools/game_data/event_frame_svg.h"
#include "tools/game_data/noise.h"
#include "tools/game_data/svg_render.h"

namespace GameData {

namespace {

constexpr Rgba kPaper{243, 227, 192};
constexpr Rgba kPaperEdge{214, 184, 132};
constexpr int kCornerRadius = 7;

// Paper texture as a brightness offset: fine grain, horizontal fibres and
// broad mottling. Small on purpose: the event text is written over it.
double PaperTexture(int x, int y) {
  const double grain = Hash01(x, y, 11) - 0.5;
  const double fibre = ValueNoise(x / 19.0, y / 1.7, 23) - 0.5;
  const double mottle = ValueNoise(x / 64.0, y / 52.0, 37) - 0.5;
  return grain * 4.0 + fibre * 5.0 + mottle * 9.0;
}

Rgba Mix(Rgba a, Rgba b, double t) {
  auto lerp = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Rgba Brighten(Rgba c, double amount) {
  auto shift = [amount](int v) { return static_cast<int>(std::lround(v + amount)); };
  return {shift(c.r), shift(c.g), shift(c.b), c.a};
}

// Alpha of a rounded-rectangle card at a pixel centre, antialiased over 1 px.
double CornerCoverage(int x, int y, int width, int height) {
  const double r = kCornerRadius;
  const double px = x + 0.5, py = y + 0.5;
  const double cx = std::clamp(px, r, width - r), cy = std::clamp(py, r, height - r);
  const double dist = std::hypot(px - cx, py - cy);
  return std::clamp(r - dist + 0.5, 0.0, 1.0);
}

Rgba PaperPixel(int x, int y, int width, int height, bool legendary) {
  const double edgeDist = std::min({x + 0.5, y + 0.5, width - x - 0.5, height - y - 0.5});
  // Toned edges, like paper handled for a long trip; the centre stays light.
  const double reach = legendary ? 40.0 : 32.0;
  const double edge = std::pow(1.0 - SmoothStep(0.0, reach, edgeDist), 1.7);
  const double blotch = ValueNoise(x / 23.0, y / 23.0, 51) * 0.35 + 0.65;
  Rgba c = Mix(kPaper, kPaperEdge, std::min(1.0, edge * 0.8 * blotch + edge * 0.25));
  c = Brighten(c, PaperTexture(x, y));
  c.a = static_cast<int>(std::lround(255.0 * CornerCoverage(x, y, width, height)));
  return c;
}

// A ragged offset per position along an edge, within about +-amp pixels:
// broad waves plus a finer ripple, like paint that stopped on rough paper.
double Deckle(double along, std::uint32_t seed, double amp) {
  const double broad = ValueNoise(along / 7.0, 0.5, seed) - 0.5;
  const double fine = ValueNoise(along / 2.3, 3.5, seed + 1) - 0.5;
  return (broad * 1.6 + fine * 0.6) * amp;
}

}  // namespace

CardLayout StandardCardLayout() {
  return {.width = 400, .height = 320, .artX = 24, .artY = 14, .artWidth = 352, .artHeight = 118, .legendary = false};
}

CardLayout LegendaryCardLayout() {
  return {.width = 480, .height = 360, .artX = 32, .artY = 16, .artWidth = 416, .artHeight = 140, .legendary = true};
}

CardParts MakeCardParts(const CardLayout& layout) {
  Picture paper = MakePicture(layout.width, layout.height);
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      paper.pixels[static_cast<std::size_t>(y) * layout.width + x] =
          Pack(PaperPixel(x, y, layout.width, layout.height, layout.legendary));
    }
  }
  Picture frame = RenderSvg(CardFrameSvg(layout), layout.width, layout.height, "event card frame");
  return {.layout = layout, .paper = std::move(paper), .frame = std::move(frame)};
}

std::string CardFrameSvg(const CardLayout& layout) {
  return layout.legendary ? LegendaryFrameSvg(layout.width, layout.height)
                          : StandardFrameSvg(layout.width, layout.height);
}

void FeatherEdges(Picture& art, double featherPx) {
  const double amp = featherPx * 0.3;
  for (int y = 0; y < art.height; ++y) {
    for (int x = 0; x < art.width; ++x) {
      const double left = x + 0.5 + Deckle(y, 101, amp);
      const double right = art.width - x - 0.5 + Deckle(y, 202, amp);
      const double top = y + 0.5 + Deckle(x, 303, amp);
      const double bottom = art.height - y - 0.5 + Deckle(x, 404, amp);
      const double keep = SmoothStep(0.0, featherPx, left) * SmoothStep(0.0, featherPx, right) *
                          SmoothStep(0.0, featherPx, top) * SmoothStep(0.0, featherPx, bottom);
      std::uint32_t& px = art.pixels[static_cast<std::size_t>(y) * art.width + x];
      Rgba c = Unpack(px);
      c.a = static_cast<int>(std::lround(c.a * keep));
      px = Pack(c);
    }
  }
}

Picture ComposeCard(const CardParts& parts) {
  Picture card = parts.paper;
  DrawOver(card, parts.frame, 0, 0);
  return card;
}

Picture ComposeCard(const CardParts& parts, Picture art) {
  const CardLayout& layout = parts.layout;
  // The paper's grain shows faintly through the paint, so every illustration
  // sits on the same sheet.
  for (int y = 0; y < art.height; ++y) {
    for (int x = 0; x < art.width; ++x) {
      std::uint32_t& px = art.pixels[static_cast<std::size_t>(y) * art.width + x];
      px = Pack(Brighten(Unpack(px), PaperTexture(layout.artX + x, layout.artY + y) * 0.6));
    }
  }
  FeatherEdges(art, layout.legendary ? 11.0 : 9.0);
  Picture card = parts.paper;
  DrawOver(card, art, layout.artX, layout.artY);
  DrawOver(card, parts.frame, 0, 0);
  return card;
}

}  // namespace GameData

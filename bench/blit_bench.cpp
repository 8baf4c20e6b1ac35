// Software blitting against pixman, in one process, on the same images and
// the same destination: opaque copy, alpha blending (OVER) of a 32 x 32
// tile and of a full-screen 800 x 600 image, additive blending, tinted
// blending and a fill.  Each pair runs interleaved (ours, then pixman, in
// alternating order) and the median of each side is kept, so both see the
// same machine load.  Targets: OVER at most 1.0x pixman, additive and tinted
// at most 1.5x, copy and fill at most 1.1x.  Our side goes through the
// Graphics context onto the back buffer, as the game draws.
#include "bench/figure_report.h"
#include "framework/graphics/blitter.h"
#include "framework/graphics/dd_image.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/pixel_blend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#if __has_include(<pixman.h>)
#include <pixman.h>
// Everything that compares against pixman, including the exactness check, is compiled only when
// this macro is set; without it, main prints a note and returns 0.
#define KIT_HAVE_PIXMAN 1
#endif

namespace {

using namespace Kit;
using PixelBlend::Pack;

// The tile benchmarks use only whole 32 x 32 tiles, so the grid is 800 / 32 = 25 columns by 18
// rows (576 + 32 = 608 overshoots 600), 450 tiles in all.
constexpr int kW = 800;
constexpr int kH = 600;
constexpr int kTile = 32;

// A fixed integer mixer, so every generated picture has the same pseudo-random detail on every run
// and on both sides of a comparison.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  return x ^ (x >> 16);
}

// Clamps first, then truncates toward zero: 254.9 becomes 254 and -3 becomes 0.
int ClampByte(double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0)); }

// Smooth step of coverage across an edge of the given softness (pixels).
double Coverage(double distanceInside, double softness) {
  // Zero distance gives 0.5; with softness 1.5, anything at least 0.75 pixels outside is 0 and
  // anything at least 0.75 inside is 1.
  return std::clamp(distanceInside / softness + 0.5, 0.0, 1.0);
}

// Signed distance to a rounded box centred at (cx, cy) with half sizes hw, hh and corner radius r.
// At the panel's centre (400, 290): qx = -276, qy = -176, outside = 0, result 24 + 176 = 200,
// which is the distance to the top and bottom edges.
double RoundedBoxDistance(double x, double y, double cx, double cy, double hw, double hh, double r) {
  const double qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return r - (outside + std::min(std::max(qx, qy), 0.0));  // > 0 inside
}

// A full-screen overlay as screens use them: transparent surroundings, a
// soft drop shadow, an opaque rounded panel with anti-aliased edges, a
// translucent glass inset and text-like details.
std::vector<uint32_t> PanelPixels() {
  std::vector<uint32_t> p(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const double panel = RoundedBoxDistance(x, y, 400, 290, 300, 200, 24);
      // The shadow is the panel's box moved 10 right and 15 down; the glass inset is a smaller box
      // near the panel's top.
      const double shadow = RoundedBoxDistance(x, y, 410, 305, 300, 200, 24);
      const double glass = RoundedBoxDistance(x, y, 400, 200, 220, 60, 12);
      // Per-pixel noise of 0 to 15 added to the red and green channels.
      const int shade = static_cast<int>(Hash(static_cast<uint32_t>(y * kW + x)) & 15);
      uint32_t px = 0;
      // The band between -1.5 and -0.75 outside the edge has coverage 0. The max(alpha, 1) below
      // still gives it alpha 1, so no pixel in this branch is fully transparent.
      if (panel > -1.5) {
        const double cover = Coverage(panel, 1.5);
        const bool inGlass = glass > -1.0;
        // Inside the glass the alpha is 160, and just outside its edge it is 255, blended across
        // one pixel. At glass = 0: 160 * 0.5 + 255 * 0.5 = 207.5, which becomes 207.
        const int alpha = inGlass ? ClampByte(160 * Coverage(glass, 1.0) + 255 * (1 - Coverage(glass, 1.0)))
                                  : ClampByte(255 * cover);
        px = Pack(std::max(alpha, 1), 120 + shade, 80 + shade, 40 + (y % 32));
      } else if (shadow > -24) {
        const int alpha = ClampByte(110 * Coverage(shadow, 24));
        px = Pack(alpha, 0, 0, 0);
      }
      // Pixels outside both the panel and the shadow keep px = 0.
      p[static_cast<size_t>(y) * kW + x] = px;
    }
  }
  return p;
}

// Every pixel partly transparent: the worst case for run tables.
std::vector<uint32_t> AllPartialPixels() {
  std::vector<uint32_t> p(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const uint32_t h = Hash(static_cast<uint32_t>(y * kW + x));
      // Alpha runs 1 + (x + y) % 254, so from 1 to 254 and never 0 or 255; the colour channels
      // come from three bytes of the hash.
      p[static_cast<size_t>(y) * kW + x] = Pack(1 + static_cast<int>((x + y) % 254), h & 255, (h >> 8) & 255, (h >> 16) & 255);
    }
  }
  return p;
}

// Additive artwork: radial glows fading to transparent black.
std::vector<uint32_t> GlowPixels() {
  // Zero-filled, so pixels that no glow reaches stay 0.
  std::vector<uint32_t> p(static_cast<size_t>(kW) * kH, 0);
  const struct { double x, y, r; int red, green, blue; } glows[] = {
      {.x = 200, .y = 150, .r = 140, .red = 255, .green = 200, .blue = 80},
      {.x = 560, .y = 380, .r = 200, .red = 80, .green = 160, .blue = 255},
      {.x = 420, .y = 120, .r = 90, .red = 255, .green = 255, .blue = 255},
  };
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      double a = 0, r = 0, g = 0, b = 0;
      for (const auto& glow : glows) {
        // Each glow falls linearly from 1 at its centre to 0 at its radius. The maximum is taken
        // rather than the sum, so at 70 pixels from the first glow, t = 0.5 gives alpha and red of
        // 127.
        const double t = std::max(0.0, 1.0 - std::hypot(x - glow.x, y - glow.y) / glow.r);
        a = std::max(a, t);
        r = std::max(r, t * glow.red);
        g = std::max(g, t * glow.green);
        b = std::max(b, t * glow.blue);
      }
      if (a > 0) p[static_cast<size_t>(y) * kW + x] = Pack(ClampByte(255 * a), ClampByte(r), ClampByte(g), ClampByte(b));
    }
  }
  return p;
}

std::vector<uint32_t> OpaquePixels() {
  std::vector<uint32_t> p(static_cast<size_t>(kW) * kH);
  // The alpha byte is forced to 255 and the colour comes from the hash, so every pixel is opaque.
  for (size_t i = 0; i < p.size(); ++i) p[i] = 0xFF000000u | (Hash(static_cast<uint32_t>(i)) & 0xFFFFFF);
  return p;
}

// A round icon: opaque disc with an anti-aliased rim and a translucent highlight.
std::vector<uint32_t> TilePixels() {
  std::vector<uint32_t> p(static_cast<size_t>(kTile) * kTile);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      // d is positive inside a disc of radius 15 around the tile's centre, measured at pixel
      // centres; the rim is smoothed over 1.5 pixels.
      const double d = 15 - std::hypot(x + 0.5 - 16, y + 0.5 - 16);
      const int alpha = ClampByte(255 * Coverage(d, 1.5));
      // Pixels with zero alpha are stored as 0 rather than keeping their gradient colour.
      p[static_cast<size_t>(y) * kTile + x] = alpha == 0 ? 0 : Pack(alpha, 200 - 4 * y, 60 + 4 * x, 90);
    }
  }
  return p;
}

// Pixman works on premultiplied pixels; this is the same picture in its terms.
std::vector<uint32_t> Premultiplied(const std::vector<uint32_t>& pixels) {
  std::vector<uint32_t> out(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t p = pixels[i];
    const int a = PixelBlend::AlphaOf(p);
    // Rounds to nearest. For c = 200 and a = 128: (25600 + 127) / 255 = 100. At a = 255 the
    // channel is unchanged, which is why the opaque sources are used unconverted.
    auto m = [a](int c) { return (c * a + 127) / 255; };
    out[i] = Pack(a, m(PixelBlend::RedOf(p)), m(PixelBlend::GreenOf(p)), m(PixelBlend::BlueOf(p)));
  }
  return out;
}

std::vector<uint32_t> Background() {
  std::vector<uint32_t> p(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y) {
    // An opaque gradient: red grows across x (x = 400 gives 127), green grows down y, and blue
    // stays 128.
    for (int x = 0; x < kW; ++x) p[static_cast<size_t>(y) * kW + x] = Pack(255, x * 255 / kW, y * 255 / kH, 128);
  }
  return p;
}

MemoryImage ImageOf(const std::vector<uint32_t>& pixels, int w, int h) {
  MemoryImage image;
  image.SetBits(pixels.data(), w, h);
  return image;
}

void PrintClasses(const char* name, const std::vector<uint32_t>& pixels) {
  size_t transparent = 0, opaque = 0;
  for (const uint32_t p : pixels) {
    transparent += (p >> 24) == 0;
    opaque += (p >> 24) == 255;
  }
  // n is one percent of the pixel count, so each count / n is a percentage; partial is whatever is
  // neither transparent nor opaque.
  const double n = static_cast<double>(pixels.size()) / 100.0;
  std::printf("image %-12s transparent %5.1f%%  opaque %5.1f%%  partial %5.1f%%\n", name,
              transparent / n, opaque / n, (pixels.size() - transparent - opaque) / n);
}

double NowNs() {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a copy so sorting leaves the caller's data alone. For an even count it picks the upper of
// the two middle values (index 2 of 4), and an empty set gives 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Runs ours and theirs alternately and records the median time of each.
void RunPair(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& theirs) {
  // Each benchmark iteration times both sides once with this clock, so the framework's own
  // per-iteration time covers both; only these medians separate them.
  std::vector<double> oursNs, theirsNs;
  bool oursFirst = true;
  for (auto _ : state) {
    for (int side = 0; side < 2; ++side) {
      // With oursFirst true, side 0 runs ours and side 1 theirs; the flip below reverses the order
      // on the next iteration.
      const bool runOurs = (side == 0) == oursFirst;
      const double t0 = NowNs();
      (runOurs ? ours : theirs)();
      (runOurs ? oursNs : theirsNs).push_back(NowNs() - t0);
    }
    oursFirst = !oursFirst;
  }
  state.counters["ours_ns"] = Median(oursNs);
  state.counters["ref_ns"] = Median(theirsNs);
}

#ifdef KIT_HAVE_PIXMAN

// Owns the pixels and a pixman image that points into them with a stride of w * 4 bytes. The
// vector must never be resized, and copying is deleted because two copies would release the same
// image twice.
struct PixmanSurface {
  PixmanSurface(std::vector<uint32_t> pixels, int w, int h, pixman_format_code_t format)
      : bits(std::move(pixels)),
        image(pixman_image_create_bits(format, w, h, bits.data(), w * 4)) {}
  ~PixmanSurface() { pixman_image_unref(image); }
  PixmanSurface(const PixmanSurface&) = delete;
  PixmanSurface& operator=(const PixmanSurface&) = delete;
  // Must stay declared before image, because members are initialised in declaration order and the
  // image constructor reads bits.data().
  std::vector<uint32_t> bits;
  pixman_image_t* image;
};

// Members are initialised in the order declared below: the pixel vectors first, then the images
// and surfaces built from them. pxOpaque and pxBack each receive their own copy of an
// unpremultiplied vector.
struct Fixture {
  Fixture()
      : opaquePixels(OpaquePixels()),
        panelPixels(PanelPixels()),
        allPartialPixels(AllPartialPixels()),
        glowPixels(GlowPixels()),
        tilePixels(TilePixels()),
        background(Background()),
        opaque(ImageOf(opaquePixels, kW, kH)),
        panel(ImageOf(panelPixels, kW, kH)),
        allPartial(ImageOf(allPartialPixels, kW, kH)),
        glow(ImageOf(glowPixels, kW, kH)),
        tile(ImageOf(tilePixels, kTile, kTile)),
        tilePalette(ImageOf(tilePixels, kTile, kTile)),
        back(kW, kH),
        pxOpaque(opaquePixels, kW, kH, PIXMAN_a8r8g8b8),
        pxPanel(Premultiplied(panelPixels), kW, kH, PIXMAN_a8r8g8b8),
        pxAllPartial(Premultiplied(allPartialPixels), kW, kH, PIXMAN_a8r8g8b8),
        pxGlow(Premultiplied(glowPixels), kW, kH, PIXMAN_a8r8g8b8),
        pxTile(Premultiplied(tilePixels), kTile, kTile, PIXMAN_a8r8g8b8),
        pxBack(background, kW, kH, PIXMAN_x8r8g8b8),
        copyTarget(static_cast<size_t>(kW) * kH) {
    // Only tilePalette is palettised, so the two tile benchmarks draw the same pixels in two
    // forms.
    tilePalette.Palettize();
    ResetBackBuffers();
    // pixman colours use 16-bit channels; 160 * 257 = 41120 is the 8-bit alpha 160 scaled to that
    // range, matching the alpha of the tint colour in BM_Tint.
    const pixman_color_t alpha160{0, 0, 0, 160 * 257};
    tintMask = pixman_image_create_solid_fill(&alpha160);
  }
  ~Fixture() { pixman_image_unref(tintMask); }

  void ResetBackBuffers() {
    // Both destinations get identical starting pixels. BitsChanged is called after writing the
    // DDImage's bits directly.
    std::memcpy(back.GetBits(), background.data(), background.size() * 4);
    back.BitsChanged();
    std::memcpy(pxBack.bits.data(), background.data(), background.size() * 4);
  }

  void Composite(pixman_op_t op, pixman_image_t* src, pixman_image_t* mask, int x, int y, int w, int h) {
    // Source and mask origins are 0, 0; only the destination rectangle moves.
    pixman_image_composite32(op, src, mask, pxBack.image, 0, 0, 0, 0, x, y, w, h);
  }

  std::vector<uint32_t> opaquePixels, panelPixels, allPartialPixels, glowPixels, tilePixels, background;
  MemoryImage opaque, panel, allPartial, glow, tile, tilePalette;
  DDImage back;
  PixmanSurface pxOpaque, pxPanel, pxAllPartial, pxGlow, pxTile, pxBack;
  pixman_image_t* tintMask = nullptr;
  std::vector<uint32_t> copyTarget;
};

Fixture& F() {
  // Built on the first call (from main), once, and destroyed at program exit.
  static Fixture fixture;
  return fixture;
}

Graphics Context() { return Graphics(&F().back); }

// Covers the same 450 positions as CompositeTiles, one DrawImage each.
void DrawTiles(MemoryImage& image) {
  Graphics g = Context();
  for (int y = 0; y + kTile <= kH; y += kTile) {
    for (int x = 0; x + kTile <= kW; x += kTile) g.DrawImage(&image, x, y);
  }
}

void CompositeTiles() {
  for (int y = 0; y + kTile <= kH; y += kTile) {
    for (int x = 0; x + kTile <= kW; x += kTile) F().Composite(PIXMAN_OP_OVER, F().pxTile.image, nullptr, x, y, kTile, kTile);
  }
}

void BM_Copy(benchmark::State& state) {
  RunPair(state, [] { Context().DrawImage(&F().opaque, 0, 0); },
          [] {
            // Strides are given in 32-bit words (kW) and both images use 32 bits per pixel; the
            // whole screen is copied from 0, 0 to 0, 0.
            pixman_blt(F().pxOpaque.bits.data(), F().pxBack.bits.data(), kW, kW, 32, 32, 0, 0, 0, 0, kW, kH);
          });
}

// A second pixman copy, through composite with SRC; main takes the faster of the two as the
// reference.
void BM_CopyComposite(benchmark::State& state) {
  RunPair(state, [] { Context().DrawImage(&F().opaque, 0, 0); },
          [] { F().Composite(PIXMAN_OP_SRC, F().pxOpaque.image, nullptr, 0, 0, kW, kH); });
}

void BM_Over(benchmark::State& state) {
  RunPair(state, [] { Context().DrawImage(&F().panel, 0, 0); },
          [] { F().Composite(PIXMAN_OP_OVER, F().pxPanel.image, nullptr, 0, 0, kW, kH); });
}

void BM_OverAllPartial(benchmark::State& state) {
  RunPair(state, [] { Context().DrawImage(&F().allPartial, 0, 0); },
          [] { F().Composite(PIXMAN_OP_OVER, F().pxAllPartial.image, nullptr, 0, 0, kW, kH); });
}

void BM_OverTile(benchmark::State& state) {
  RunPair(state, [] { DrawTiles(F().tile); }, CompositeTiles);
}

void BM_OverTilePalette(benchmark::State& state) {
  RunPair(state, [] { DrawTiles(F().tilePalette); }, CompositeTiles);
}

// The glow pixels go to pixman premultiplied and to our side unpremultiplied, as with OVER.
void BM_Add(benchmark::State& state) {
  RunPair(state,
          [] {
            Graphics g = Context();
            g.SetDrawMode(DrawModeAdditive);
            g.DrawImage(&F().glow, 0, 0);
          },
          [] { F().Composite(PIXMAN_OP_ADD, F().pxGlow.image, nullptr, 0, 0, kW, kH); });
  // Repeated adds push both destinations toward saturation, so they are restored before later
  // benchmarks use them.
  F().ResetBackBuffers();  // additive blending saturates the buffers
}

void BM_Tint(benchmark::State& state) {
  RunPair(state,
          [] {
            Graphics g = Context();
            g.SetTintImages(true);
            g.SetColor(Color(255, 255, 255, 160));
            g.DrawImage(&F().panel, 0, 0);
          },
          [] { F().Composite(PIXMAN_OP_OVER, F().pxPanel.image, F().tintMask, 0, 0, kW, kH); });
}

void BM_Fill(benchmark::State& state) {
  RunPair(state,
          [] {
            Graphics g = Context();
            g.SetColor(Color(40, 90, 160));
            g.FillRect(0, 0, kW, kH);
          },
          [] { pixman_fill(F().pxBack.bits.data(), kW, 32, 0, 0, kW, kH, 0xFF285AA0u); });
}

void BM_OverVsMemcpy(benchmark::State& state) {
  RunPair(state, [] { Context().DrawImage(&F().panel, 0, 0); },
          [] {
            // A plain copy of the panel's bytes, giving a floor against which OVER is measured;
            // ClobberMemory keeps the writes from being dropped.
            std::memcpy(F().copyTarget.data(), F().panelPixels.data(), F().panelPixels.size() * 4);
            benchmark::ClobberMemory();
          });
}

BENCHMARK(BM_Copy);
BENCHMARK(BM_CopyComposite);
BENCHMARK(BM_Over);
BENCHMARK(BM_OverAllPartial);
BENCHMARK(BM_OverTile);
BENCHMARK(BM_OverTilePalette);
BENCHMARK(BM_Add);
BENCHMARK(BM_Tint);
BENCHMARK(BM_Fill);
BENCHMARK(BM_OverVsMemcpy);

// Our optimised paths must give exactly the pixels of the plain kernels.
bool SameAsPlainKernels(const std::function<void(Graphics&)>& draw) {
  DDImage fast(kW, kH), plain(kW, kH);
  for (DDImage* image : {&fast, &plain}) {
    std::memcpy(image->GetBits(), F().background.data(), F().background.size() * 4);
    image->BitsChanged();
  }
  {
    Graphics g(&fast);
    draw(g);
  }
  {
    // The pin lives only in this block, so the plain kernels apply to the second draw alone.
    const Blitter::ScopedKernels pin(BlendRows::Plain());
    Graphics g(&plain);
    draw(g);
  }
  return std::memcmp(fast.GetBits(), plain.GetBits(), static_cast<size_t>(kW) * kH * 4) == 0;
}

void CheckExactness() {
  // over_tile draws at odd offsets, and fill uses alpha 100, so it blends, unlike the opaque fill
  // that is timed.
  const struct { const char* name; std::function<void(Graphics&)> draw; } checks[] = {
      {"copy", [](Graphics& g) { g.DrawImage(&F().opaque, 0, 0); }},
      {"over", [](Graphics& g) { g.DrawImage(&F().panel, 0, 0); }},
      {"over_all_partial", [](Graphics& g) { g.DrawImage(&F().allPartial, 0, 0); }},
      {"over_tile", [](Graphics& g) { g.DrawImage(&F().tile, 5, 7); g.DrawImage(&F().tilePalette, 50, 7); }},
      {"add", [](Graphics& g) { g.SetDrawMode(DrawModeAdditive); g.DrawImage(&F().glow, 0, 0); }},
      {"tint", [](Graphics& g) { g.SetTintImages(true); g.SetColor(Color(255, 255, 255, 160)); g.DrawImage(&F().panel, 0, 0); }},
      {"fill", [](Graphics& g) { g.SetColor(Color(40, 90, 160, 100)); g.FillRect(0, 0, kW, kH); }},
  };
  std::printf("kernels: %s\n", BlendRows::Active().name);
  for (const auto& check : checks) {
    // A mismatch prints NO but does not change the exit code.
    std::printf("exact vs plain rules: %-16s %s\n", check.name, SameAsPlainKernels(check.draw) ? "yes" : "NO");
  }
}

#endif  // KIT_HAVE_PIXMAN

}  // namespace

// The first F() call here builds all the pictures before any benchmark runs.
int main(int argc, char** argv) {
#ifdef KIT_HAVE_PIXMAN
  PrintClasses("panel", F().panelPixels);
  PrintClasses("all_partial", F().allPartialPixels);
  PrintClasses("glow", F().glowPixels);
  PrintClasses("tile32", F().tilePixels);
  CheckExactness();
  return bench::runWithFigures(argc, argv, [](const bench::TimeCollector& c) {
    // Returns -1 when the benchmark or counter was not collected, for instance when a filter
    // excluded it.
    auto value = [&](const char* bench, const char* counter) {
      const auto found = c.counters.find(bench);
      if (found == c.counters.end()) return -1.0;
      const auto counterFound = found->second.find(counter);
      return counterFound == found->second.end() ? -1.0 : counterFound->second.value;
    };
    // A ratio above 1 means our side is slower than the reference.
    auto ratio = [&](const char* bench) { return value(bench, "ours_ns") / value(bench, "ref_ns"); };
    // Pixels per nanosecond times 1e3 is millions per second: 480000 pixels in 240000 ns gives
    // 2000 Mpx/s.
    auto mpix = [&](const char* bench, double pixels) { return pixels / value(bench, "ours_ns") * 1e3; };
    const double screen = static_cast<double>(kW) * kH;
    // The faster of pixman's two ways of copying is the reference.
    const double copyRef = std::min(value("BM_Copy", "ref_ns"), value("BM_CopyComposite", "ref_ns"));
    bench::printFigure("blit_copy_800x600_vs_pixman", value("BM_Copy", "ours_ns") / copyRef, "x");
    bench::printFigure("blit_over_800x600_vs_pixman", ratio("BM_Over"), "x");
    bench::printFigure("blit_over_tile32_vs_pixman", ratio("BM_OverTile"), "x");
    bench::printFigure("blit_add_800x600_vs_pixman", ratio("BM_Add"), "x");
    bench::printFigure("blit_fill_800x600_vs_pixman", ratio("BM_Fill"), "x");
    bench::printFigure("blit_over_800x600_vs_memcpy", ratio("BM_OverVsMemcpy"), "x");
    bench::printFigure("blit_tint_800x600_vs_pixman", ratio("BM_Tint"), "x");
    bench::printFigure("blit_over_800x600_all_partial_vs_pixman", ratio("BM_OverAllPartial"), "x");
    bench::printFigure("blit_over_tile32_palette_vs_pixman", ratio("BM_OverTilePalette"), "x");
    bench::printFigure("blit_copy_800x600_mpix", mpix("BM_Copy", screen), "Mpx/s");
    bench::printFigure("blit_over_800x600_mpix", mpix("BM_Over", screen), "Mpx/s");
    // 450 tiles of 32 x 32 pixels each.
    bench::printFigure("blit_over_tile32_mpix", mpix("BM_OverTile", 450.0 * kTile * kTile), "Mpx/s");
    bench::printFigure("blit_add_800x600_mpix", mpix("BM_Add", screen), "Mpx/s");
    bench::printFigure("blit_tint_800x600_mpix", mpix("BM_Tint", screen), "Mpx/s");
    bench::printFigure("blit_fill_800x600_mpix", mpix("BM_Fill", screen), "Mpx/s");
  });
#else
  (void)argc;
  (void)argv;
  std::printf("pixman is not installed: nothing to compare against\n");
  return 0;
#endif
}

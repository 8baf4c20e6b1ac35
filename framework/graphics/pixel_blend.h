// The blending arithmetic, one pixel at a time.  These are the rules every
// optimised blitter must reproduce bit for bit; tests compare against them.
//
// Pixels are 0xAARRGGBB.  Divisions truncate.  "Opaque destination" rules
// are what the general rules reduce to when the destination alpha is 255.
#pragma once

#include "framework/graphics/color.h"

#include <algorithm>
#include <cstdint>

namespace Kit::PixelBlend {

inline constexpr uint32_t kAlphaMask = 0xFF000000u;
inline constexpr uint32_t kColorMask = 0x00FFFFFFu;

constexpr int AlphaOf(uint32_t p) { return static_cast<int>(p >> 24); }
constexpr int RedOf(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
constexpr int GreenOf(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
constexpr int BlueOf(uint32_t p) { return static_cast<int>(p & 0xFF); }
constexpr uint32_t Pack(int a, int r, int g, int b) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
         (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

// Colour (r, g, b) with alpha a (1-255) composited over d:
//   Na = Da + (255 - Da) * a / 255; w = a * 255 / Na;
//   Dc = (c * w + Dc * (256 - w)) / 256; Da = Na.
// With Da = 255 this is Dc = (c * a + Dc * (256 - a)) / 256.
constexpr uint32_t Over(uint32_t d, int r, int g, int b, int a) {
  const int da = AlphaOf(d);
  const int na = da + (255 - da) * a / 255;
  const int w = a * 255 / na;
  const int keep = 256 - w;
  return Pack(na, (r * w + RedOf(d) * keep) / 256, (g * w + GreenOf(d) * keep) / 256,
              (b * w + BlueOf(d) * keep) / 256);
}

// Fill, normal mode.
constexpr uint32_t FillNormal(uint32_t d, const Color& c) {
  if (c.mAlpha >= 255) {
    return Pack(255, c.mRed, c.mGreen, c.mBlue);
  }
  if (c.mAlpha <= 0) {
    return d;
  }
  return Over(d, c.mRed, c.mGreen, c.mBlue, c.mAlpha);
}

// Amount a colour adds per channel in additive mode: c * Ca / 255.
constexpr uint32_t AdditiveFillAmount(const Color& c) {
  return Pack(0, c.mRed * c.mAlpha / 255, c.mGreen * c.mAlpha / 255, c.mBlue * c.mAlpha / 255);
}

// Adds the colour channels of amount to d, saturating; d's alpha is kept.
constexpr uint32_t AddSaturated(uint32_t d, uint32_t amount) {
  return (d & kAlphaMask) | Pack(0, std::min(255, RedOf(d) + RedOf(amount)),
                                 std::min(255, GreenOf(d) + GreenOf(amount)),
                                 std::min(255, BlueOf(d) + BlueOf(amount)));
}

// Fill, additive mode: Dc = min(255, Dc + Cc * Ca / 255), alpha unchanged.
constexpr uint32_t FillAdditive(uint32_t d, const Color& c) {
  return AddSaturated(d, AdditiveFillAmount(c));
}

// Blit, normal mode, colour opaque white: alpha 0 keeps d, alpha 255
// replaces it, anything between composites.
constexpr uint32_t BlitNormal(uint32_t d, uint32_t s) {
  const int sa = AlphaOf(s);
  if (sa == 0) {
    return d;
  }
  if (sa == 255) {
    return s;
  }
  return Over(d, RedOf(s), GreenOf(s), BlueOf(s), sa);
}

// Blit, normal mode, any other colour: alpha a = Ca * Sa / 255 (0 keeps d),
// colour S'c = Sc * Cc / 256, composited over d as above.
constexpr uint32_t BlitTinted(uint32_t d, uint32_t s, const Color& c) {
  const int a = c.mAlpha * AlphaOf(s) / 255;
  if (a == 0) {
    return d;
  }
  return Over(d, RedOf(s) * c.mRed / 256, GreenOf(s) * c.mGreen / 256, BlueOf(s) * c.mBlue / 256,
              a);
}

// Premultiplied form: colour channels c * (alpha + 1) / 256, alpha kept.
constexpr uint32_t Premultiply(uint32_t s) {
  const int a = AlphaOf(s);
  return Pack(a, RedOf(s) * (a + 1) / 256, GreenOf(s) * (a + 1) / 256, BlueOf(s) * (a + 1) / 256);
}

// Inverse of Premultiply as far as it goes (exact for alpha 255).
constexpr uint32_t Unpremultiply(uint32_t p) {
  const int a = AlphaOf(p);
  auto channel = [a](int c) { return std::min(255, c * 256 / (a + 1)); };
  return Pack(a, channel(RedOf(p)), channel(GreenOf(p)), channel(BlueOf(p)));
}

// What a source pixel adds in additive mode with colour opaque white.  A
// source with partially transparent pixels is weighted by alpha through its
// premultiplied form, Sc * (Sa + 1) / 256 (within one unit of Sc * Sa / 256;
// exact for alpha 0 and 255); without them the colour is added as it is, so
// fully transparent pixels add their colour too.
constexpr uint32_t AdditiveAmount(uint32_t s, bool sourceHasPartialAlpha) {
  return (sourceHasPartialAlpha ? Premultiply(s) : s) & kColorMask;
}

// Blit, additive mode, colour opaque white.
constexpr uint32_t BlitAdditive(uint32_t d, uint32_t s, bool sourceHasPartialAlpha) {
  return AddSaturated(d, AdditiveAmount(s, sourceHasPartialAlpha));
}

// Blit, additive mode, other colours: A = Sc * (Cc * Ca / 255) / 256, then
// A * Sa / 256 when the source has partial alpha; Dc = min(255, Dc + A).
constexpr uint32_t BlitAdditiveTinted(uint32_t d, uint32_t s, const Color& c,
                                      bool sourceHasPartialAlpha) {
  const uint32_t k = AdditiveFillAmount(c);
  const int sa = AlphaOf(s);
  auto amount = [&](int sc, int kc) {
    const int tinted = sc * kc / 256;
    return sourceHasPartialAlpha ? tinted * sa / 256 : tinted;
  };
  return AddSaturated(d, Pack(0, amount(RedOf(s), RedOf(k)), amount(GreenOf(s), GreenOf(k)),
                              amount(BlueOf(s), BlueOf(k))));
}

}  // namespace Kit::PixelBlend

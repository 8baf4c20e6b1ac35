// Colour value shared by all drawing code: four 0-255 channels, packed 0xAARRGGBB.
#pragma once

#include <cstdint>

namespace Kit {

struct Color {
  int mRed = 0;
  int mGreen = 0;
  int mBlue = 0;
  int mAlpha = 255;

  static const Color White;
  static const Color Black;

  constexpr Color() = default;
  constexpr Color(int red, int green, int blue) : mRed(red), mGreen(green), mBlue(blue) {}
  constexpr Color(int red, int green, int blue, int alpha)
      : mRed(red), mGreen(green), mBlue(blue), mAlpha(alpha) {}
  // Unpacks 0xAARRGGBB; an alpha byte of 0 unpacks as opaque, so 0xRRGGBB
  // literals mean opaque colours.
  explicit constexpr Color(uint32_t packed)
      : mRed(static_cast<int>((packed >> 16) & 0xFF)),
        mGreen(static_cast<int>((packed >> 8) & 0xFF)),
        mBlue(static_cast<int>(packed & 0xFF)),
        mAlpha(packed < 0x01000000u ? 255 : static_cast<int>(packed >> 24)) {}

  constexpr int GetRed() const { return mRed; }
  constexpr int GetGreen() const { return mGreen; }
  constexpr int GetBlue() const { return mBlue; }
  constexpr int GetAlpha() const { return mAlpha; }

  // 0xAARRGGBB; channels outside 0-255 are clamped first.
  uint32_t ToInt() const;

  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{255, 255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0, 255};

}  // namespace Kit

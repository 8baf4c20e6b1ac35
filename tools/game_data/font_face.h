// One FreeType face at one pixel size: finds an installed font file, renders
// hinted 8-bit antialiased glyphs by character code and reads kerning
// (the font's 'kern' table, else its GPOS pair kerning).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace GameData {

// One rendered glyph: coverage rows (0..255), its placement relative to the
// pen on the baseline, and the pen advance, all in whole pixels.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, row-major
  int left = 0;                        // ink's left edge from the pen
  int top = 0;                         // ink's top edge above the baseline
  int advance = 0;
};

// The first path of `candidates` that exists; throws std::runtime_error
// naming every path tried when none does.
std::filesystem::path FirstExistingFont(std::span<const std::filesystem::path> candidates);

class FontFace {
 public:
  FontFace(const std::filesystem::path& file, int pixelSize);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Nothing when the face has no glyph for the (Unicode = Latin-1) code.
  std::optional<GlyphBitmap> Render(std::uint32_t code) const;
  // The advance change, in whole pixels, when `second` follows `first`.
  int Kerning(std::uint32_t first, std::uint32_t second) const;
  std::string FamilyName() const;
  std::string StyleName() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace GameData

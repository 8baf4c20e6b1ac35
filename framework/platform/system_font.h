// Installed system fonts for SysFont: fontconfig picks the file for a face
// name, FreeType renders text at a pixel height into an 8-bit coverage
// bitmap. Contract: FindSystemFont returns nothing only when fontconfig
// knows no font at all (any other face name gets fontconfig's closest
// match); Open returns null for a file FreeType cannot read. One face is
// used by one thread at a time; different faces may be used in parallel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/platform/text_encoding.h"

namespace Kit {

struct FontMatch {
  std::filesystem::path file;
  int faceIndex = 0;
  std::string family;            // the family fontconfig chose
  bool synthesizeBold = false;   // bold asked for, the file is not bold
  bool synthesizeItalic = false; // italic asked for, the file is upright
};

std::optional<FontMatch> FindSystemFont(std::string_view face, bool bold, bool italic);

// In whole pixels; ascent above and descent below the baseline.
struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int height = 0;              // ascent + descent: the text cell
  int lineSpacing = 0;         // baseline to baseline, as the font advises
  int underlinePosition = 0;   // top of the underline, pixels below the baseline
  int underlineThickness = 1;
};

// Coverage 0..255 per pixel, row-major, width × height. The pen starts at
// (originX, baseline) and ends `advance` pixels to its right; ink that
// reaches left of the pen or beyond the cell is included, not cut.
struct CoverageBitmap {
  int width = 0;
  int height = 0;
  int originX = 0;
  int baseline = 0;
  int advance = 0;
  std::vector<std::uint8_t> coverage;
  std::uint8_t at(int x, int y) const { return coverage[static_cast<std::size_t>(y * width + x)]; }
};

class SystemFontFace {
 public:
  // `pixelHeight` is the em size in pixels (a point size × dpi / 72).
  static std::unique_ptr<SystemFontFace> Open(const FontMatch& match, int pixelHeight);
  static std::unique_ptr<SystemFontFace> Open(std::string_view face, int pixelHeight, bool bold, bool italic);
  ~SystemFontFace();
  SystemFontFace(const SystemFontFace&) = delete;
  SystemFontFace& operator=(const SystemFontFace&) = delete;

  const FontMetrics& Metrics() const { return metrics_; }
  int TextWidth(std::string_view text, TextEncoding encoding) const;
  CoverageBitmap Render(std::string_view text, TextEncoding encoding) const;

 private:
  struct Library;
  struct Glyph;
  SystemFontFace(std::unique_ptr<Library> library, const FontMatch& match);
  bool LoadGlyph(char32_t c, bool render) const;
  std::vector<Glyph> Layout(std::string_view text, TextEncoding encoding, bool render) const;

  std::unique_ptr<Library> library_;
  FontMatch match_;
  FontMetrics metrics_;
};

}  // namespace Kit

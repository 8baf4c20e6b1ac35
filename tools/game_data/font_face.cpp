// FreeType behind FontFace: light hinting for crisp small text, 8-bit
// antialiased coverage, kerning from 'kern' or GPOS.
#include "tools/game_data/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/game_data/font_pair_kerning.h"

namespace GameData {

namespace {

// Light hinting adjusts only vertically; Render pairs it with FT_RENDER_MODE_LIGHT.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

// Impl declares library before face, so members are destroyed in reverse order and the face is
// freed before its library.
struct LibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// FreeType lengths are 26.6 fixed point. Adding 32, half a pixel, before shifting by 6 rounds to
// nearest: 600 (9.375 px) gives 9, and 608 (9.5 px) gives 10.
int RoundPixels(FT_Pos value26_6) { return static_cast<int>((value26_6 + 32) >> 6); }

// The first call, with a null buffer, only asks for the length. A missing or empty GPOS, or a
// failed second read, yields an empty table.
std::vector<std::uint8_t> LoadGpos(FT_Face face) {
  FT_ULong length = 0;
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0 || length == 0) return {};
  std::vector<std::uint8_t> table(length);
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) != 0) return {};
  return table;
}

}  // namespace

struct FontFace::Impl {
  std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library;
  std::unique_ptr<FT_FaceRec_, FaceDeleter> face;
  // Kept to scale GPOS values from font units to pixels.
  int pixelSize = 0;
  PairKerning gpos{{}};
};

// The error_code overload stops an unreadable path from throwing, so it is just listed among the
// paths tried.
std::filesystem::path FirstExistingFont(std::span<const std::filesystem::path> candidates) {
  std::string tried;
  for (const auto& path : candidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
    tried += (tried.empty() ? "" : ", ") + path.string();
  }
  throw std::runtime_error("no font file found; tried " + tried);
}

// Each resource goes into Impl as soon as it exists, so a throw from a later step still frees the
// library and face.
FontFace::FontFace(const std::filesystem::path& file, int pixelSize) : mImpl(std::make_unique<Impl>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  mImpl->library.reset(library);
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw std::runtime_error("cannot open font " + file.string());
  mImpl->face.reset(face);
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    throw std::runtime_error("font " + file.string() + " has no size " + std::to_string(pixelSize));
  }
  mImpl->pixelSize = pixelSize;
  // GPOS is read only when the face has no kern table, the same test Kerning uses to pick its
  // source.
  if (!FT_HAS_KERNING(face)) mImpl->gpos = PairKerning(LoadGpos(face));
}

FontFace::~FontFace() = default;

std::optional<GlyphBitmap> FontFace::Render(std::uint32_t code) const {
  FT_Face face = mImpl->face.get();
  const FT_UInt index = FT_Get_Char_Index(face, code);
  // Glyph index 0 means the face has no glyph for the code, so nothing is returned instead of the
  // missing-glyph box.
  if (index == 0) return std::nullopt;
  if (FT_Load_Glyph(face, index, kLoadFlags) != 0) return std::nullopt;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) return std::nullopt;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Only 8-bit gray bitmaps are copied. An empty bitmap, such as a space, passes whatever its mode
  // and keeps its advance with zero size.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows > 0) return std::nullopt;
  GlyphBitmap glyph;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.advance = RoundPixels(slot->advance.x);
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
  for (int y = 0; y < glyph.height; ++y) {
    // Rows are addressed through pitch, which may exceed width, so each row is copied separately
    // into the packed coverage.
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    std::copy_n(row, glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
  }
  return glyph;
}

int FontFace::Kerning(std::uint32_t first, std::uint32_t second) const {
  FT_Face face = mImpl->face.get();
  const FT_UInt left = FT_Get_Char_Index(face, first);
  const FT_UInt right = FT_Get_Char_Index(face, second);
  if (left == 0 || right == 0) return 0;
  if (FT_HAS_KERNING(face)) {
    FT_Vector delta{};
    if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return RoundPixels(delta.x);
  }
  const int units = mImpl->gpos.Value(static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right));
  // GPOS values are in font units, scaled by pixelSize over units_per_EM and rounded. For example,
  // -100 units at 15 px on a 1000-unit em is -1.5, rounded to -2.
  return static_cast<int>(std::lround(static_cast<double>(units) * mImpl->pixelSize / face->units_per_EM));
}

// FreeType may leave the name null, which yields an empty string here.
std::string FontFace::FamilyName() const { return mImpl->face->family_name ? mImpl->face->family_name : ""; }

std::string FontFace::StyleName() const { return mImpl->face->style_name ? mImpl->face->style_name : ""; }

}  // namespace GameData

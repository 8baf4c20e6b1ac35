// fontconfig face lookup and FreeType text rendering for system fonts.
#include "framework/platform/system_font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <memory>
#include <mutex>

#include "framework/platform/debug_output.h"

namespace Kit {
namespace {

// Open accepts pixel heights from 1 to this bound and returns null outside that range.
constexpr int kMaxPixelHeight = 1024;
// The slant fontconfig uses for synthetic obliques: x += 0.2 × y, in 16.16.
constexpr FT_Fixed kObliqueShear = 0x0366A;

// Guards every fontconfig call in FindSystemFont, because all lookups share the one configuration,
// whichever thread calls.
std::mutex& FontconfigMutex() {
  static std::mutex mutex;
  return mutex;
}

// Our own fontconfig configuration, loaded on first use and released at
// exit, so the process ends without fontconfig memory left behind.
struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
FcConfig* Fontconfig() {
  // Built once, on the first call. When loading fails the pointer stays null and every later
  // FindSystemFont returns nullopt.
  static const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
  return config.get();
}

// ceil(units × pixels / unitsPerEm) for non-negative units.
int ScaleUp(long units, int pixels, int unitsPerEm) {
  if (units <= 0 || unitsPerEm <= 0) return 0;
  // Worked: 1900 units at 16 pixels with 2048 units per em gives (30400 + 2047) / 2048 = 15, where
  // plain division would give 14.
  return static_cast<int>((units * pixels + unitsPerEm - 1) / unitsPerEm);
}

int ScaleRound(long units, int pixels, int unitsPerEm) {
  if (unitsPerEm <= 0) return 0;
  // Rounds to nearest. Negative units are allowed here and truncate toward zero. Worked: 100 units
  // at 16 pixels, em 2048, gives (1600 + 1024) / 2048 = 1.
  return static_cast<int>((units * pixels + unitsPerEm / 2) / unitsPerEm);
}

// When a family has no bold face, fontconfig's own rules may already have
// raised the match's weight to bold and set `embolden`, so the weight alone
// does not tell whether the file is really bold.
bool NeedsSyntheticBold(FcPattern* matched) {
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(matched, FC_WEIGHT, 0, &weight);
  FcBool embolden = FcFalse;
  FcPatternGetBool(matched, FC_EMBOLDEN, 0, &embolden);
  // A weight below demibold means the file itself is lighter than bold; embolden set means
  // fontconfig already decided it must be thickened.
  return weight < FC_WEIGHT_DEMIBOLD || embolden == FcTrue;
}

// Likewise for italic: fontconfig marks an upright file as oblique and adds
// a shearing matrix for the renderer to apply.
bool NeedsSyntheticItalic(FcPattern* matched) {
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(matched, FC_SLANT, 0, &slant);
  FcMatrix* matrix = nullptr;
  const bool sheared = FcPatternGetMatrix(matched, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix != nullptr &&
                       matrix->xy != 0.0;
  // A roman slant means an upright file; a matrix with a nonzero xy is fontconfig's shear for a
  // fake oblique.
  return slant == FC_SLANT_ROMAN || sheared;
}

}  // namespace

// Owns one FreeType library and the single face opened in it; the face is freed before the library
// it belongs to.
struct SystemFontFace::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Library() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

// One character of a layout. The bitmap fields stay zero when nothing was rendered or the bitmap
// was not 8-bit gray.
struct SystemFontFace::Glyph {
  int penX = 0;
  int left = 0;  // bitmap offset from the pen
  int top = 0;   // bitmap rows above the baseline
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> pixels;
};

std::optional<FontMatch> FindSystemFont(std::string_view face, bool bold, bool italic) {
  const std::lock_guard lock(FontconfigMutex());
  FcConfig* config = Fontconfig();
  if (config == nullptr) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return std::nullopt;
  const std::string family(face);
  // With an empty name no family is added, so fontconfig's defaults alone pick the font.
  if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // The pattern is completed by the configuration's rules and then the defaults before matching;
  // FcFontMatch needs both steps done first.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* matched = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (matched == nullptr) return std::nullopt;

  std::optional<FontMatch> found;
  FcChar8* file = nullptr;
  // A match without a file yields nullopt. The strings are copied into FontMatch before
  // FcPatternDestroy frees the pattern that owns them.
  if (FcPatternGetString(matched, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
    FontMatch match;
    match.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(matched, FC_INDEX, 0, &match.faceIndex);
    FcChar8* matchedFamily = nullptr;
    if (FcPatternGetString(matched, FC_FAMILY, 0, &matchedFamily) == FcResultMatch && matchedFamily != nullptr) {
      match.family = reinterpret_cast<const char*>(matchedFamily);
    }
    // Synthesis is only considered for a style that was asked for.
    match.synthesizeBold = bold && NeedsSyntheticBold(matched);
    match.synthesizeItalic = italic && NeedsSyntheticItalic(matched);
    found = std::move(match);
  }
  FcPatternDestroy(matched);
  return found;
}

std::unique_ptr<SystemFontFace> SystemFontFace::Open(std::string_view face, int pixelHeight, bool bold, bool italic) {
  const std::optional<FontMatch> match = FindSystemFont(face, bold, italic);
  return match ? Open(*match, pixelHeight) : nullptr;
}

std::unique_ptr<SystemFontFace> SystemFontFace::Open(const FontMatch& match, int pixelHeight) {
  if (pixelHeight < 1 || pixelHeight > kMaxPixelHeight) return nullptr;
  auto library = std::make_unique<Library>();
  if (FT_Init_FreeType(&library->library) != 0) return nullptr;
  // Bitmap-only faces are refused. On every early return the Library destructor frees whatever was
  // created.
  if (FT_New_Face(library->library, match.file.c_str(), match.faceIndex, &library->face) != 0 ||
      !FT_IS_SCALABLE(library->face) || FT_Set_Pixel_Sizes(library->face, 0, static_cast<FT_UInt>(pixelHeight)) != 0) {
    DebugOutput("cannot use font " + match.file.string());
    return nullptr;
  }
  if (match.synthesizeItalic) {
    // A 16.16 matrix {xx, xy, yx, yy} that maps x to x + 0.2 y. It applies to every later glyph
    // load on this face.
    FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
    FT_Set_Transform(library->face, &shear, nullptr);
  }
  std::unique_ptr<SystemFontFace> font(new SystemFontFace(std::move(library), match));

  // Ascent and descent as the Windows text metrics give them: from the
  // OS/2 table's Windows values when present, rounded up to whole pixels.
  const FT_Face face = font->library_->face;
  const int em = face->units_per_EM;
  long ascender = face->ascender;
  long descender = -face->descender;
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
      os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
    ascender = os2->usWinAscent;
    descender = os2->usWinDescent;
  }
  FontMetrics& metrics = font->metrics_;
  // Worked: usWinAscent 1854, usWinDescent 434, em 2048 and 16 pixels give ascent ceil(14.48) = 15
  // and descent ceil(3.39) = 4, so height is 19.
  metrics.ascent = ScaleUp(ascender, pixelHeight, em);
  metrics.descent = ScaleUp(descender, pixelHeight, em);
  metrics.height = metrics.ascent + metrics.descent;
  // The font's advised spacing is used only when it exceeds the text cell.
  metrics.lineSpacing = std::max(metrics.height, ScaleUp(face->height, pixelHeight, em));
  metrics.underlineThickness = std::max(1, ScaleRound(face->underline_thickness, pixelHeight, em));
  // The font gives the underline's centre; we report its top row.
  metrics.underlinePosition =
      std::max(1, ScaleRound(-face->underline_position, pixelHeight, em) - metrics.underlineThickness / 2);
  return font;
}

SystemFontFace::SystemFontFace(std::unique_ptr<Library> library, const FontMatch& match)
    : library_(std::move(library)), match_(match) {}

SystemFontFace::~SystemFontFace() = default;

bool SystemFontFace::LoadGlyph(char32_t c, bool render) const {
  const FT_Face face = library_->face;
  // A character the font lacks shows the font's missing-glyph box (index 0).
  const FT_UInt index = FT_Get_Char_Index(face, c);
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) != 0) return false;
  // Emboldening comes before rendering, so the bitmap shows the thicker outline.
  if (match_.synthesizeBold) FT_GlyphSlot_Embolden(face->glyph);
  // Without rendering only the outline and advance are loaded, which is all TextWidth uses.
  return !render || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) == 0;
}

std::vector<SystemFontFace::Glyph> SystemFontFace::Layout(std::string_view text, TextEncoding encoding,
                                                          bool render) const {
  std::vector<Glyph> glyphs;
  int pen = 0;
  const FT_GlyphSlot slot = library_->face->glyph;
  for (const char32_t c : DecodeText(text, encoding)) {
    Glyph glyph;
    glyph.penX = pen;
    if (LoadGlyph(c, render)) {
      // The advance is in 26.6 fixed point, so adding 32 and shifting by 6 rounds to whole pixels:
      // 600 (9.375 px) becomes 632 >> 6 = 9.
      pen += static_cast<int>((slot->advance.x + 32) >> 6);
      // Only gray bitmaps are copied; in any other mode the glyph stays empty but still moves the
      // pen.
      if (render && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.pixels.resize(static_cast<std::size_t>(glyph.width * glyph.rows));
        for (int y = 0; y < glyph.rows; ++y) {
          // A row's pitch may differ from its width, so each row is copied on its own into a
          // buffer exactly width bytes wide.
          const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
          std::copy(row, row + glyph.width, glyph.pixels.begin() + static_cast<std::ptrdiff_t>(y * glyph.width));
        }
      }
    }
    glyphs.push_back(std::move(glyph));
  }
  // This entry's penX is the total advance. TextWidth and Render read it through back(), which
  // works because the entry exists even for empty text.
  Glyph end;  // the end of the text
  end.penX = pen;
  glyphs.push_back(std::move(end));
  return glyphs;
}

int SystemFontFace::TextWidth(std::string_view text, TextEncoding encoding) const {
  return Layout(text, encoding, false).back().penX;
}

CoverageBitmap SystemFontFace::Render(std::string_view text, TextEncoding encoding) const {
  const std::vector<Glyph> glyphs = Layout(text, encoding, true);
  CoverageBitmap out;
  out.advance = glyphs.back().penX;
  // The box starts as the pen's span and the font's cell, then grows to hold ink that reaches
  // outside them.
  int minX = 0;
  int maxX = out.advance;
  int above = metrics_.ascent;
  int below = metrics_.descent;
  for (const Glyph& g : glyphs) {
    if (g.width == 0 || g.rows == 0) continue;
    minX = std::min(minX, g.penX + g.left);
    maxX = std::max(maxX, g.penX + g.left + g.width);
    above = std::max(above, g.top);
    below = std::max(below, g.rows - g.top);
  }
  out.width = maxX - minX;
  out.height = above + below;
  // Worked: a glyph with left −2 at pen 0 makes minX −2, so originX is 2 and the box is 2 pixels
  // wider.
  out.originX = -minX;
  out.baseline = above;
  out.coverage.assign(static_cast<std::size_t>(out.width * out.height), 0);
  for (const Glyph& g : glyphs) {
    const int x0 = out.originX + g.penX + g.left;
    const int y0 = out.baseline - g.top;
    for (int y = 0; y < g.rows; ++y) {
      for (int x = 0; x < g.width; ++x) {
        std::uint8_t& cell = out.coverage[static_cast<std::size_t>((y0 + y) * out.width + x0 + x)];
        // Overlapping glyphs keep the larger coverage, so a shared pixel never exceeds 255.
        cell = std::max(cell, g.pixels[static_cast<std::size_t>(y * g.width + x)]);
      }
    }
  }
  return out;
}

}  // namespace Kit

// The game's two bitmap fonts: which installed face and size each uses, and
// writing its descriptor and glyph sheet below fonts/.
#include "tools/game_data/font_maker.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/graphics/image_loader.h"
#include "tools/game_data/font_descriptor_writer.h"
#include "tools/game_data/font_face.h"
#include "tools/game_data/font_sheet.h"
#include "tools/game_data/image_catalog.h"

namespace GameData {

namespace {

namespace fs = std::filesystem;

enum class Weight { Regular, Bold };

struct FontStyle {
  std::string_view id;  // FontCatalog identifier
  Weight weight;
  int pixelSize;
  int leading;           // extra pixels below each line
  double coverageGamma;  // < 1 darkens thin stems
};

// The default font carries buttons, numbers and dialog text (line ~18 px);
// the small one hint text, two lines in a 28 px box.
constexpr FontStyle kStyles[] = {
    {.id = "FONT_DEFAULT", .weight = Weight::Regular, .pixelSize = 15, .leading = 0, .coverageGamma = 0.85},
    {.id = "FONT_SMALL", .weight = Weight::Regular, .pixelSize = 10, .leading = 0, .coverageGamma = 0.8},
};

// A slab serif first; DejaVu Serif when Roboto Slab is not installed.
std::vector<fs::path> Candidates(Weight weight) {
  if (weight == Weight::Bold) {
    return {"/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"};
  }
  return {"/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Regular.otf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"};
}

const FontStyle& StyleOf(std::string_view id) {
  for (const FontStyle& style : kStyles) {
    if (style.id == id) return style;
  }
  throw std::runtime_error("no font style for " + std::string(id));
}

void WriteFont(const FontEntry& entry, const fs::path& folder) {
  const FontStyle& style = StyleOf(entry.id);
  const fs::path file = FirstExistingFont(Candidates(style.weight));
  const FontFace face(file, style.pixelSize);
  const BitmapFont font = RasteriseFont(face, style.leading, style.coverageGamma);
  const fs::path descriptor = folder / entry.file;
  const fs::path sheet = fs::path(entry.file).replace_extension(".png");
  const FontDescription description{
      .sheetFile = sheet.string(),
      .pointSize = style.pixelSize,
      .about = std::string(entry.id) + ": " + face.FamilyName() + " " + face.StyleName() + " at " +
               std::to_string(style.pixelSize) + " px, rasterised by game_data.",
  };
  if (!Kit::WritePng((folder / sheet).string(), font.sheet)) {
    throw std::runtime_error("cannot write " + (folder / sheet).string());
  }
  std::ofstream out(descriptor, std::ios::binary | std::ios::trunc);
  out << DescribeFont(font, description);
  if (!out) throw std::runtime_error("cannot write " + descriptor.string());
}

}  // namespace

void MakeFonts(const std::filesystem::path& fontsFolder) {
  fs::create_directories(fontsFolder);
  for (const FontEntry& entry : FontCatalog()) WriteFont(entry, fontsFolder);
}

}  // namespace GameData

// libFuzzer target: the font descriptor parser on arbitrary bytes must end
// every input with a loaded font or a reported error, and a loaded font must
// measure and draw at several sizes without crashing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image_font.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// Every image name loads this 16 x 16 sheet of a few colours.
std::shared_ptr<Kit::MemoryImage> Sheet() {
  static const std::shared_ptr<Kit::MemoryImage> sheet = [] {
    std::vector<std::uint32_t> pixels(16 * 16);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i % 3 == 0) ? 0u : 0xFF000000u | (i * 0x10101u);
    auto image = std::make_shared<Kit::MemoryImage>();
    image->SetBits(pixels.data(), 16, 16);
    return image;
  }();
  return sheet;
}

void exercise(Kit::ImageFont& font) {
  Kit::MemoryImage canvas;
  canvas.Create(64, 32);
  Kit::Graphics g(&canvas);
  const std::string text = "AVAV Hello, world! 'x' \x01\xff";
  for (const int pointSize : {font.GetDefaultPointSize(), 1, 12, 40}) {
    font.SetPointSize(pointSize);
    for (const char* tag : {"", "BOLD"}) {
      if (*tag != '\0') font.AddTag(tag);
      font.TextWidth(text);
      font.GetLineSpacing();
      std::vector<Kit::Rect> areas;
      int width = 0;
      font.DrawTextEx(g, 2, 20, text, Kit::Color(200, 100, 50, 128), g.GetClipRect(), &areas, &width);
      check(areas.size() <= Kit::ImageFont::kMaxGlyphCommands);
      if (*tag != '\0') check(font.RemoveTag(tag));
    }
  }
  const std::unique_ptr<Kit::Font> copy = font.Duplicate();
  copy->TextWidth(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t shown = 0;
  Kit::FontLoadContext context{
      .imageSource = [](const std::string&) { return Kit::FontImage{.image = Sheet(), .newlyLoaded = false}; },
      .errorReporter =
          [&](const std::string& text) {
            ++shown;
            check(text.starts_with("Font Descriptor Error in fuzz/font.txt\r\n"));
          },
  };
  auto fontData = std::make_shared<Kit::FontData>(context);
  const bool loaded = fontData->LoadFromText(bytes, "fuzz/font.txt");
  check(loaded == fontData->IsLoaded());
  // A failure always says why, and leaves nothing to draw with.
  if (!loaded) check(shown > 0 && !fontData->GetError().empty() && fontData->GetLayerCount() == 0);
  if (loaded) check(shown == 0);
  Kit::ImageFont font(fontData);
  exercise(font);
  return 0;
}

// Loads and releases single resource records: images through the shared
// image cache (with alpha files, alpha grids, cells, animation and the
// manifest's pixel switches), fonts (bitmap, widths-file, system and
// copies of other fonts) and sounds through a sound loader. Each load
// returns the error text users see, or nothing on success; a failed load
// leaves the record unloaded.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/graphics/font.h"
#include "framework/graphics/font_data.h"
#include "framework/resources/resource_records.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/resources/sound_loader.h"

namespace Kit {

class ResourceRecordLoader {
 public:
  // The loaded font with an id, or null ("!ref:" fonts copy it).
  using FontFinder = std::function<Font*(const std::string& id)>;

  ResourceRecordLoader(SharedImageCache& images, SoundLoader& sounds);

  std::optional<std::string> LoadImage(ImageRes& record) const;
  std::optional<std::string> LoadSound(SoundRes& record) const;
  // A bitmap font whose descriptor failed gives "Failed to load font: <path>"
  // followed by the descriptor's first report (file, line and command).
  std::optional<std::string> LoadFont(FontRes& record, const FontFinder& findFont) const;

  void Unload(ImageRes& record) const { record.image.reset(); }
  void Unload(SoundRes& record) const;
  void Unload(FontRes& record) const;

  // The "nobits3d"/"nobits2d" switches depend on the renderer in use.
  void SetHardwareAccelerated(bool accelerated) { accelerated_ = accelerated; }
  // Glyph sheets of bitmap fonts and where their descriptor errors go; by
  // default sheets come from the shared image cache and errors are kept.
  void SetFontLoadContext(FontLoadContext context) { fontContext_ = std::move(context); }

 private:
  std::optional<std::string> applyAlphaFiles(const ImageRes& record, MemoryImage& image) const;
  void applySwitches(const ImageRes& record, MemoryImage& image) const;

  SharedImageCache& images_;
  SoundLoader& sounds_;
  FontLoadContext fontContext_;
  bool accelerated_ = false;
};

}  // namespace Kit

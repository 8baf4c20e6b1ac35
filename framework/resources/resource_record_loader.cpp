// Loading one image, font or sound record, with the manifest's error texts.
#include "framework/resources/resource_record_loader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/graphics/decoded_picture.h"
#include "framework/graphics/image_font.h"
#include "framework/graphics/image_loader.h"
#include "framework/graphics/sys_font.h"

namespace Kit {
namespace {

// Paths keep these prefixes because readBase adds no default folder to paths starting with "!";
// LoadFont strips them by their length.
constexpr std::string_view kSysFontPrefix = "!sys:";
constexpr std::string_view kRefFontPrefix = "!ref:";

std::string failedImage(const std::string& path) { return "Failed to load image: " + path; }
std::string failedFont(const std::string& path) { return "Failed to load font: " + path; }

// A descriptor that failed says where and why (file, line, command) in its
// first report; the player gets that with the failure in one text.
std::string failedDescriptor(const std::string& path, const FontData& data) {
  // Only the first report is shown; with none, the plain failure text is used.
  const std::vector<std::string>& reports = data.GetErrorReports();
  if (reports.empty()) return failedFont(path);
  return failedFont(path) + "\r\n\r\n" + reports.front();
}

std::uint32_t withAlpha(std::uint32_t pixel, std::uint32_t alphaSource) {
  // Keeps the colour bits and takes the source's low byte as alpha: pixel 0x80112233 with source
  // 0x000000FF gives 0xFF112233.
  return (pixel & 0x00FFFFFFu) | (alphaSource & 0xFFu) << 24;
}

// The blue channel of the alpha file becomes the alpha of every pixel.
std::optional<std::string> applyAlphaImage(const ImageRes& record, MemoryImage& image) {
  const std::optional<DecodedPicture> alpha = LoadPicture(record.alphaImage, true);
  if (!alpha) return failedImage(record.alphaImage);
  // The alpha file must match the image exactly in width and height before any pixel is changed.
  if (alpha->width != image.GetWidth() || alpha->height != image.GetHeight()) {
    return "AlphaImage size mismatch between " + record.path + " and " + record.alphaImage;
  }
  std::uint32_t* const bits = image.GetBits();
  const std::size_t count = alpha->pixels.size();
  for (std::size_t i = 0; i < count; ++i) bits[i] = withAlpha(bits[i], alpha->pixels[i]);
  image.BitsChanged();
  return std::nullopt;
}

// One cell's alpha, applied to every cell of the grid.
std::optional<std::string> applyAlphaGrid(const ImageRes& record, MemoryImage& image) {
  const std::optional<DecodedPicture> grid = LoadPicture(record.alphaGrid, true);
  if (!grid) return failedImage(record.alphaGrid);
  // Cells come from integer division. A 100-pixel-wide image with 3 cols has 33-pixel cells, so
  // the grid must be 33 wide, and the last pixel column keeps its own alpha.
  const int cellWidth = image.GetWidth() / record.cols;
  const int cellHeight = image.GetHeight() / record.rows;
  if (grid->width != cellWidth || grid->height != cellHeight) {
    return "GridAlphaImage size mismatch between " + record.path + " and " + record.alphaGrid;
  }
  std::uint32_t* const bits = image.GetBits();
  const auto width = static_cast<std::size_t>(image.GetWidth());
  for (int row = 0; row < record.rows; ++row) {
    for (int col = 0; col < record.cols; ++col) {
      for (int y = 0; y < cellHeight; ++y) {
        // line is where this image row starts in the full picture, and gridLine is the matching
        // row of the one-cell alpha picture, which is reused for every cell.
        const std::size_t line = static_cast<std::size_t>(row * cellHeight + y) * width;
        const std::size_t gridLine = static_cast<std::size_t>(y) * static_cast<std::size_t>(cellWidth);
        for (int x = 0; x < cellWidth; ++x) {
          std::uint32_t& pixel = bits[line + static_cast<std::size_t>(col * cellWidth + x)];
          pixel = withAlpha(pixel, grid->pixels[gridLine + static_cast<std::size_t>(x)]);
        }
      }
    }
  }
  image.BitsChanged();
  return std::nullopt;
}

}  // namespace

ResourceRecordLoader::ResourceRecordLoader(SharedImageCache& images, SoundLoader& sounds)
    : images_(images), sounds_(sounds) {}

// The alpha image runs before the grid, so where both are given the grid's alpha ends up in the
// pixels. The first error stops the work and is returned.
std::optional<std::string> ResourceRecordLoader::applyAlphaFiles(const ImageRes& record, MemoryImage& image) const {
  if (!record.alphaImage.empty()) {
    if (std::optional<std::string> error = applyAlphaImage(record, image)) return error;
  }
  if (!record.alphaGrid.empty()) {
    if (std::optional<std::string> error = applyAlphaGrid(record, image)) return error;
  }
  return std::nullopt;
}

void ResourceRecordLoader::applySwitches(const ImageRes& record, MemoryImage& image) const {
  image.CommitBits();
  // nobits always releases. Otherwise nobits3d counts only with a hardware renderer and nobits2d
  // only without one, so nobits3d on the software renderer keeps the pixels.
  const bool release = record.releasePixels || (accelerated_ ? record.releasePixels3d : record.releasePixels2d);
  image.SetReleasePixelsWanted(release);
  // Only images without partial alpha are moved to the display surface and lose their pixels here.
  if (record.ddSurface && !image.HasPartialAlpha()) {
    image.SetKeepInSurface(true);
    image.ReleasePixels();
  }
  // An image kept in the display surface is palettized when its pixels are
  // next rebuilt; the display reads the wish from the image.
  image.SetPaletteWanted(record.palettize);
  if (record.palettize && !image.GetKeepInSurface()) image.Palettize();
  // The texture-format and subdivision switches mean nothing to the
  // software renderer; they stay in the record for a renderer that cares.
  image.SetAnimation(record.animation);
  image.SetCells(record.rows, record.cols);
  // The release comes after every other step that works on the image.
  if (release) image.ReleasePixels();
}

std::optional<std::string> ResourceRecordLoader::LoadImage(ImageRes& record) const {
  bool created = false;
  // Path and variant pick the cache entry; the alpha colour matters only when this call creates
  // it.
  SharedImageRef image = images_.GetSharedImage(record.path, record.variant, record.alphaColor, &created);
  if (!image) return failedImage(record.path);
  // Alpha files are applied only by the call that loaded the image. Later records sharing the
  // entry get it with its alpha already set, yet each call still applies its own switches.
  if (created) {
    if (std::optional<std::string> error = applyAlphaFiles(record, *image)) {
      // The cached copy lacks its alpha; a later request must load it anew.
      images_.Forget(record.path, record.variant);
      return error;
    }
  }
  applySwitches(record, *image);
  record.image = std::move(image);
  return std::nullopt;
}

std::optional<std::string> ResourceRecordLoader::LoadSound(SoundRes& record) const {
  const int id = sounds_.GetFreeSoundId();
  if (id < 0) return "Out of free sound ids";
  if (!sounds_.LoadSound(id, record.path)) return "Failed to load sound: " + record.path;
  // Volume and pan are set only when the manifest gave them; otherwise the sound loader's own
  // values stay.
  if (record.volume >= 0.0) sounds_.SetBaseVolume(id, record.volume);
  if (record.pan != 0) sounds_.SetBasePan(id, record.pan);
  record.soundId = id;
  return std::nullopt;
}

std::optional<std::string> ResourceRecordLoader::LoadFont(FontRes& record, const FontFinder& findFont) const {
  if (record.sysFont) {
    auto font = std::make_unique<SysFont>(record.path.substr(kSysFontPrefix.size()), record.size, record.bold,
                                          record.italic, record.underline);
    font->SetShadow(record.shadow);
    // A font no face could be opened for would draw nothing at all.
    if (!font->IsValid()) return failedFont(record.path);
    record.font = std::move(font);
    return std::nullopt;
  }

  std::unique_ptr<Font> font;
  std::shared_ptr<MemoryImage> glyphImage;
  if (!record.imageFile.empty()) {
    // The sheet of a widths-file font is loaded outside the cache. The record also holds it in
    // glyphImage, so it is released together with the font.
    glyphImage = images_.LoadUnshared(record.imageFile);
    if (!glyphImage) return failedImage(record.imageFile);
    glyphImage->CommitBits();
    font = std::make_unique<ImageFont>(glyphImage, record.path);
  } else if (record.path.starts_with(kRefFontPrefix)) {
    const std::string sourceId = record.path.substr(kRefFontPrefix.size());
    // An empty finder is treated like an unknown id.
    const Font* const source = findFont ? findFont(sourceId) : nullptr;
    if (source == nullptr) return "Ref font not found: " + sourceId;
    font = source->Duplicate();
  } else {
    // The context is copied, so filling in the image source never changes the stored one; without
    // a source, fonts read their sheets through the shared cache.
    FontLoadContext context = fontContext_;
    if (!context.imageSource) context.imageSource = images_.FontSource();
    font = std::make_unique<ImageFont>(record.path, std::move(context));
  }

  // Whichever branch produced an ImageFont, its descriptor must have loaded before tags are added
  // and Prepare runs.
  if (auto* const imageFont = dynamic_cast<ImageFont*>(font.get())) {
    if (!imageFont->HasFontData()) return failedDescriptor(record.path, imageFont->GetFontData());
    for (const std::string& tag : record.tags) imageFont->AddTag(tag);
    imageFont->Prepare();
  }
  record.font = std::move(font);
  // Outside the widths-file form glyphImage is empty, so this also clears one left over from an
  // earlier load.
  record.glyphImage = std::move(glyphImage);
  return std::nullopt;
}

void ResourceRecordLoader::Unload(SoundRes& record) const {
  if (record.soundId >= 0) sounds_.ReleaseSound(record.soundId);
  // Marked unloaded so that a second Unload does not release the id again.
  record.soundId = -1;
}

void ResourceRecordLoader::Unload(FontRes& record) const {
  record.font.reset();
  record.glyphImage.reset();
}

}  // namespace Kit

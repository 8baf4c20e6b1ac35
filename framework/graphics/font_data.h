// The parsed form of a bitmap font, shared by a font and its duplicates:
// the layers a font descriptor builds, the character map and the default
// point size. Loading never throws: a bad descriptor is reported (one pop-up
// text per error, naming file and line) and leaves the data without layers.
// Glyph sheets are fetched through an injectable image source so that the
// application can serve them from its shared image cache.
#pragma once

#include "framework/graphics/desc_parser.h"
#include "framework/graphics/font_layer.h"
#include "framework/graphics/memory_image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kit {

// Font-specific error texts, word for word as users see them.
namespace FontError {
inline constexpr std::string_view kUndefinedLayer = "Undefined Layer";
inline constexpr std::string_view kLayerAlreadyExists = "Layer Already Exists";
inline constexpr std::string_view kFailedToLoadImage = "Failed to Load Image";
inline constexpr std::string_view kLayerImageNotSet = "Layer image not set";
inline constexpr std::string_view kImageRectOutOfBounds = "Image rectangle out of bounds";
}  // namespace FontError

// A glyph sheet handed out by the image source. newlyLoaded tells whether
// this request loaded the file (only then is the sheet palettized).
struct FontImage {
  std::shared_ptr<MemoryImage> image;  // null when the file cannot be loaded
  bool newlyLoaded = false;
};

// Loads an image by path (relative to the program folder, as the package
// layer sees it). Called on whichever thread loads the font.
using FontImageSource = std::function<FontImage(const std::string& path)>;
// Shows one error text to the user.
using FontErrorReporter = std::function<void(const std::string& text)>;

struct FontLoadContext {
  // Empty: each sheet is loaded privately with the image loader.
  FontImageSource imageSource = {};
  // Empty: errors are only kept (GetErrorReports).
  FontErrorReporter errorReporter = {};
};

class FontData : public DescParser {
 public:
  explicit FontData(FontLoadContext context = {});
  ~FontData() override;

  // Reads a font descriptor through the package layer. False (and no
  // layers) when the file is missing or any command fails.
  bool Load(std::string_view descriptorPath);
  // The same for descriptor text in memory; fileName is used in error texts
  // and as the folder that image names are relative to.
  bool LoadFromText(std::string_view text, std::string_view fileName);
  // The widths-file form: one unnamed layer whose glyphs are laid out left
  // to right across image in the order the file lists them. The file is read
  // from the file system directly. False (no layers) when it cannot be read.
  bool LoadWidthsFile(std::shared_ptr<MemoryImage> image, std::string_view widthsPath);

  bool IsLoaded() const { return mInitialized; }
  int GetDefaultPointSize() const { return mDefaultPointSize; }
  // Every character code goes through this map before any lookup.
  std::uint8_t MapChar(char c) const { return mCharMap[static_cast<std::uint8_t>(c)]; }
  const std::array<std::uint8_t, kFontCharCount>& GetCharMap() const { return mCharMap; }

  // Layers in creation order.
  std::size_t GetLayerCount() const { return mFontLayers.size(); }
  const FontLayer& GetLayer(std::size_t index) const { return *mFontLayers[index]; }
  // By name, case-insensitive; null when there is none.
  const FontLayer* FindLayer(std::string_view name) const;

  const std::string& GetFontDescFileName() const { return mFontDescFileName; }
  // Every error text shown for the last load, in order, each in the form
  // the user sees.
  const std::vector<std::string>& GetErrorReports() const { return mErrorReports; }

 protected:
  bool HandleCommand(const ListDataElement& params) override;
  bool Error(std::string_view text) override;

 private:
  struct Command;
  static std::span<const Command> Commands();

  void Reset(std::string_view fileName);
  FontLayer* Layer(std::string_view name);
  // The layer named by a parameter; reports "Undefined Layer" and then
  // "Invalid Paramater Type" when there is none.
  FontLayer* LayerParam(const DataElement& param);
  bool LayerNameParam(const DataElement& param, std::string& name);
  FontLayer& AddLayer(const std::string& name, const FontLayer* source);
  FontImage LoadSheet(const std::string& path) const;

  // Command handlers (font_data_commands.cpp).
  bool CmdDefine(const ListDataElement& p, const Command& c);
  bool CmdCreateHorzSpanRectList(const ListDataElement& p, const Command& c);
  bool CmdSetDefaultPointSize(const ListDataElement& p, const Command& c);
  bool CmdSetCharMap(const ListDataElement& p, const Command& c);
  bool CmdCreateLayer(const ListDataElement& p, const Command& c);
  bool CmdCreateLayerFrom(const ListDataElement& p, const Command& c);
  bool CmdLayerTags(const ListDataElement& p, const Command& c);
  bool CmdLayerPointRange(const ListDataElement& p, const Command& c);
  bool CmdLayerInt(const ListDataElement& p, const Command& c);
  bool CmdLayerSetImage(const ListDataElement& p, const Command& c);
  bool CmdLayerSetDrawMode(const ListDataElement& p, const Command& c);
  bool CmdLayerColor(const ListDataElement& p, const Command& c);
  bool CmdLayerSetOffset(const ListDataElement& p, const Command& c);
  bool CmdLayerCharInts(const ListDataElement& p, const Command& c);
  bool CmdLayerSetImageMap(const ListDataElement& p, const Command& c);
  bool CmdLayerSetCharOffsets(const ListDataElement& p, const Command& c);
  bool CmdLayerSetKerningPairs(const ListDataElement& p, const Command& c);

  FontLoadContext mContext;
  bool mInitialized = false;
  int mDefaultPointSize = 0;
  std::array<std::uint8_t, kFontCharCount> mCharMap{};
  std::vector<std::unique_ptr<FontLayer>> mFontLayers;
  std::map<std::string, FontLayer*> mFontLayerMap;  // upper-case name
  std::string mFontDescFileName;
  std::string mFontErrorHeader;
  std::vector<std::string> mErrorReports;
};

}  // namespace Kit

// Bitmap font data: loading a descriptor or a widths file, layers, errors.
#include "framework/graphics/font_data.h"

#include "framework/graphics/image_loader.h"
#include "framework/files/package_interface.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <numeric>

namespace Kit {
namespace {

// Start of every report that Error builds; Reset appends the descriptor file name and a CRLF to
// it.
constexpr std::string_view kErrorHeading = "Font Descriptor Error in ";

// The folder part of a path, with its trailing separator ("" for none).
std::string FolderOf(std::string_view path) {
  // Either kind of slash counts: "fonts/big.txt" gives "fonts/", and a bare "big.txt" gives an
  // empty string.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

// Reads whitespace-separated numbers and characters of a widths file.
class WidthsReader {
 public:
  explicit WidthsReader(std::string text) : mText(std::move(text)) {}

  bool AtEnd() {
    SkipBlanks();
    return mPos >= mText.size();
  }
  bool ReadInt(int& value) {
    SkipBlanks();
    const char* begin = mText.data() + mPos;
    const char* end = mText.data() + mText.size();
    // from_chars neither skips blanks nor accepts a leading plus sign; on a non-number or an
    // out-of-range value it fails and the position stays put.
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc()) return false;
    mPos += static_cast<std::size_t>(result.ptr - begin);
    return true;
  }
  // The next non-blank character.
  char ReadChar() {
    SkipBlanks();
    // Callers ask AtEnd first, which also skips the blanks, so a character is waiting here.
    return mText[mPos++];
  }

 private:
  void SkipBlanks() {
    while (mPos < mText.size() && std::isspace(static_cast<unsigned char>(mText[mPos]))) ++mPos;
  }

  std::string mText;
  std::size_t mPos = 0;
};

}  // namespace

FontData::FontData(FontLoadContext context) : mContext(std::move(context)) { Reset(""); }

FontData::~FontData() = default;

void FontData::Reset(std::string_view fileName) {
  mInitialized = false;
  mDefaultPointSize = 0;
  // Identity map: each code maps to itself until SetCharMap or the case fallback changes it.
  std::iota(mCharMap.begin(), mCharMap.end(), std::uint8_t{0});
  mFontLayers.clear();
  mFontLayerMap.clear();
  mFontDescFileName = fileName;
  mFontErrorHeader = std::string(kErrorHeading) + mFontDescFileName + "\r\n";
  // Cleared so GetErrorReports covers only the latest load.
  mErrorReports.clear();
}

bool FontData::Load(std::string_view descriptorPath) {
  const std::optional<std::vector<std::uint8_t>> bytes = PakReadFile(descriptorPath);
  if (!bytes) {
    // Reset with the path so the header names it; the qualified call skips FontData::Error, so
    // this failure adds no report and reaches no errorReporter.
    Reset(descriptorPath);
    // Not shown: whoever asked for the font says which one failed to load.
    DescParser::Error(DescError::kUnableToOpenFile);
    return false;
  }
  // The descriptor path stays the file name, so image names inside it resolve against its folder.
  return LoadFromText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                      descriptorPath);
}

bool FontData::LoadFromText(std::string_view text, std::string_view fileName) {
  Reset(fileName);
  const bool ok = LoadDescriptorText(text);
  if (!ok) {
    // A font whose descriptor failed has no layers and draws nothing.
    mFontLayers.clear();
    mFontLayerMap.clear();
  }
  mInitialized = ok;
  return ok;
}

bool FontData::LoadWidthsFile(std::shared_ptr<MemoryImage> image, std::string_view widthsPath) {
  // Reset first, so a failed call still leaves no layers from any earlier load.
  Reset(widthsPath);
  if (!image) return false;
  std::string path(widthsPath);
  // Backslashes become slashes before opening: fonts\a.txt opens as fonts/a.txt.
  std::replace(path.begin(), path.end(), '\\', '/');
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  WidthsReader reader(std::string(std::istreambuf_iterator<char>(file), {}));
  int spaceWidth = 0;
  int ascent = 0;
  // The file starts with the space width and the ascent; without both there is no layer.
  if (!reader.ReadInt(spaceWidth) || !reader.ReadInt(ascent)) return false;

  FontLayer& layer = AddLayer("", nullptr);
  const int imageWidth = image->GetWidth();
  const int imageHeight = image->GetHeight();
  layer.mImage = std::move(image);
  layer.mDefaultHeight = imageHeight;
  layer.mAscent = ascent;
  layer.mCharData[' '].mWidth = spaceWidth;
  std::array<bool, kFontCharCount> hasWidth{};
  hasWidth[' '] = true;
  // Running left edge of the next glyph, kept wide so a long run of widths cannot overflow.
  long long x = 0;
  while (!reader.AtEnd()) {
    const auto c = static_cast<std::uint8_t>(reader.ReadChar());
    int width = 0;
    // A character with no number after it ends the list; what was read so far stays.
    if (!reader.ReadInt(width)) break;
    CharData& data = layer.mCharData[c];
    data.mWidth = width;
    // A glyph that would reach past the sheet is never drawn.
    const bool fits = width >= 0 && x + width <= imageWidth;
    // Sheet 100 wide, x 90, width 15: 105 is past the edge, so the rect is empty, yet x still
    // grows by 15 and the advance width is kept.
    data.mImageRect = fits ? Rect(static_cast<int>(x), 0, width, imageHeight) : Rect();
    // A repeated character keeps its last entry, but each entry still took its own slice of the
    // sheet.
    hasWidth[c] = true;
    x += std::max(width, 0);
  }
  // Letters of one case only: the other case shows them.
  for (int upper = 'A'; upper <= 'Z'; ++upper) {
    const int lower = upper - 'A' + 'a';
    // Only letters without a width of their own are mapped: a file with 'a' but no 'A' sends 'A'
    // to 'a'; with both, neither changes.
    if (!hasWidth[upper] && hasWidth[lower]) mCharMap[upper] = static_cast<std::uint8_t>(lower);
    if (!hasWidth[lower] && hasWidth[upper]) mCharMap[lower] = static_cast<std::uint8_t>(upper);
  }
  mInitialized = true;
  return true;
}

const FontLayer* FontData::FindLayer(std::string_view name) const {
  // Names are stored upper-case, so "main" and "Main" find the same layer.
  const auto found = mFontLayerMap.find(ToUpper(name));
  return found == mFontLayerMap.end() ? nullptr : found->second;
}

FontLayer* FontData::Layer(std::string_view name) {
  const auto found = mFontLayerMap.find(ToUpper(name));
  return found == mFontLayerMap.end() ? nullptr : found->second;
}

bool FontData::LayerNameParam(const DataElement& param, std::string& name) {
  if (param.IsList()) return Error(DescError::kInvalidParameterType);
  // Layer names are written bare; a quoted one is taken without its quotes.
  name = Unquote(static_cast<const SingleDataElement&>(param).GetString());
  return true;
}

FontLayer* FontData::LayerParam(const DataElement& param) {
  std::string name;
  if (!LayerNameParam(param, name)) return nullptr;
  FontLayer* layer = Layer(name);
  if (layer == nullptr) {
    Error(FontError::kUndefinedLayer);
    Error(DescError::kInvalidParameterType);
  }
  return layer;
}

FontLayer& FontData::AddLayer(const std::string& name, const FontLayer* source) {
  // A new layer starts as a copy of every field of source, then takes its own name.
  auto layer = source != nullptr ? std::make_unique<FontLayer>(*source) : std::make_unique<FontLayer>();
  layer->mName = name;
  // The unique_ptr keeps the layer at one address, so the map's raw pointer stays valid as the
  // vector grows.
  FontLayer& added = *layer;
  mFontLayers.push_back(std::move(layer));
  // An existing entry for the name is overwritten; the descriptor commands check Layer first.
  mFontLayerMap[ToUpper(name)] = &added;
  return added;
}

FontImage FontData::LoadSheet(const std::string& file) const {
  // Relative to the descriptor's folder: "fonts/big.txt" with "big.png" gives "fonts/big.png".
  const std::string path = FolderOf(mFontDescFileName) + file;
  if (mContext.imageSource) return mContext.imageSource(path);
  auto image = std::make_shared<MemoryImage>();
  if (!LoadImageFile(*image, path, true)) return {};
  return {.image = std::move(image), .newlyLoaded = true};
}

bool FontData::Error(std::string_view text) {
  DescParser::Error(text);
  std::string report = mFontErrorHeader + std::string(text);
  // Line number and excerpt are added only while a command is being handled.
  if (InCommand()) {
    report += " on Line " + std::to_string(GetCurrentLineNum()) + ":\r\n\r\n" + PrintableExcerpt(GetCurrentLine());
  }
  mErrorReports.push_back(report);
  if (mContext.errorReporter) mContext.errorReporter(report);
  // Always false, so handlers can return Error(...) directly.
  return false;
}

}  // namespace Kit

// The commands of the font descriptor language, one handler each, chosen
// from a table by name.
#include "framework/graphics/font_data.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Kit {

// One table row per command; run is the handler, and the generic handlers learn from the member
// pointer which field to set, the other pointers staying null.
struct FontData::Command {
  std::string_view name;
  // "LayerSetHeight Main 12" has three elements, so its row says 3.
  std::size_t paramCount;  // including the command name
  bool (FontData::*run)(const ListDataElement&, const Command&);
  // The field a generic handler sets.
  int FontLayer::*layerInt = nullptr;
  Color FontLayer::*layerColor = nullptr;
  std::vector<std::string> FontLayer::*layerTags = nullptr;
  int CharData::*charInt = nullptr;
};

namespace {

using Cmd = FontData;

// Unchecked cast: callers make sure the element is not a list.
const std::string& TokenOf(const DataElement& element) {
  return static_cast<const SingleDataElement&>(element).GetString();
}

}  // namespace

std::span<const FontData::Command> FontData::Commands() {
  // Built once, on the first call, and shared by every FontData.
  static const Command table[] = {
      {.name = "Define", .paramCount = 3, .run = &Cmd::CmdDefine},
      {.name = "CreateHorzSpanRectList", .paramCount = 4, .run = &Cmd::CmdCreateHorzSpanRectList},
      {.name = "SetDefaultPointSize", .paramCount = 2, .run = &Cmd::CmdSetDefaultPointSize},
      {.name = "SetCharMap", .paramCount = 3, .run = &Cmd::CmdSetCharMap},
      {.name = "CreateLayer", .paramCount = 2, .run = &Cmd::CmdCreateLayer},
      {.name = "CreateLayerFrom", .paramCount = 3, .run = &Cmd::CmdCreateLayerFrom},
      {.name = "LayerRequireTags", .paramCount = 3, .run = &Cmd::CmdLayerTags,
       .layerTags = &FontLayer::mRequiredTags},
      {.name = "LayerExcludeTags", .paramCount = 3, .run = &Cmd::CmdLayerTags,
       .layerTags = &FontLayer::mExcludedTags},
      {.name = "LayerPointRange", .paramCount = 4, .run = &Cmd::CmdLayerPointRange},
      {.name = "LayerSetPointSize", .paramCount = 3, .run = &Cmd::CmdLayerInt,
       .layerInt = &FontLayer::mPointSize},
      {.name = "LayerSetHeight", .paramCount = 3, .run = &Cmd::CmdLayerInt, .layerInt = &FontLayer::mHeight},
      {.name = "LayerSetImage", .paramCount = 3, .run = &Cmd::CmdLayerSetImage},
      {.name = "LayerSetDrawMode", .paramCount = 3, .run = &Cmd::CmdLayerSetDrawMode},
      {.name = "LayerSetColorMult", .paramCount = 3, .run = &Cmd::CmdLayerColor,
       .layerColor = &FontLayer::mColorMult},
      {.name = "LayerSetColorAdd", .paramCount = 3, .run = &Cmd::CmdLayerColor,
       .layerColor = &FontLayer::mColorAdd},
      {.name = "LayerSetAscent", .paramCount = 3, .run = &Cmd::CmdLayerInt, .layerInt = &FontLayer::mAscent},
      {.name = "LayerSetAscentPadding", .paramCount = 3, .run = &Cmd::CmdLayerInt,
       .layerInt = &FontLayer::mAscentPadding},
      {.name = "LayerSetLineSpacingOffset", .paramCount = 3, .run = &Cmd::CmdLayerInt,
       .layerInt = &FontLayer::mLineSpacingOffset},
      {.name = "LayerSetOffset", .paramCount = 3, .run = &Cmd::CmdLayerSetOffset},
      {.name = "LayerSetCharWidths", .paramCount = 4, .run = &Cmd::CmdLayerCharInts,
       .charInt = &CharData::mWidth},
      {.name = "LayerSetSpacing", .paramCount = 3, .run = &Cmd::CmdLayerInt, .layerInt = &FontLayer::mSpacing},
      {.name = "LayerSetImageMap", .paramCount = 4, .run = &Cmd::CmdLayerSetImageMap},
      {.name = "LayerSetCharOffsets", .paramCount = 4, .run = &Cmd::CmdLayerSetCharOffsets},
      {.name = "LayerSetKerningPairs", .paramCount = 4, .run = &Cmd::CmdLayerSetKerningPairs},
      {.name = "LayerSetBaseOrder", .paramCount = 3, .run = &Cmd::CmdLayerInt,
       .layerInt = &FontLayer::mBaseOrder},
      {.name = "LayerSetCharOrders", .paramCount = 4, .run = &Cmd::CmdLayerCharInts,
       .charInt = &CharData::mOrder},
  };
  return table;
}

bool FontData::HandleCommand(const ListDataElement& params) {
  // Case-insensitive: "layersetheight" runs the same row as "LayerSetHeight".
  const std::string name = ToUpper(TokenOf(params.At(0)));
  // Linear scan over the table; the names are distinct, so at most one row matches.
  for (const Command& command : Commands()) {
    if (ToUpper(command.name) != name) continue;
    // The count is checked before any handler runs, so handlers read p.At(1) up to p.At(paramCount
    // - 1) without bounds checks.
    if (params.Size() != command.paramCount) return Error(DescError::kInvalidNumberOfParameters);
    return (this->*command.run)(params, command);
  }
  return Error(DescError::kUnknownCommand);
}

namespace {

// Exactly n integers in a list element (already dereferenced).
bool IntsOf(const DataElement& element, std::size_t n, int* values) {
  // Fails on anything but a flat list of exactly n numbers; quoted numbers pass because each token
  // is unquoted first.
  if (!element.IsList()) return false;
  const auto& list = static_cast<const ListDataElement&>(element);
  if (list.Size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (list.At(i).IsList() || !DescParser::ParseInt(DescParser::Unquote(TokenOf(list.At(i))), values[i])) {
      return false;
    }
  }
  return true;
}

// Strings of exactly `length` characters (one for a character list, two
// for a pair list).
bool CharStrings(const std::vector<std::string>& strings, std::size_t length) {
  // An empty list passes, so an empty character list sets nothing.
  return std::all_of(strings.begin(), strings.end(), [length](const std::string& s) { return s.size() == length; });
}

// Unsigned, so a character above 127 gives an index from 128 up rather than a negative one.
std::uint8_t Code(char c) { return static_cast<std::uint8_t>(c); }

}  // namespace

// Definitions are the parser's own job; this row only routes to it.
bool FontData::CmdDefine(const ListDataElement& p, const Command&) { return HandleDefine(p); }

bool FontData::CmdCreateHorzSpanRectList(const ListDataElement& p, const Command&) {
  const DataElement& name = p.At(1);
  // The name must be a bare word, not a literal, since it becomes a define.
  if (name.IsList() || IsLiteral(TokenOf(name))) return Error(DescError::kInvalidParameterType);
  std::vector<int> rect;
  std::vector<int> widths;
  // A failed conversion returns false as it is, with no report added here.
  if (!DataToIntVector(p.At(2), rect) || !DataToIntVector(p.At(3), widths)) return false;
  // rect is x, y, width, height; only x, y and height are used, the spans take their widths from
  // the second list.
  if (rect.size() != 4) return Error(DescError::kInvalidParameterType);
  auto list = std::make_unique<ListDataElement>();
  // Spans are laid side by side: rect 10 0 0 16 with widths 5 7 gives 10 0 5 16 and 15 0 7 16; x
  // is wide so the running sum cannot overflow.
  long long x = rect[0];
  for (const int width : widths) {
    auto span = std::make_unique<ListDataElement>();
    for (const long long value : {x, static_cast<long long>(rect[1]), static_cast<long long>(width),
                                  static_cast<long long>(rect[3])}) {
      span->Add(std::make_unique<SingleDataElement>(std::to_string(value)));
    }
    list->Add(std::move(span));
    x += width;
  }
  // Stored as a define, so later parameters can name the whole rect list.
  SetDefine(TokenOf(name), std::move(list));
  return true;
}

bool FontData::CmdSetDefaultPointSize(const ListDataElement& p, const Command&) {
  // Written straight into the member; nothing checks that it is positive.
  return DataToInt(p.At(1), mDefaultPointSize);
}

bool FontData::CmdSetCharMap(const ListDataElement& p, const Command&) {
  std::vector<std::string> from;
  std::vector<std::string> to;
  // Both lists must convert before anything is checked or written.
  if (!DataToStringVector(p.At(1), from) || !DataToStringVector(p.At(2), to)) return false;
  if (!CharStrings(from, 1) || !CharStrings(to, 1)) return Error(DescError::kInvalidParameterType);
  // Lists are paired by position, so their lengths must match; nothing is written on a mismatch.
  if (from.size() != to.size()) return Error(DescError::kListSizeMismatch);
  // One lookup, no chaining: mapping 'a' to 'b' and 'b' to 'c' still makes MapChar give 'b' for
  // 'a'; a repeated source keeps its last target.
  for (std::size_t i = 0; i < from.size(); ++i) mCharMap[Code(from[i][0])] = Code(to[i][0]);
  return true;
}

bool FontData::CmdCreateLayer(const ListDataElement& p, const Command&) {
  std::string name;
  if (!LayerNameParam(p.At(1), name)) return false;
  // Duplicate names are refused case-insensitively, since the map key is upper-case.
  if (Layer(name) != nullptr) return Error(FontError::kLayerAlreadyExists);
  AddLayer(name, nullptr);
  return true;
}

bool FontData::CmdCreateLayerFrom(const ListDataElement& p, const Command&) {
  std::string name;
  if (!LayerNameParam(p.At(1), name)) return false;
  if (Layer(name) != nullptr) return Error(FontError::kLayerAlreadyExists);
  // The source is copied as it is now; later commands on it do not reach the new layer.
  const FontLayer* source = LayerParam(p.At(2));
  if (source == nullptr) return false;
  AddLayer(name, source);
  return true;
}

bool FontData::CmdLayerTags(const ListDataElement& p, const Command& c) {
  FontLayer* layer = LayerParam(p.At(1));
  std::vector<std::string> tags;
  if (layer == nullptr || !DataToStringVector(p.At(2), tags)) return false;
  // Upper-cased and appended, so repeated commands add to the list rather than replace it.
  for (const std::string& tag : tags) (layer->*c.layerTags).push_back(ToUpper(tag));
  return true;
}

bool FontData::CmdLayerPointRange(const ListDataElement& p, const Command&) {
  FontLayer* layer = LayerParam(p.At(1));
  int minimum = 0;
  int maximum = 0;
  // Both bounds must parse before either is stored; nothing checks that minimum is at most
  // maximum.
  if (layer == nullptr || !DataToInt(p.At(2), minimum) || !DataToInt(p.At(3), maximum)) return false;
  layer->mMinPointSize = minimum;
  layer->mMaxPointSize = maximum;
  return true;
}

bool FontData::CmdLayerInt(const ListDataElement& p, const Command& c) {
  FontLayer* layer = LayerParam(p.At(1));
  int value = 0;
  if (layer == nullptr || !DataToInt(p.At(2), value)) return false;
  // The row's member pointer picks the field, so one handler serves height, ascent, spacing and
  // the rest.
  layer->*c.layerInt = value;
  return true;
}

bool FontData::CmdLayerSetImage(const ListDataElement& p, const Command&) {
  FontLayer* layer = LayerParam(p.At(1));
  std::string file;
  if (layer == nullptr || !DataToString(p.At(2), file)) return false;
  // Looked up relative to the descriptor's folder, through the injected source when there is one.
  FontImage sheet = LoadSheet(file);
  if (!sheet.image) return Error(FontError::kFailedToLoadImage);
  // Glyph sheets have few colours; the palette form blits faster. A sheet
  // with too many colours simply stays 32-bit.
  if (sheet.newlyLoaded) sheet.image->Palettize();
  // Replaces any earlier sheet of this layer; rects already set are not rechecked against it.
  layer->mImage = std::move(sheet.image);
  return true;
}

bool FontData::CmdLayerSetDrawMode(const ListDataElement& p, const Command&) {
  FontLayer* layer = LayerParam(p.At(1));
  int mode = 0;
  if (layer == nullptr || !DataToInt(p.At(2), mode)) return false;
  // Only the two modes of draw_mode.h, normal and additive, are accepted.
  if (mode != 0 && mode != 1) return Error(DescError::kInvalidParameterType);
  layer->mDrawMode = mode;
  return true;
}

bool FontData::CmdLayerColor(const ListDataElement& p, const Command& c) {
  FontLayer* layer = LayerParam(p.At(1));
  Color color;
  if (layer == nullptr || !DataToColor(p.At(2), color)) return false;
  // The table row decides whether this is the multiply or the add colour.
  layer->*c.layerColor = color;
  return true;
}

bool FontData::CmdLayerSetOffset(const ListDataElement& p, const Command&) {
  FontLayer* layer = LayerParam(p.At(1));
  std::vector<int> offset;
  if (layer == nullptr || !DataToIntVector(p.At(2), offset)) return false;
  // Exactly two numbers, x then y.
  if (offset.size() != 2) return Error(DescError::kInvalidParameterType);
  layer->mOffsetX = offset[0];
  layer->mOffsetY = offset[1];
  return true;
}

bool FontData::CmdLayerCharInts(const ListDataElement& p, const Command& c) {
  FontLayer* layer = LayerParam(p.At(1));
  std::vector<std::string> chars;
  std::vector<int> values;
  if (layer == nullptr || !DataToStringVector(p.At(2), chars) || !DataToIntVector(p.At(3), values)) return false;
  if (!CharStrings(chars, 1)) return Error(DescError::kInvalidParameterType);
  if (chars.size() != values.size()) return Error(DescError::kListSizeMismatch);
  // A character listed twice keeps its last value.
  for (std::size_t i = 0; i < chars.size(); ++i) layer->mCharData[Code(chars[i][0])].*c.charInt = values[i];
  return true;
}

bool FontData::CmdLayerSetImageMap(const ListDataElement& p, const Command&) {
  FontLayer* layer = LayerParam(p.At(1));
  if (layer == nullptr) return false;
  // The image must be set first, because every rect is checked against its size.
  if (!layer->mImage) return Error(FontError::kLayerImageNotSet);
  std::vector<std::string> chars;
  if (!DataToStringVector(p.At(2), chars)) return false;
  const std::unique_ptr<ListDataElement> rects = DataToList(p.At(3));
  if (!rects) return false;
  if (!CharStrings(chars, 1)) return Error(DescError::kInvalidParameterType);
  // Checked before any rect is read, so a size mismatch writes nothing.
  if (chars.size() != rects->Size()) return Error(DescError::kListSizeMismatch);
  // Wide so that position plus size cannot overflow in the bounds test.
  const long long imageWidth = layer->mImage->GetWidth();
  const long long imageHeight = layer->mImage->GetHeight();
  for (std::size_t i = 0; i < chars.size(); ++i) {
    int r[4] = {};
    if (!IntsOf(rects->At(i), 4, r)) return Error(DescError::kInvalidParameterType);
    // Negative sizes are refused too: they would describe no glyph at all.
    if (r[0] < 0 || r[1] < 0 || r[2] < 0 || r[3] < 0 || r[0] + static_cast<long long>(r[2]) > imageWidth ||
        r[1] + static_cast<long long>(r[3]) > imageHeight) {
      // A sheet 64 wide refuses 60 0 8 16, since 68 > 64; characters earlier in the list keep the
      // rects already written.
      return Error(FontError::kImageRectOutOfBounds);
    }
    layer->mCharData[Code(chars[i][0])].mImageRect = Rect(r[0], r[1], r[2], r[3]);
  }
  int height = 0;
  // The default height is the tallest rect plus its vertical offset over all characters, including
  // ones set by earlier commands: height 16 with offset 2 counts as 18.
  for (const CharData& data : layer->mCharData) {
    height = std::max(height, static_cast<int>(std::clamp(
                                  static_cast<long long>(data.mImageRect.mHeight) + data.mOffsetY,
                                  static_cast<long long>(INT32_MIN), static_cast<long long>(INT32_MAX))));
  }
  // Offsets set by a later LayerSetCharOffsets are not added, so the order of these two commands
  // changes the result.
  layer->mDefaultHeight = height;
  return true;
}

bool FontData::CmdLayerSetCharOffsets(const ListDataElement& p, const Command&) {
  FontLayer* layer = LayerParam(p.At(1));
  std::vector<std::string> chars;
  if (layer == nullptr || !DataToStringVector(p.At(2), chars)) return false;
  const std::unique_ptr<ListDataElement> offsets = DataToList(p.At(3));
  if (!offsets) return false;
  if (!CharStrings(chars, 1)) return Error(DescError::kInvalidParameterType);
  if (chars.size() != offsets->Size()) return Error(DescError::kListSizeMismatch);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    int offset[2] = {};
    // A bad entry stops the loop; characters before it keep their new offsets.
    if (!IntsOf(offsets->At(i), 2, offset)) return Error(DescError::kInvalidParameterType);
    CharData& data = layer->mCharData[Code(chars[i][0])];
    data.mOffsetX = offset[0];
    data.mOffsetY = offset[1];
  }
  return true;
}

bool FontData::CmdLayerSetKerningPairs(const ListDataElement& p, const Command&) {
  FontLayer* layer = LayerParam(p.At(1));
  std::vector<std::string> pairs;
  std::vector<int> offsets;
  if (layer == nullptr || !DataToStringVector(p.At(2), pairs) || !DataToIntVector(p.At(3), offsets)) return false;
  // Each pair is exactly two characters, such as "AV".
  if (!CharStrings(pairs, 2)) return Error(DescError::kInvalidParameterType);
  if (pairs.size() != offsets.size()) return Error(DescError::kListSizeMismatch);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // Kept on the first character's data, indexed by the second; narrowed to 8 bits, so 300 is
    // stored as 44.
    layer->mCharData[Code(pairs[i][0])].mKerningOffsets[Code(pairs[i][1])] = static_cast<std::int8_t>(offsets[i]);
  }
  return true;
}

}  // namespace Kit

// The manifest's structure and the attributes of each record kind.
#include "framework/resources/resource_manifest.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/graphics/decoded_picture.h"
#include "framework/resources/resource_attributes.h"

namespace Kit {
namespace {

constexpr std::string_view kManifestTag = "ResourceManifest";
constexpr std::string_view kResourcesTag = "Resources";
constexpr std::string_view kEndOfFile = "Unexpected End of File";

using Attributes = std::map<std::string, std::string>;

bool has(const Attributes& attributes, const std::string& name) { return attributes.contains(name); }

// Returns a pointer into the attribute map rather than a copy, so a missing attribute (null) stays
// distinct from one given as an empty string.
const std::string* find(const Attributes& attributes, const std::string& name) {
  const auto found = attributes.find(name);
  return found == attributes.end() ? nullptr : &found->second;
}

std::string valueOr(const Attributes& attributes, const std::string& name, std::string fallback) {
  const std::string* const value = find(attributes, name);
  return value != nullptr ? *value : std::move(fallback);
}

int decimalOr(const Attributes& attributes, const std::string& name, int fallback) {
  const std::string* const value = find(attributes, name);
  return value != nullptr ? ParseDecimalAttribute(*value) : fallback;
}

std::vector<int> listOf(const Attributes& attributes, const std::string& name) {
  const std::string* const value = find(attributes, name);
  return value != nullptr ? ParseIntListAttribute(*value) : std::vector<int>{};
}

// Bounds on what a manifest may ask of an animation, so that no value can
// overflow the frame arithmetic or make a strip of billions of frames: a cell
// is at least one pixel of the largest picture the loader accepts, and a
// delay is at most ten minutes of updates.
constexpr int kMaxCells = static_cast<int>(kMaxPictureSide);
constexpr std::size_t kMaxFrames = 2 * kMaxPictureSide;
constexpr int kMaxDelay = 60000;

// Clamps rows and cols into 1..kMaxCells, so rows="0" or rows="-3" become 1 and the loader's
// division of the image into cells never divides by zero.
int cellCountOf(int value) { return std::clamp(value, 1, kMaxCells); }
// Caps a delay from above: 90000 becomes 60000, while 250 stays 250.
int delayOf(int value) { return std::min(value, kMaxDelay); }

std::vector<int> delaysOf(std::vector<int> delays) {
  if (delays.size() > kMaxFrames) delays.resize(kMaxFrames);
  for (int& delay : delays) delay = delayOf(delay);
  return delays;
}

// A frame shows one of the strip's cells; other indices are pulled in.
std::vector<int> frameMapOf(std::vector<int> frames, int cells) {
  // For a 2x3 strip (cells = 6), a framemap of 0,9,-1 becomes 0,5,0.
  if (frames.size() > kMaxFrames) frames.resize(kMaxFrames);
  for (int& frame : frames) frame = std::clamp(frame, 0, cells - 1);
  return frames;
}

}  // namespace

std::string ComposeManifestError(const std::string& text, int line, const std::string& fileName) {
  std::string composed = text;
  if (line > 0) composed += " on Line " + std::to_string(line);
  if (!fileName.empty()) composed += " in File '" + fileName + "'";
  return composed;
}

// Records the text together with the parser's current line and file. It always returns false, so
// callers write return fail(...) and the read stops.
bool ResourceManifestReader::fail(const std::string& text) {
  errorText_ = ComposeManifestError(text, parser_->LineNumber(), parser_->FileName());
  return false;
}

// Used wherever next() returned false. That happens both at a plain end of input and when the
// parser itself failed, and only in the second case does the parser's own error replace the given
// text.
bool ResourceManifestReader::failAtStop(const std::string& text) {
  return fail(parser_->Failed() ? parser_->ErrorText() : text);
}

// Instructions (such as an XML declaration) and comments carry nothing here.
bool ResourceManifestReader::next(XMLElement& element) {
  while (parser_->ReadElement(element)) {
    if (element.type != XMLElementType::Instruction && element.type != XMLElementType::Comment) return true;
  }
  return false;
}

// The parser is kept for next() and fail(). errorText_ is cleared so that a reader used a second
// time does not report an old error after a good read.
bool ResourceManifestReader::Read(XMLParser& parser) {
  parser_ = &parser;
  errorText_.clear();
  XMLElement element;
  if (!next(element)) return failAtStop("Expecting ResourceManifest tag");
  if (element.type != XMLElementType::Start || element.value != kManifestTag) {
    return fail("Expecting ResourceManifest tag");
  }
  while (true) {
    // A manifest cut short would otherwise load as if its missing groups
    // never existed.
    if (!next(element)) return failAtStop(std::string(kEndOfFile));
    switch (element.type) {
      case XMLElementType::End:
        return true;  // the reader only lets the manifest's own end tag through here
      case XMLElementType::Text:
        return fail("Element Not Expected '" + element.value + "'");
      case XMLElementType::Start:
        if (element.value != kResourcesTag) return fail("Invalid Section '" + element.value + "'");
        if (!readResources(element)) return false;
        break;
      default:
        break;
    }
  }
}

bool ResourceManifestReader::readResources(const XMLElement& start) {
  // A group is named by its id attribute; a section without one fails before anything is recorded
  // for it.
  const std::string* const id = find(start.attributes, "id");
  if (id == nullptr) return fail("No id specified.");
  const std::string group = *id;
  tables_.groups[group];  // a declared group exists even when empty
  XMLElement element;
  while (true) {
    if (!next(element)) return failAtStop(std::string(kEndOfFile));
    switch (element.type) {
      case XMLElementType::End:
        return true;
      case XMLElementType::Text:
        return fail("Element Not Expected '" + element.value + "'");
      case XMLElementType::Start:
        if (!readResourceElement(element, group)) return false;
        break;
      default:
        break;
    }
  }
}

// Record tags are matched against a table of member-function pointers, while SetDefaults is tested
// apart because its reader takes no group. Every match must then be closed by expectEmpty, so an
// element nested inside an Image fails with "Unexpected element found.".
bool ResourceManifestReader::readResourceElement(const XMLElement& start, const std::string& group) {
  using Reader = bool (ResourceManifestReader::*)(const Attributes&, const std::string&);
  struct ElementKind {
    std::string_view name;
    Reader read;
  };
  static constexpr std::array kElements = {
      ElementKind{.name = "Image", .read = &ResourceManifestReader::readImage},
      ElementKind{.name = "Sound", .read = &ResourceManifestReader::readSound},
      ElementKind{.name = "Font", .read = &ResourceManifestReader::readFont},
  };
  if (start.value == "SetDefaults") return readSetDefaults(start.attributes) && expectEmpty();
  for (const ElementKind& kind : kElements) {
    if (start.value == kind.name) return (this->*kind.read)(start.attributes, group) && expectEmpty();
  }
  return fail("Invalid Section '" + start.value + "'");
}

// Records are empty elements: the next thing must be their own end tag.
bool ResourceManifestReader::expectEmpty() {
  XMLElement element;
  if (!next(element)) return failAtStop(std::string(kEndOfFile));
  if (element.type != XMLElementType::End) return fail("Unexpected element found.");
  return true;
}

bool ResourceManifestReader::readSetDefaults(const Attributes& attributes) {
  // Each setting changes only when its attribute is present, and it stays in force for every
  // record read afterwards, including those in later sections.
  if (const std::string* const path = find(attributes, "path")) {
    // An empty path means "no default folder", not the root folder.
    const std::string_view folder = WithoutTrailingSeparator(*path);
    // A non-empty folder gets one "/" appended, so readBase can join it straight onto each
    // record's path.
    tables_.defaultPath = folder.empty() ? std::string() : std::string(folder) + "/";
  }
  if (const std::string* const prefix = find(attributes, "idprefix")) {
    tables_.idPrefix = std::string(WithoutTrailingSeparator(*prefix));
  }
  return true;
}

// With default path "img/" and id prefix "ui_", path="hero.png" and no id give the path
// "img/hero.png" and the id "ui_" + FileTitle("hero.png"). The title is taken from the path as
// written, before the folder is added; a "!program" path is kept as is and flags the record.
bool ResourceManifestReader::readBase(BaseRes& record, const Attributes& attributes, const std::string& group) {
  const std::string* const path = find(attributes, "path");
  if (path == nullptr) return fail("No path specified.");
  record.path = path->starts_with('!') ? *path : tables_.defaultPath + *path;
  const std::string* const id = find(attributes, "id");
  record.id = tables_.idPrefix + (id != nullptr ? *id : FileTitle(*path));
  record.group = group;
  record.attributes = attributes;
  record.fromProgram = record.path == "!program";
  return true;
}

template <typename Record>
bool ResourceManifestReader::addRecord(std::map<std::string, Record>& table, Record record) {
  // try_emplace with the id alone leaves an existing record untouched, so a duplicate id fails
  // without being overwritten; the same id may still appear once in each of the three tables.
  const auto [placed, inserted] = table.try_emplace(record.id);
  if (!inserted) return fail("Resource already defined.");
  placed->second = std::move(record);
  // The group list stores a pointer into the map node, which stays valid while later records are
  // inserted.
  tables_.groups[placed->second.group].push_back(&placed->second);
  return true;
}

bool ResourceManifestReader::readImage(const Attributes& attributes, const std::string& group) {
  ImageRes image;
  image.kind = ResourceKind::Image;
  if (!readBase(image, attributes, group)) return false;
  image.palettize = !has(attributes, "nopal");
  image.a4r4g4b4 = has(attributes, "a4r4g4b4");
  image.a8r8g8b8 = has(attributes, "a8r8g8b8");
  image.ddSurface = has(attributes, "ddsurface");
  image.releasePixels = has(attributes, "nobits");
  image.releasePixels3d = has(attributes, "nobits3d");
  image.releasePixels2d = has(attributes, "nobits2d");
  image.minSubdivide = has(attributes, "minsubdivide");
  // Alpha files always get the default folder, even when the name starts with "!", unlike a
  // record's own path.
  if (const std::string* const alpha = find(attributes, "alphaimage")) image.alphaImage = tables_.defaultPath + *alpha;
  if (const std::string* const grid = find(attributes, "alphagrid")) image.alphaGrid = tables_.defaultPath + *grid;
  if (const std::string* const color = find(attributes, "alphacolor")) {
    // A colour the parser rejects keeps the default 0xFFFFFF instead of failing the read.
    image.alphaColor = ParseHexColorAttribute(*color).value_or(image.alphaColor);
  }
  image.variant = valueOr(attributes, "variant", "");
  image.rows = cellCountOf(decimalOr(attributes, "rows", 1));
  image.cols = cellCountOf(decimalOr(attributes, "cols", 1));

  // A missing anim attribute reads as "none". A value ParseAnimType rejects fails the read, and
  // any accepted type other than AnimNone builds the animation.
  const std::optional<int> animType = ParseAnimType(valueOr(attributes, "anim", "none"));
  if (!animType) return fail("Invalid animation type.");
  if (*animType != AnimNone) {
    // The framemap is clamped to rows * cols cells, and the larger side is passed as well: rows=2,
    // cols=4 give 8 cells and 4.
    image.animation = ImageAnimation::Compute(
        *animType, delayOf(decimalOr(attributes, "framedelay", 1)), delaysOf(listOf(attributes, "perframedelay")),
        frameMapOf(listOf(attributes, "framemap"), image.rows * image.cols), std::max(image.rows, image.cols),
        delayOf(decimalOr(attributes, "begindelay", 0)), delayOf(decimalOr(attributes, "enddelay", 0)));
  }
  return addRecord(tables_.images, std::move(image));
}

bool ResourceManifestReader::readSound(const Attributes& attributes, const std::string& group) {
  SoundRes sound;
  sound.kind = ResourceKind::Sound;
  if (!readBase(sound, attributes, group)) return false;
  if (const std::string* const volume = find(attributes, "volume")) {
    // Not a number, or below 0: not given.
    const double value = ParseRealAttribute(*volume).value_or(-1.0);
    sound.volume = value >= 0.0 ? value : -1.0;
  }
  sound.pan = decimalOr(attributes, "pan", 0);
  return addRecord(tables_.sounds, std::move(sound));
}

bool ResourceManifestReader::readFont(const Attributes& attributes, const std::string& group) {
  FontRes font;
  font.kind = ResourceKind::Font;
  if (!readBase(font, attributes, group)) return false;
  font.imageFile = valueOr(attributes, "image", "");
  font.tags = SplitTagsAttribute(valueOr(attributes, "tags", ""));
  // readBase leaves "!" paths without the default folder, so a "!sys:" path is still recognised
  // here.
  font.sysFont = font.path.starts_with("!sys:");
  if (font.sysFont) {
    font.size = decimalOr(attributes, "size", 0);
    // Only system fonts need a size: a missing or non-positive size fails the read, and the style
    // switches are read only for them.
    if (font.size < 1) return fail("SysFont needs point size");
    font.bold = has(attributes, "bold");
    font.italic = has(attributes, "italic");
    font.underline = has(attributes, "underline");
    font.shadow = has(attributes, "shadow");
  }
  return addRecord(tables_.fonts, std::move(font));
}

}  // namespace Kit

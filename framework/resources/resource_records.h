// The resource manager's records: one per "Image", "Sound" or "Font"
// element of the manifest, with every attribute it gave, and the tables that
// index them by id and by load group.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/graphics/font.h"
#include "framework/graphics/image_animation.h"
#include "framework/graphics/memory_image.h"
#include "framework/resources/shared_image_cache.h"

namespace Kit {

// The numbers are the record kinds as stored.
enum class ResourceKind : int { Image = 0, Sound = 1, Font = 2 };

struct BaseRes {
  ResourceKind kind = ResourceKind::Image;
  // Id prefix + the "id" attribute, or + the file name without folder and
  // extension when there is none.
  std::string id;
  std::string group;  // id of the enclosing "Resources"
  // Default path + the "path" attribute, or the attribute as written when
  // it starts with "!".
  std::string path;
  std::map<std::string, std::string> attributes;
  bool fromProgram = false;  // path "!program": never loaded from a file
};

struct ImageRes : BaseRes {
  SharedImageRef image;     // empty until loaded
  std::string alphaImage;   // default path + "alphaimage", or empty
  std::string alphaGrid;    // default path + "alphagrid", or empty
  std::string variant;
  bool palettize = true;    // no "nopal"
  bool a4r4g4b4 = false;
  bool a8r8g8b8 = false;
  bool ddSurface = false;   // keep in the display surface when fully opaque or keyed
  bool releasePixels = false;    // "nobits"
  bool releasePixels3d = false;  // "nobits3d": only with a hardware renderer
  bool releasePixels2d = false;  // "nobits2d": only with the software renderer
  bool minSubdivide = false;
  int rows = 1;
  int cols = 1;
  std::uint32_t alphaColor = 0xFFFFFF;
  std::optional<ImageAnimation> animation;

  bool IsLoaded() const { return image != nullptr; }
};

struct SoundRes : BaseRes {
  int soundId = -1;      // -1 until loaded
  double volume = -1.0;  // below 0: not given
  int pan = 0;           // 0: not given

  bool IsLoaded() const { return soundId >= 0; }
};

struct FontRes : BaseRes {
  std::unique_ptr<Font> font;                // none until loaded
  std::shared_ptr<MemoryImage> glyphImage;   // the widths-file form's own image
  std::string imageFile;                     // "image", as written
  std::vector<std::string> tags;
  bool sysFont = false;                      // path "!sys:<face>"
  int size = 0;                              // point size of a system font
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool shadow = false;

  bool IsLoaded() const { return font != nullptr; }
};

// Records by kind and id, and each group's records in manifest order (the
// group lists point into the maps, whose nodes never move).
struct ResourceTables {
  std::map<std::string, ImageRes> images;
  std::map<std::string, SoundRes> sounds;
  std::map<std::string, FontRes> fonts;
  std::map<std::string, std::vector<BaseRes*>> groups;
  // Set by "SetDefaults"; kept across later "Resources" sections.
  std::string defaultPath;
  std::string idPrefix;
};

}  // namespace Kit

// Small manifests, images, fonts and sounds written into a scratch folder,
// and a resource manager wired to a shared-image cache and a silent sound
// loader, for the resource manager's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/graphics/decoded_picture.h"
#include "framework/graphics/image_loader.h"
#include "framework/resources/resource_manager.h"
#include "framework/files/scratch_folder.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/resources/silent_sound_loader.h"

namespace Kit::testing_support {

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  WriteFileBytes(file, Bytes(text));
}

// A PNG of the given pixels (0xAARRGGBB, row by row).
inline void WriteImage(const std::string& file, int width, int height, std::vector<std::uint32_t> pixels) {
  std::filesystem::path path(file);
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const DecodedPicture picture{.width = width, .height = height, .pixels = std::move(pixels)};
  ASSERT_TRUE(WritePng(file, picture)) << file;
}

// A PNG of one opaque colour.
inline void WriteSolidImage(const std::string& file, int width, int height, std::uint32_t color = 0xFF336699) {
  WriteImage(file, width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), color));
}

// A manifest: the text between the root tags, one "Resources" or more.
inline std::string Manifest(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<ResourceManifest>\n" + body + "</ResourceManifest>\n";
}

// A two-letter bitmap font: "A" 4 pixels wide advancing 5, "B" advancing 6,
// cut from an 8 by 8 sheet beside the descriptor.
inline void WriteTwoLetterFont(const std::string& folder, const std::string& descriptorName) {
  WriteSolidImage(folder + "/glyphs.png", 8, 8, 0xFFFFFFFF);
  WriteText(folder + "/" + descriptorName,
            "# two letters\n"
            "CreateLayer Main;\n"
            "LayerSetImage Main 'glyphs.png';\n"
            "LayerSetImageMap Main ('A' 'B') ((0 0 4 8) (4 0 4 8));\n"
            "LayerSetCharWidths Main ('A' 'B') (5 6);\n"
            "LayerSetAscent Main 7;\n");
}

class ResourceManagerFixture : public ::testing::Test {
 protected:
  ScratchFolder folder;
  SharedImageCache cache;
  SilentSoundLoader sounds;
  ResourceManager manager{cache, sounds};

  bool loadManifest(const std::string& body) {
    WriteText("properties/resources.xml", Manifest(body));
    return manager.LoadManifest("properties\\resources.xml");
  }
};

}  // namespace Kit::testing_support

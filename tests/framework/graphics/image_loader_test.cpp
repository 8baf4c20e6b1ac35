/*
 * Tests for picture loading by name: splitting off the extension, trying formats in turn when
 * there is none, and skipping 24-bit Targa files. They also cover alpha companion files named with
 * a leading or trailing underscore, whose blue channel becomes the alpha, and an alpha file found
 * alone, which takes the alpha colour. Pictures loaded from a package must equal the same files
 * loaded from disk, and the PNG and JPEG writers and the MemoryImage load and write paths are
 * checked too. The fixture restores the global alpha colour after each test, because some tests
 * change it.
 */
#include "framework/graphics/image_loader.h"

#include <gtest/gtest.h>

#include "framework/graphics/image_file_bytes.h"
#include "framework/graphics/jpeg_codec.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/png_codec.h"
#include "framework/files/package_builder.h"
#include "framework/files/package_interface.h"
#include "framework/files/scratch_folder.h"

namespace Kit {
namespace {

using namespace testing_support;

// A vector of `count` copies of one ARGB pixel.
std::vector<std::uint32_t> flat(int count, std::uint32_t pixel) {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(count), pixel);
}

// ASSERT_TRUE in a void helper only returns from the helper; the calling test goes on, and its
// later expectations then fail.
void writePng(const char* name, int width, int height, const std::vector<std::uint32_t>& pixels) {
  const auto bytes = EncodePng(width, height, pixels.data());
  ASSERT_TRUE(bytes);
  WriteFileBytes(name, *bytes);
}

void writeJpeg(const char* name, int width, int height, const std::vector<std::uint32_t>& pixels) {
  const auto bytes = EncodeJpeg(width, height, pixels.data());
  ASSERT_TRUE(bytes);
  WriteFileBytes(name, *bytes);
}

// A 2 x 2 alpha file whose blue bytes are 0, 85, 170, 255; red and green
// differ so that using the wrong byte shows.
const std::vector<std::uint32_t> kAlphaSource = {0xFF123400, 0xFF123455, 0xFF1234AA, 0xFF1234FF};

// A loose red check, because JPEG is lossy and exact pixel values are not kept.
bool reddish(std::uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) > 240 && ((pixel >> 8) & 0xFF) < 15 && (pixel & 0xFF) < 15;
}

class ImageLoaderTest : public ::testing::Test {
 protected:
  // SetAlphaColor changes global state, so it is put back to the default after every fixture test.
  void TearDown() override { SetAlphaColor(kDefaultAlphaColor); }
  ScratchFolder folder;
};

TEST(ImageLoaderNames, SplitsAtTheLastDotAfterTheLastSeparator) {
  struct Case {
    const char* name;
    const char* base;
    const char* extension;
  };
  // A dot in a folder name is not an extension, a backslash counts as a separator, only the last
  // dot is used, and the extension keeps its case.
  const Case cases[] = {
      {.name = "images/logo.png", .base = "images/logo", .extension = ".png"},
      {.name = "images/logo", .base = "images/logo", .extension = ""},
      {.name = "images.v2/logo", .base = "images.v2/logo", .extension = ""},
      {.name = "images.v2\\logo.JPG", .base = "images.v2\\logo", .extension = ".JPG"},
      {.name = "a.b.tga", .base = "a.b", .extension = ".tga"},
  };
  for (const Case& c : cases) {
    const ImageNameParts parts = SplitImageName(c.name);
    EXPECT_EQ(parts.base, c.base) << c.name;
    EXPECT_EQ(parts.extension, c.extension) << c.name;
  }
}

TEST_F(ImageLoaderTest, FormatsAreTriedInOrderUnlessTheNameHasAnExtension) {
  writeJpeg("logo.jpg", 4, 4, flat(16, 0xFFFF0000));
  writePng("logo.png", 4, 4, flat(16, 0xFF00FF00));
  // With no extension both files exist, and the JPEG wins, so JPEG is tried before PNG; an
  // explicit extension loads only that file.
  const auto jpeg = LoadPicture("logo", false);
  ASSERT_TRUE(jpeg);
  EXPECT_TRUE(reddish(jpeg->pixels[0]));
  const auto png = LoadPicture("logo.png", false);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->pixels, flat(16, 0xFF00FF00));
  // A named extension with no such file fails instead of falling back to the other logo files.
  EXPECT_FALSE(LoadPicture("logo.bmp", false));
  EXPECT_FALSE(LoadPicture("missing", true));
}

TEST_F(ImageLoaderTest, TargaComesFirstAndA24BitTargaFallsThroughToTheNextFormat) {
  // The default 32-bit Targa loads with its exact pixels, alpha 0x80 included, ahead of the PNG
  // with the same base name.
  WriteFileBytes("both.tga", TargaBytes(2, 1, {0x80010203, 0xFF040506}));
  writePng("both.png", 2, 1, flat(2, 0xFF00FF00));
  const auto targa = LoadPicture("both", false);
  ASSERT_TRUE(targa);
  EXPECT_EQ(targa->pixels, (std::vector<std::uint32_t>{0x80010203, 0xFF040506}));

  // A 24-bit Targa is not accepted: the bare name resolves to the PNG, and naming the .tga
  // directly fails.
  WriteFileBytes("art.tga", TargaBytes(2, 1, {0xFF010203, 0xFF040506}, {.bitsPerPixel = 24}));
  writePng("art.png", 2, 1, flat(2, 0xFF00FF00));
  const auto png = LoadPicture("art", false);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->pixels, flat(2, 0xFF00FF00));
  EXPECT_FALSE(LoadPicture("art.tga", false));
}

// The companion "_logo.png" gives the alpha from its blue bytes (0, 0x55, 0xAA, 0xFF), while the
// colour stays the JPEG's red; ORing in full alpha tests the colour on its own.
TEST_F(ImageLoaderTest, AlphaFileSuppliesItsBlueChannelAsAlpha) {
  std::filesystem::create_directories("images");
  writeJpeg("images/logo.jpg", 2, 2, flat(4, 0xFFFF0000));
  writePng("images/_logo.png", 2, 2, kAlphaSource);
  const auto picture = LoadPicture("images/logo", true);
  ASSERT_TRUE(picture);
  const std::uint32_t alphas[] = {0x00, 0x55, 0xAA, 0xFF};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(picture->pixels[i] >> 24, alphas[i]) << i;
    EXPECT_TRUE(reddish(picture->pixels[i] | 0xFF000000)) << i;
  }
  // Without the alpha search the JPEG stays opaque.
  EXPECT_EQ(LoadPicture("images/logo", false)->pixels[0] >> 24, 0xFFu);
}

// With only "_glow.png" present, every pixel takes the alpha colour (white by default, or the
// value set by SetAlphaColor), a third argument overrides it for one call, and without the alpha
// search nothing is found.
TEST_F(ImageLoaderTest, AlphaFileAloneTakesTheAlphaColour) {
  std::filesystem::create_directories("images");
  writePng("images/_glow.png", 2, 2, kAlphaSource);
  const auto white = LoadPicture("images/glow", true);
  ASSERT_TRUE(white);
  EXPECT_EQ(white->pixels, (std::vector<std::uint32_t>{0x00FFFFFF, 0x55FFFFFF, 0xAAFFFFFF, 0xFFFFFFFF}));
  SetAlphaColor(0xFF0000);
  EXPECT_EQ(LoadPicture("images/glow", true)->pixels,
            (std::vector<std::uint32_t>{0x00FF0000, 0x55FF0000, 0xAAFF0000, 0xFFFF0000}));
  EXPECT_EQ(LoadPicture("images/glow", true, 0x0000FF)->pixels[3], 0xFF0000FFu);
  EXPECT_FALSE(LoadPicture("images/glow", false));
}

// A trailing underscore name also serves as the alpha file; an alpha file of another size (4 x 1
// against 2 x 2) is ignored and the picture stays opaque.
TEST_F(ImageLoaderTest, TrailingUnderscoreAlphaNameAndMismatchedSizes) {
  writePng("shine.png", 2, 2, flat(4, 0xFF00FF00));
  writePng("shine_.png", 2, 2, kAlphaSource);
  EXPECT_EQ(LoadPicture("shine", true)->pixels[1], 0x5500FF00u);
  writePng("wide.png", 2, 2, flat(4, 0xFF00FF00));
  writePng("_wide.png", 4, 1, kAlphaSource);  // a different size is ignored
  EXPECT_EQ(LoadPicture("wide", true)->pixels, flat(4, 0xFF00FF00));
}

// Every format is written under data/ and loaded with data/ as the current folder, so the names
// match paths inside the package. The folder is then packed into main.pak and deleted, so the
// second round of loads can only come from the package.
TEST_F(ImageLoaderTest, PackageAndDiskGiveIdenticalPictures) {
  std::filesystem::create_directories("data/images");
  std::filesystem::current_path("data");
  WriteFileBytes("images/t.tga", TargaBytes(2, 2, kAlphaSource));
  writeJpeg("images/j.jpg", 8, 8, flat(64, 0xFF2080C0));
  writePng("images/p.png", 2, 2, kAlphaSource);
  GifLayout gif;
  gif.width = 2;
  gif.height = 2;
  gif.globalColours = {0xFF0000, 0x00FF00};
  gif.transparentIndex = 1;
  gif.interlaced = true;
  WriteFileBytes("images/g.gif", GifFile(gif, GifPlainCodes({0, 1, 1, 0}, 2)));
  writePng("images/_j.png", 8, 8, flat(64, 0xFF000080));
  writePng("images/_a.png", 2, 2, kAlphaSource);
  const char* names[] = {"images/t", "images/j", "images/p", "images/g", "images/j.jpg", "images/a"};
  std::vector<DecodedPicture> fromDisk;
  for (const char* name : names) {
    const std::optional<DecodedPicture> picture = LoadPicture(name, true);
    ASSERT_TRUE(picture) << name;
    fromDisk.push_back(*picture);
  }
  // The package is built from the parent folder, so entries keep their "images/" prefix.
  std::filesystem::current_path("..");
  std::string error;
  const auto files = CollectPakFolder("data", {}, error);
  ASSERT_TRUE(files) << error;
  ASSERT_TRUE(WritePakFile("main.pak", *files));
  std::filesystem::remove_all("data");

  PakInterface pak;
  ASSERT_TRUE(pak.AddPackage("main.pak"));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const auto picture = LoadPicture(names[i], true);
    ASSERT_TRUE(picture) << names[i];
    EXPECT_EQ(picture->width, fromDisk[i].width) << names[i];
    EXPECT_EQ(picture->pixels, fromDisk[i].pixels) << names[i];
  }
  // Inside the package, letter case and separators do not matter.
  EXPECT_EQ(LoadPicture("IMAGES\\J.JPG", true)->pixels, fromDisk[4].pixels);
}

// PNG keeps exact pixels, alpha included; the JPEG check stops at the width because the format is
// lossy. Backslash paths are written, while a missing folder or an empty picture makes the writer
// return false.
TEST_F(ImageLoaderTest, WritersCreateFilesThatLoadBack) {
  const DecodedPicture picture{.width = 3, .height = 1, .pixels = {0x80FF0000, 0xFF00FF00, 0x000000FF}};
  ASSERT_TRUE(WritePng("shot.png", picture));
  EXPECT_EQ(LoadPicture("shot.png", false)->pixels, picture.pixels);
  ASSERT_TRUE(WriteJpeg("shot.jpg", picture));
  const auto jpeg = LoadPicture("shot.jpg", false);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 3);
  std::filesystem::create_directories("dumps");
  EXPECT_TRUE(WritePng("dumps\\dump.png", picture));
  EXPECT_TRUE(std::filesystem::exists("dumps/dump.png"));
  EXPECT_FALSE(WritePng("no_such_folder/shot.png", picture));
  EXPECT_FALSE(WriteJpeg("no_such_folder/shot.jpg", picture));
  EXPECT_FALSE(WritePng("empty.png", DecodedPicture{}));
}

// The MemoryImage takes the requested name as its file path, and a failed load leaves the earlier
// picture in place (width still 2).
TEST_F(ImageLoaderTest, LoadsIntoAndWritesFromAMemoryImage) {
  writePng("pic.png", 2, 2, kAlphaSource);
  MemoryImage image;
  ASSERT_TRUE(LoadImageFile(image, "pic", false));
  EXPECT_EQ(image.GetWidth(), 2);
  EXPECT_EQ(image.GetFilePath(), "pic");
  EXPECT_EQ(image.GetPixel(1, 1), kAlphaSource[3]);
  EXPECT_FALSE(LoadImageFile(image, "missing", true));
  EXPECT_EQ(image.GetWidth(), 2);
  ASSERT_TRUE(WritePng("copy.png", image));
  EXPECT_EQ(LoadPicture("copy", false)->pixels, kAlphaSource);
}

}  // namespace
}  // namespace Kit

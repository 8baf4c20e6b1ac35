// Loading, unloading and looking up resource groups: images (shared through
// the cache, with alpha files, alpha grids, cells and pixel switches),
// progress one record at a time, the require look-ups and the load errors.
#include "framework/resources/resource_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/files/package_builder.h"
#include "framework/files/package_interface.h"
#include "tests/framework/resources/resource_test_support.h"

namespace Kit {
namespace {

using testing_support::ResourceManagerFixture;
using testing_support::WriteImage;
using testing_support::WriteSolidImage;

// Builds on the shared fixture, which supplies the manager, its image cache, the sound loader and
// loadManifest; every test of this class starts from the files and manifest written below.
class ResourceManagerTest : public ResourceManagerFixture {
 protected:
  // Group "Init" holds two images, "Game" three images (two sharing one
  // file, so they give it the same cells), a sound and a program image.
  void SetUp() override {
    // The sizes are checked later: logo is 4 by 2, splash is 3 wide, and wagon's width of 6 splits
    // into 3 columns of 2.
    WriteSolidImage("images/logo.png", 4, 2);
    WriteSolidImage("images/splash.png", 3, 3);
    WriteSolidImage("images/wagon.png", 6, 2);
    WriteSolidImage("images/map.png", 2, 2);
    // These bytes are not real audio, yet HORN loads in the tests below, so loading here does not
    // depend on the file's contents.
    testing_support::WriteText("sounds/horn.ogg", "not really ogg");
    // The first SetDefaults ends in a backslash, which is dropped before a '/' is joined, so LOGO
    // becomes images/logo. Its path and IDB_ prefix stay in force into Game until the second
    // SetDefaults switches to sounds with no prefix, which is why the Game image ids start with
    // IDB_ and the sound is plain HORN.
    ASSERT_TRUE(loadManifest(
        "<Resources id=\"Init\">\n"
        "  <SetDefaults path=\"images\\\" idprefix=\"IDB_\"/>\n"
        "  <Image id=\"LOGO\" path=\"logo\"/>\n"
        "  <Image id=\"SPLASH\" path=\"splash\"/>\n"
        "</Resources>\n"
        "<Resources id=\"Game\">\n"
        "  <Image id=\"WAGON\" path=\"wagon\" cols=\"3\"/>\n"
        "  <Image id=\"WAGON_AGAIN\" path=\"WAGON\" cols=\"3\"/>\n"
        "  <Image id=\"MAP\" path=\"map\"/>\n"
        "  <Image id=\"SCREEN\" path=\"!program\"/>\n"
        "  <SetDefaults path=\"sounds\" idprefix=\"\"/>\n"
        "  <Sound id=\"HORN\" path=\"horn.ogg\" volume=\"0.5\" pan=\"10\"/>\n"
        "</Resources>\n"))
        << manager.ErrorText();
  }
};

// LoadGroup loads every record of the named group in one call and marks only that group as loaded.
TEST_F(ResourceManagerTest, LoadsAGroupAtOnce) {
  EXPECT_TRUE(manager.LoadGroup("Init"));
  EXPECT_FALSE(manager.Failed());
  EXPECT_TRUE(manager.IsGroupLoaded("Init"));
  EXPECT_FALSE(manager.IsGroupLoaded("Game"));
  const SharedImageRef logo = manager.RequireImage("IDB_LOGO");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->GetWidth(), 4);
  EXPECT_EQ(logo->GetHeight(), 2);
  // This is WriteSolidImage's fill when no colour is given, so any pixel reads the same.
  EXPECT_EQ(logo->GetPixel(1, 1), 0xFF336699u);
  EXPECT_EQ(manager.RequireImage("IDB_SPLASH")->GetWidth(), 3);
}

// IDB_WAGON is defined in the manifest, but its group Game is not loaded, so the require treats it
// as not found.
TEST_F(ResourceManagerTest, RequireImageOfAGroupNotLoadedThrows) {
  ASSERT_TRUE(manager.LoadGroup("Init"));
  try {
    manager.RequireImage("IDB_WAGON");
    FAIL() << "no exception";
  } catch (const ResourceManagerException& error) {
    EXPECT_STREQ(error.what(), "Image resource not found: IDB_WAGON");
  }
  // Throwing from a require also records the failure in the manager, with the same text as the
  // exception.
  EXPECT_TRUE(manager.Failed());
  EXPECT_EQ(manager.ErrorText(), "Image resource not found: IDB_WAGON");
}

// Each require names the record kind in its message, and of two failures the first is the one
// kept.
TEST_F(ResourceManagerTest, RequireOfUnknownIdsNamesTheKind) {
  EXPECT_THROW(
      {
        try {
          manager.RequireFont("FONT_NONE");
        } catch (const ResourceManagerException& error) {
          EXPECT_STREQ(error.what(), "Font resource not found: FONT_NONE");
          throw;
        }
      },
      ResourceManagerException);
  EXPECT_THROW(
      {
        try {
          manager.RequireSound("NONE");
        } catch (const ResourceManagerException& error) {
          EXPECT_STREQ(error.what(), "Sound resource not found: NONE");
          throw;
        }
      },
      ResourceManagerException);
  // The first error stays the recorded one.
  EXPECT_EQ(manager.ErrorText(), "Font resource not found: FONT_NONE");
  // FindFont answers an unknown id with nullptr rather than throwing.
  EXPECT_EQ(manager.FindFont("FONT_NONE"), nullptr);
}

TEST_F(ResourceManagerTest, LoadsOneRecordAtATimeForProgress) {
  // GroupSize counts the records that step loading will visit, so it can serve as the progress
  // total.
  const int total = manager.GroupSize("Game");
  EXPECT_EQ(total, 4);  // three images and the sound; the program image is not counted
  // StartGroupLoad only queues the group. Each LoadNext then loads one record and returns true,
  // and returns false once none are left.
  manager.StartGroupLoad("Game");
  // After each step, which of the group's records (in manifest order) are loaded.
  const auto loadedNow = [this] {
    return std::vector<bool>{manager.GetImageRes("IDB_WAGON")->IsLoaded(),
                             manager.GetImageRes("IDB_WAGON_AGAIN")->IsLoaded(),
                             manager.GetImageRes("IDB_MAP")->IsLoaded(), manager.GetSoundRes("HORN")->IsLoaded()};
  };
  std::vector<std::vector<bool>> steps;
  while (manager.LoadNext()) steps.push_back(loadedNow());
  EXPECT_FALSE(manager.Failed());
  EXPECT_EQ(static_cast<int>(steps.size()), total);
  // Each step loads exactly the next record in manifest order, so after step n the first n flags
  // are set.
  const std::vector<std::vector<bool>> expected = {{true, false, false, false},
                                                   {true, true, false, false},
                                                   {true, true, true, false},
                                                   {true, true, true, true}};
  EXPECT_EQ(steps, expected);
  // Step loading skips the program image, so it stays unloaded.
  EXPECT_FALSE(manager.GetImageRes("IDB_SCREEN")->IsLoaded());
  // Once the queue is empty, further calls keep returning false.
  EXPECT_FALSE(manager.LoadNext());
  // One record at a time does not mark the group; loading it whole does,
  // and finds nothing left to load.
  EXPECT_FALSE(manager.IsGroupLoaded("Game"));
  EXPECT_TRUE(manager.LoadGroup("Game"));
  EXPECT_TRUE(manager.IsGroupLoaded("Game"));
}

TEST_F(ResourceManagerTest, RecordsNamingOneFileShareOneImage) {
  ASSERT_TRUE(manager.LoadGroup("Game"));
  const SharedImageRef wagon = manager.RequireImage("IDB_WAGON");
  const SharedImageRef again = manager.RequireImage("IDB_WAGON_AGAIN");
  EXPECT_EQ(wagon.get(), again.get());  // "images/wagon" and "images/WAGON" are one cache entry
  EXPECT_EQ(wagon->GetCols(), 3);
  EXPECT_EQ(wagon->GetRows(), 1);
  // A width of 6 split into 3 columns gives cells 2 wide; rows default to 1.
  EXPECT_EQ(wagon->GetCellWidth(), 2);
  // Two records plus the two references taken here.
  EXPECT_EQ(cache.ReferenceCount("images/wagon", ""), 4);
}

// Unloading one group releases its images, sounds and cache references while the other group stays
// loaded; an empty group name unloads all of them.
TEST_F(ResourceManagerTest, UnloadReleasesTheGroupOnly) {
  ASSERT_TRUE(manager.LoadGroup("Init"));
  ASSERT_TRUE(manager.LoadGroup("Game"));
  const int horn = manager.RequireSound("HORN");
  // The id returned by the require is a slot in the fixture's sound loader, and it stays loaded
  // while Game is.
  EXPECT_TRUE(sounds.Slots().IsLoaded(horn));

  manager.UnloadGroup("Game");
  EXPECT_FALSE(manager.IsGroupLoaded("Game"));
  EXPECT_TRUE(manager.IsGroupLoaded("Init"));
  EXPECT_THROW(manager.RequireImage("IDB_MAP"), ResourceManagerException);
  EXPECT_THROW(manager.RequireSound("HORN"), ResourceManagerException);
  // Unloading Game released the slot behind the id taken above.
  EXPECT_FALSE(sounds.Slots().IsLoaded(horn));
  // The map's count drops to zero, but its entry stays in the cache until it is purged.
  EXPECT_EQ(cache.ReferenceCount("images/map", ""), 0);
  EXPECT_EQ(cache.PurgeIfWanted(), 2u);  // the map and the wagon
  // Init's records still hold the logo, so the purge left it in place.
  EXPECT_NE(manager.RequireImage("IDB_LOGO"), nullptr);

  // A group may be loaded again after unloading.
  EXPECT_TRUE(manager.LoadGroup("Game"));
  // The map is prepared again, because the purge removed its old entry.
  EXPECT_EQ(manager.RequireImage("IDB_MAP")->GetWidth(), 2);

  // An empty group name unloads every group, and that also releases every sound slot.
  manager.UnloadGroup("");
  EXPECT_FALSE(manager.IsGroupLoaded("Init"));
  EXPECT_THROW(manager.RequireImage("IDB_LOGO"), ResourceManagerException);
  EXPECT_EQ(sounds.Slots().LoadedCount(), 0);
}

TEST_F(ResourceManagerTest, SoundRecordsTakeSlotsWithVolumeAndPan) {
  ASSERT_TRUE(manager.LoadGroup("Game"));
  const int id = manager.RequireSound("HORN");
  // HORN is the first sound this manager loads, and the loader hands out 0 as its first id.
  EXPECT_EQ(id, 0);
  const SoundSlots::Slot* const slot = sounds.Slots().Find(id);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->path, "sounds/horn.ogg");
  // The record's volume and pan become the slot's base values.
  EXPECT_DOUBLE_EQ(slot->baseVolume, 0.5);
  EXPECT_EQ(slot->basePan, 10);
}

// This fixture has no shared manifest: each test writes its own files and manifest.
class ResourceLoadErrorTest : public ResourceManagerFixture {};

// One load failure: a label for messages, the group's inner manifest text, and the exact error
// expected.
struct LoadErrorCase {
  const char* what;
  std::string body;
  std::string error;
};

// In every case the manifest itself reads without error, so each failure comes from LoadGroup and
// names the file that failed.
TEST_F(ResourceLoadErrorTest, LoadErrorsNameTheFile) {
  WriteSolidImage("art/four.png", 4, 2);
  WriteSolidImage("art/three.png", 3, 2);
  WriteSolidImage("art/cell.png", 2, 2);
  testing_support::WriteText("art/bad.txt", "CreateLayer;\n");
  testing_support::WriteText("art/undefined.txt", "# a comment\nCreateLayer Main;\nLayerSetHeight Other 3;\n");
  const std::vector<LoadErrorCase> cases = {
      {"missing image", "<Image path=\"art/none\"/>", "Failed to load image: art/none"},
      {"missing alpha image", "<Image path=\"art/four\" alphaimage=\"art/none_a\"/>",
       "Failed to load image: art/none_a"},
      {"alpha image of another size", "<Image path=\"art/four\" alphaimage=\"art/three\"/>",
       "AlphaImage size mismatch between art/four and art/three"},
      {"missing alpha grid", "<Image path=\"art/four\" cols=\"2\" alphagrid=\"art/nogrid\"/>",
       "Failed to load image: art/nogrid"},
      {"alpha grid of another size", "<Image path=\"art/four\" alphagrid=\"art/cell\"/>",
       "GridAlphaImage size mismatch between art/four and art/cell"},
      {"missing sound", "<Sound path=\"sounds/none.ogg\"/>", "Failed to load sound: sounds/none.ogg"},
      {"missing font descriptor", "<Font path=\"fonts/none.txt\"/>", "Failed to load font: fonts/none.txt"},
      // The descriptor's own report follows: where and why it failed.
      {"broken font descriptor", "<Font path=\"art/bad.txt\"/>",
       "Failed to load font: art/bad.txt\r\n\r\nFont Descriptor Error in art/bad.txt\r\n"
       "Invalid Number of Parameters on Line 1:\r\n\r\nCreateLayer"},
      // Of the two reports of an undefined layer, the first is the cause.
      {"font descriptor naming an undefined layer", "<Font path=\"art/undefined.txt\"/>",
       "Failed to load font: art/undefined.txt\r\n\r\nFont Descriptor Error in art/undefined.txt\r\n"
       "Undefined Layer on Line 3:\r\n\r\nLayerSetHeight Other 3"},
      {"missing glyph image", "<Font path=\"art/bad.txt\" image=\"art/none\"/>", "Failed to load image: art/none"},
      {"font copy of an unknown font", "<Font path=\"!ref:FONT_NONE\"/>", "Ref font not found: FONT_NONE"},
  };
  // Each case gets its own cache, sound loader and manager, so no error or cached image carries
  // over from an earlier case.
  for (const LoadErrorCase& c : cases) {
    SharedImageCache images;
    SilentSoundLoader silent;
    ResourceManager fresh(images, silent);
    ASSERT_TRUE(fresh.LoadManifestBuffer(testing_support::Manifest("<Resources id=\"G\">" + c.body + "</Resources>"),
                                         "m.xml"))
        << c.what << ": " << fresh.ErrorText();
    // A failed load leaves the group unmarked as well as failed.
    EXPECT_FALSE(fresh.LoadGroup("G")) << c.what;
    EXPECT_TRUE(fresh.Failed()) << c.what;
    EXPECT_FALSE(fresh.IsGroupLoaded("G")) << c.what;
    EXPECT_EQ(fresh.ErrorText(), c.error) << c.what;
  }
}

// A failure ends step loading. The next whole-group load begins with the error cleared.
TEST_F(ResourceLoadErrorTest, StartingAGroupClearsTheErrorAndLoadingStopsAtTheFirst) {
  WriteSolidImage("art/ok.png", 1, 1);
  ASSERT_TRUE(loadManifest(
      "<Resources id=\"Bad\"><Image path=\"art/none1\"/><Image path=\"art/none2\"/><Image path=\"art/ok\"/>"
      "</Resources><Resources id=\"Good\"><Image id=\"OK\" path=\"art/ok\"/></Resources>\n"));
  manager.StartGroupLoad("Bad");
  // The first record, art/none1, fails, so LoadNext returns false at once.
  EXPECT_FALSE(manager.LoadNext());
  EXPECT_FALSE(manager.LoadNext());  // nothing more is loaded after a failure
  EXPECT_EQ(manager.ErrorText(), "Failed to load image: art/none1");
  // The id "ok" comes from the file title. It is the third record and was never loaded.
  EXPECT_FALSE(manager.GetImageRes("ok")->IsLoaded());

  EXPECT_TRUE(manager.LoadGroup("Good"));
  EXPECT_FALSE(manager.Failed());
  // Loading another group cleared the old error, so both Failed and ErrorText are reset.
  EXPECT_EQ(manager.ErrorText(), "");
}

// A sound loader with no free ids: GetFreeSoundId returns -1 while every other call succeeds, so
// the failure can only come from the id check.
TEST_F(ResourceLoadErrorTest, OutOfSoundIds) {
  class FullSoundLoader final : public SoundLoader {
   public:
    int GetFreeSoundId() override { return -1; }
    bool LoadSound(int, const std::string&) override { return true; }
    void SetBaseVolume(int, double) override {}
    void SetBasePan(int, int) override {}
    void ReleaseSound(int) override {}
  };
  FullSoundLoader full;
  testing_support::WriteText("s.ogg", "x");
  // Uses the fixture's cache, but with this loader in place of the fixture's.
  ResourceManager fresh(cache, full);
  ASSERT_TRUE(fresh.LoadManifestBuffer("<ResourceManifest><Resources id=\"G\"><Sound path=\"s.ogg\"/></Resources>"
                                       "</ResourceManifest>",
                                       "m.xml"));
  // The record fails with its own message even though LoadSound would report success.
  EXPECT_FALSE(fresh.LoadGroup("G"));
  EXPECT_EQ(fresh.ErrorText(), "Out of free sound ids");
}

// A failed alpha file must not leave a colour-only image in the cache under the same key.
TEST_F(ResourceLoadErrorTest, AFailedAlphaFileLeavesNoHalfPreparedImageInTheCache) {
  WriteSolidImage("art/four.png", 4, 2);
  ASSERT_TRUE(loadManifest("<Resources id=\"G\"><Image path=\"art/four\" alphaimage=\"art/four_alpha\"/>"
                           "</Resources>\n"));
  // This load fails because art/four_alpha does not exist yet.
  EXPECT_FALSE(manager.LoadGroup("G"));
  // With the alpha file in place a retry must apply it, not reuse the
  // colour-only copy of the first attempt.
  WriteImage("art/four_alpha.png", 4, 2,
             {0xFF000010, 0xFF000020, 0xFF000030, 0xFF000040, 0xFF000050, 0xFF000060, 0xFF000070, 0xFF000080});
  EXPECT_TRUE(manager.LoadGroup("G")) << manager.ErrorText();
  // Pixel (3, 1) is the last of the eight; its blue byte 0x80 becomes the alpha over the solid
  // fill 336699.
  EXPECT_EQ(manager.RequireImage("four")->GetPixel(3, 1), 0x80336699u);
}

class ImageSwitchTest : public ResourceManagerFixture {};

TEST_F(ImageSwitchTest, AlphaImageTakesTheBlueChannel) {
  // Colour 0xFF112233 everywhere; the alpha file's blue bytes 0x00, 0x7F,
  // 0xFF, 0x40 (its other channels must not matter).
  WriteSolidImage("art/ship.png", 2, 2, 0xFF112233);
  // Pixels are listed row by row: (0,0), (1,0), (0,1), (1,1). Red, green and alpha vary to show
  // that only blue is read.
  WriteImage("art/ship_mask.png", 2, 2, {0xFFFFFF00, 0xFF00007F, 0x800000FF, 0xFFAB1240});
  ASSERT_TRUE(loadManifest("<Resources id=\"G\"><Image path=\"art/ship\" alphaimage=\"art/ship_mask\" nopal=\"\"/>"
                           "</Resources>\n"));
  ASSERT_TRUE(manager.LoadGroup("G")) << manager.ErrorText();
  const SharedImageRef ship = manager.RequireImage("ship");
  EXPECT_EQ(ship->GetPixel(0, 0), 0x00112233u);
  EXPECT_EQ(ship->GetPixel(1, 0), 0x7F112233u);
  EXPECT_EQ(ship->GetPixel(0, 1), 0xFF112233u);
  EXPECT_EQ(ship->GetPixel(1, 1), 0x40112233u);
  // 0x7F and 0x40 are neither 0 nor 0xFF, so the image has partial alpha; the 0x00 pixel makes it
  // transparent.
  EXPECT_TRUE(ship->HasPartialAlpha());
  EXPECT_TRUE(ship->HasTransparency());
}

TEST_F(ImageSwitchTest, AlphaGridRepeatsOneCellsAlpha) {
  // A 5 by 2 strip of two 2 by 2 cells (the fifth column lies outside every
  // cell and keeps its alpha); the grid's blue bytes are 1, 2 / 3, 4.
  WriteSolidImage("art/strip.png", 5, 2, 0xFF0000FF);
  // Blue bytes 1 to 4, row by row.
  WriteImage("art/grid.png", 2, 2, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004});
  ASSERT_TRUE(loadManifest(
      "<Resources id=\"G\"><Image path=\"art/strip\" cols=\"2\" alphagrid=\"art/grid\"/></Resources>\n"));
  ASSERT_TRUE(manager.LoadGroup("G")) << manager.ErrorText();
  const SharedImageRef strip = manager.RequireImage("strip");
  // Columns 0 and 1 take the grid as it is, columns 2 and 3 repeat it for the second cell, and
  // column 4 keeps the strip's own 0xFF.
  const std::vector<std::vector<std::uint32_t>> expectedAlpha = {{1, 2, 1, 2, 0xFF}, {3, 4, 3, 4, 0xFF}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Shifting right by 24 keeps only the alpha byte.
      EXPECT_EQ(strip->GetPixel(x, y) >> 24, expectedAlpha[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
          << x << "," << y;
    }
  }
}

// Records are palettized unless nopal is given, nobits asks for the pixels to be released, and
// anim with framedelay attaches an animation.
TEST_F(ImageSwitchTest, PalettizedUnlessNopalAndCellsAndAnimationSet) {
  WriteSolidImage("art/a.png", 4, 4);
  WriteSolidImage("art/b.png", 4, 4);
  ASSERT_TRUE(loadManifest(
      "<Resources id=\"G\"><Image path=\"art/a\" rows=\"2\" cols=\"2\" anim=\"once\" framedelay=\"5\"/>"
      "<Image path=\"art/b\" nopal=\"\" nobits=\"\"/></Resources>\n"));
  ASSERT_TRUE(manager.LoadGroup("G")) << manager.ErrorText();
  const SharedImageRef a = manager.RequireImage("a");
  EXPECT_TRUE(a->HasPalette());
  EXPECT_TRUE(a->GetPaletteWanted());
  EXPECT_EQ(a->GetRows(), 2);
  EXPECT_EQ(a->GetCols(), 2);
  ASSERT_NE(a->GetAnimation(), nullptr);
  EXPECT_EQ(a->GetAnimation()->mType, AnimOnce);
  EXPECT_EQ(a->GetAnimation()->mFrameDelay, 5);
  // None of the nobits switches is set on a, so it keeps its pixels.
  EXPECT_FALSE(a->GetReleasePixelsWanted());
  const SharedImageRef b = manager.RequireImage("b");
  EXPECT_FALSE(b->HasPalette());
  EXPECT_FALSE(b->GetPaletteWanted());
  EXPECT_TRUE(b->GetReleasePixelsWanted());
  EXPECT_EQ(b->GetAnimation(), nullptr);
}

// nobits2d takes effect only without hardware acceleration and nobits3d only with it; the setting
// is read when the group loads.
TEST_F(ImageSwitchTest, PixelReleaseFollowsTheRenderer) {
  WriteSolidImage("art/c.png", 1, 1);
  WriteSolidImage("art/d.png", 1, 1);
  ASSERT_TRUE(loadManifest("<Resources id=\"G\"><Image path=\"art/c\" nobits2d=\"\"/>"
                           "<Image path=\"art/d\" nobits3d=\"\"/></Resources>\n"));
  ASSERT_TRUE(manager.LoadGroup("G"));
  EXPECT_TRUE(manager.RequireImage("c")->GetReleasePixelsWanted());
  EXPECT_FALSE(manager.RequireImage("d")->GetReleasePixelsWanted());
  manager.UnloadGroup("G");
  // Purging drops the unreferenced entries, so the next load prepares c and d again under the new
  // setting instead of finding the old images.
  cache.PurgeIfWanted();
  manager.SetHardwareAccelerated(true);
  ASSERT_TRUE(manager.LoadGroup("G"));
  EXPECT_FALSE(manager.RequireImage("c")->GetReleasePixelsWanted());
  EXPECT_TRUE(manager.RequireImage("d")->GetReleasePixelsWanted());
}

// ddsurface is granted only to a picture without partial alpha, and soft's second pixel has alpha
// 0x80.
TEST_F(ImageSwitchTest, DisplaySurfaceOnlyWithoutPartialAlpha) {
  WriteSolidImage("art/opaque.png", 2, 1);
  WriteImage("art/soft.png", 2, 1, {0xFF000000, 0x80000000});
  ASSERT_TRUE(loadManifest("<Resources id=\"G\"><Image path=\"art/opaque\" ddsurface=\"\"/>"
                           "<Image path=\"art/soft\" ddsurface=\"\"/></Resources>\n"));
  ASSERT_TRUE(manager.LoadGroup("G"));
  EXPECT_TRUE(manager.RequireImage("opaque")->GetKeepInSurface());
  EXPECT_FALSE(manager.RequireImage("soft")->GetKeepInSurface());
}

TEST_F(ImageSwitchTest, AlphaOnlyImageTakesTheRecordsColour) {
  // Only the alpha file "_glow" exists: the picture is the record's alpha
  // colour with the file's blue byte as alpha.
  WriteImage("art/_glow.png", 1, 1, {0xFF0000C8});
  ASSERT_TRUE(loadManifest("<Resources id=\"G\"><Image path=\"art/glow\" alphacolor=\"FF8000\" nopal=\"\"/>"
                           "</Resources>\n"));
  ASSERT_TRUE(manager.LoadGroup("G")) << manager.ErrorText();
  // The alpha 0xC8 comes from the file's blue byte, and the colour FF8000 comes from alphacolor.
  EXPECT_EQ(manager.RequireImage("glow")->GetPixel(0, 0), 0xC8FF8000u);
}

// The manifest and the image exist only inside a package; the png is written to a staging folder
// just to get its bytes.
TEST_F(ResourceLoadErrorTest, ManifestAndImagesFromAPackage) {
  WriteSolidImage("staging/logo.png", 3, 1);
  const std::vector<std::uint8_t> png = testing_support::ReadFileBytes("staging/logo.png");
  const std::string manifest = testing_support::Manifest(
      "<Resources id=\"G\"><SetDefaults path=\"images\"/><Image id=\"LOGO\" path=\"logo\"/></Resources>\n");
  // Entries are stored under backslash names. The record's path images/logo has a slash and no
  // extension, yet the load below finds images\logo.png in the package.
  ASSERT_TRUE(WritePakFile("main.pak", {{.name = "images\\logo.png", .contents = png},
                                        {.name = "properties\\resources.xml",
                                         .contents = testing_support::Bytes(manifest)}}));
  // Registering the package makes its entries available to the manifest and image loads below.
  PakInterface pak;
  ASSERT_TRUE(pak.AddPackage("main.pak"));
  // No loose copy of the manifest exists, so reading it has to go through the package.
  ASSERT_FALSE(std::filesystem::exists("properties/resources.xml"));
  ASSERT_TRUE(manager.LoadManifest("properties\\resources.xml")) << manager.ErrorText();
  ASSERT_TRUE(manager.LoadGroup("G")) << manager.ErrorText();
  EXPECT_EQ(manager.RequireImage("LOGO")->GetWidth(), 3);
}

}  // namespace
}  // namespace Kit

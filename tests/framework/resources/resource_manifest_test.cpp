// Reading the resource manifest: structure, the path and id rules of
// "SetDefaults", record attributes, and every manifest error text with its
// line and file. Line numbers were counted by hand in each input (the reader
// reports the line of the character it read last, so each faulty element
// ends on the line given).
#include "framework/resources/resource_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/image_animation.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/resources/silent_sound_loader.h"

namespace Kit {
namespace {

// A plain fixture with no files on disk: manifests are read from text, and read names the source
// m.xml, which is the file name every error text carries.
class ResourceManifestTest : public ::testing::Test {
 protected:
  SharedImageCache cache;
  SilentSoundLoader sounds;
  // Declared after cache and sounds, so both are constructed before the manager that is built from
  // them.
  ResourceManager manager{cache, sounds};

  bool read(const std::string& text) { return manager.LoadManifestBuffer(text, "m.xml"); }
};

// One manifest failure: a label, the full manifest text, and the exact error expected.
struct ErrorCase {
  const char* what;
  std::string manifest;
  std::string error;
};

TEST_F(ResourceManifestTest, EveryErrorNamesLineAndFile) {
  // Ids are global across groups. An id taken from a file title clashes like a given one (logo
  // from logo.png and from logo.jpg), and a system font of size 0 counts as having no size.
  const std::vector<ErrorCase> cases = {
      {"empty input", "", "Expecting ResourceManifest tag on Line 1 in File 'm.xml'"},
      {"wrong root", "<?xml version=\"1.0\"?>\n<Manifest/>", "Expecting ResourceManifest tag on Line 2 in File 'm.xml'"},
      {"text before the root", "hello\n<ResourceManifest/>", "Expecting ResourceManifest tag on Line 2 in File 'm.xml'"},
      {"other section in the root", "<ResourceManifest>\n<Group id=\"a\"/>\n</ResourceManifest>",
       "Invalid Section 'Group' on Line 2 in File 'm.xml'"},
      {"text in the root", "<ResourceManifest>\n\n stray  words<Resources id=\"a\"/>\n</ResourceManifest>",
       "Element Not Expected 'stray words' on Line 3 in File 'm.xml'"},
      {"group without id", "<ResourceManifest>\n<Resources>\n</Resources>\n</ResourceManifest>",
       "No id specified. on Line 2 in File 'm.xml'"},
      {"other element in a group",
       "<ResourceManifest>\n<Resources id=\"a\">\n<Sprite path=\"x\"/>\n</Resources>\n</ResourceManifest>",
       "Invalid Section 'Sprite' on Line 3 in File 'm.xml'"},
      {"group inside a group",
       "<ResourceManifest>\n<Resources id=\"a\">\n\n<Resources id=\"b\"/>\n</Resources>\n</ResourceManifest>",
       "Invalid Section 'Resources' on Line 4 in File 'm.xml'"},
      {"text in a group",
       "<ResourceManifest>\n<Resources id=\"a\">\n loose<Image path=\"x\"/>\n</Resources>\n</ResourceManifest>",
       "Element Not Expected 'loose' on Line 3 in File 'm.xml'"},
      {"element inside an image",
       "<ResourceManifest>\n<Resources id=\"a\">\n<Image path=\"x\"><Font path=\"y\"/></Image>\n</Resources>\n"
       "</ResourceManifest>",
       "Unexpected element found. on Line 3 in File 'm.xml'"},
      {"text inside a sound",
       "<ResourceManifest>\n<Resources id=\"a\">\n<Sound path=\"x\">loud</Sound>\n</Resources>\n</ResourceManifest>",
       "Unexpected element found. on Line 3 in File 'm.xml'"},
      {"element inside SetDefaults",
       "<ResourceManifest>\n<Resources id=\"a\">\n<SetDefaults path=\"x\"><Image path=\"y\"/></SetDefaults>\n"
       "</Resources>\n</ResourceManifest>",
       "Unexpected element found. on Line 3 in File 'm.xml'"},
      {"image without path",
       "<ResourceManifest>\n<Resources id=\"a\">\n\n\n<Image id=\"X\"/>\n</Resources>\n</ResourceManifest>",
       "No path specified. on Line 5 in File 'm.xml'"},
      {"font without path", "<ResourceManifest>\n<Resources id=\"a\">\n<Font id=\"F\"/>\n</Resources>\n</ResourceManifest>",
       "No path specified. on Line 3 in File 'm.xml'"},
      {"second font with the same id",
       "<ResourceManifest>\n<Resources id=\"a\">\n<Font id=\"F\" path=\"one\"/>\n<Font id=\"F\" path=\"two\"/>\n"
       "</Resources>\n</ResourceManifest>",
       "Resource already defined. on Line 4 in File 'm.xml'"},
      {"same id in another group",
       "<ResourceManifest>\n<Resources id=\"a\">\n<Sound id=\"S\" path=\"one\"/>\n</Resources>\n"
       "<Resources id=\"b\">\n<Sound id=\"S\" path=\"two\"/>\n</Resources>\n</ResourceManifest>",
       "Resource already defined. on Line 6 in File 'm.xml'"},
      {"id taken from the file name",
       "<ResourceManifest>\n<Resources id=\"a\">\n<Image path=\"gfx/logo.png\"/>\n<Image path=\"art/logo.jpg\"/>\n"
       "</Resources>\n</ResourceManifest>",
       "Resource already defined. on Line 4 in File 'm.xml'"},
      {"unknown animation",
       "<ResourceManifest>\n<Resources id=\"a\">\n<Image path=\"x\" anim=\"bounce\"/>\n</Resources>\n</ResourceManifest>",
       "Invalid animation type. on Line 3 in File 'm.xml'"},
      {"system font without size",
       "<ResourceManifest>\n<Resources id=\"a\">\n<Font path=\"!sys:Serif\"/>\n</Resources>\n</ResourceManifest>",
       "SysFont needs point size on Line 3 in File 'm.xml'"},
      {"system font of size 0",
       "<ResourceManifest>\n<Resources id=\"a\">\n<Font path=\"!sys:Serif\" size=\"0\"/>\n</Resources>\n"
       "</ResourceManifest>",
       "SysFont needs point size on Line 3 in File 'm.xml'"},
      {"end tag of the wrong element (reader error)",
       "<ResourceManifest>\n<Resources id=\"a\">\n</ResourceManifest>",
       "End 'ResourceManifest' Doesn't Match Start 'Resources' on Line 3 in File 'm.xml'"},
      {"unquoted '<' in a tag (reader error)",
       "<ResourceManifest>\n<Resources id=\"a\">\n\n\n\n\n<Image path=<\n</Resources>\n</ResourceManifest>",
       "Unexpected '<' on Line 7 in File 'm.xml'"},
      {"manifest cut short", "<ResourceManifest>\n<Resources id=\"a\">\n<Image path=\"x\"/>",
       "Unexpected End of File on Line 3 in File 'm.xml'"},
      {"manifest cut short after a group", "<ResourceManifest>\n<Resources id=\"a\">\n</Resources>",
       "Unexpected End of File on Line 3 in File 'm.xml'"},
  };
  // A fresh manager for each case, since a manager keeps only its first error.
  for (const ErrorCase& c : cases) {
    SharedImageCache images;
    SilentSoundLoader silent;
    ResourceManager fresh(images, silent);
    // A failed read both returns false and leaves the manager marked as failed.
    EXPECT_FALSE(fresh.LoadManifestBuffer(c.manifest, "m.xml")) << c.what;
    EXPECT_TRUE(fresh.Failed()) << c.what;
    EXPECT_EQ(fresh.ErrorText(), c.error) << c.what;
  }
}

// A manager that has already failed keeps its first error text even when a later manifest fails
// differently.
TEST_F(ResourceManifestTest, OnlyTheFirstErrorIsKept) {
  EXPECT_FALSE(read("<Nope/>"));
  EXPECT_FALSE(read("<ResourceManifest>\n<Resources>\n</Resources>\n</ResourceManifest>"));
  EXPECT_EQ(manager.ErrorText(), "Expecting ResourceManifest tag on Line 1 in File 'm.xml'");
}

// A file that cannot be opened is reported once, with no line number.
TEST_F(ResourceManifestTest, MissingFileIsNamedOnce) {
  EXPECT_FALSE(manager.LoadManifest("no_such_folder/resources.xml"));
  EXPECT_TRUE(manager.Failed());
  EXPECT_EQ(manager.ErrorText(), "Resource file not found: no_such_folder/resources.xml");
}

// One record's expected outcome: the path stored after the defaults are applied, and the id it is
// found under.
struct PathCase {
  const char* what;
  std::string defaults;  // SetDefaults element(s) before the image, may be empty
  std::string image;     // attributes of the Image element
  std::string path;
  std::string id;
};

// SetDefaults drops at most one trailing separator from its path and its id prefix, joins the path
// with '/' and leaves '!' paths alone. A record with no id takes its file title. So "images//"
// joins to "images//logo", and prefix "IDB_/" with "title_bg.png" gives "IDB_title_bg".
TEST_F(ResourceManifestTest, SetDefaultsPathAndIdRules) {
  const std::vector<PathCase> cases = {
      {"no defaults", "", "path=\"images/logo\"", "images/logo", "logo"},
      {"backslash dropped, slash added", "<SetDefaults path=\"images\\\"/>", "path=\"logo\"", "images/logo", "logo"},
      {"trailing slash dropped, slash added", "<SetDefaults path=\"images/\"/>", "id=\"L\" path=\"logo\"",
       "images/logo", "L"},
      {"no trailing separator", "<SetDefaults path=\"images\"/>", "path=\"logo\"", "images/logo", "logo"},
      {"only one trailing separator dropped", "<SetDefaults path=\"images//\"/>", "path=\"logo\"", "images//logo",
       "logo"},
      {"empty default path", "<SetDefaults path=\"images\"/><SetDefaults path=\"\"/>", "path=\"logo\"", "logo", "logo"},
      {"program image keeps its path", "<SetDefaults path=\"images\"/>", "id=\"P\" path=\"!program\"", "!program", "P"},
      {"bang path not joined", "<SetDefaults path=\"images\"/>", "id=\"B\" path=\"!blank\"", "!blank", "B"},
      {"id from the file title", "", "path=\"images/title_bg.png\"", "images/title_bg.png", "title_bg"},
      {"id from a backslash path", "", "path=\"images\\sub\\title.bg.png\"", "images\\sub\\title.bg.png",
       "title.bg"},
      {"id prefix with the file title", "<SetDefaults idprefix=\"IDB_/\"/>", "path=\"images/title_bg.png\"",
       "images/title_bg.png", "IDB_title_bg"},
      {"id prefix with an id", "<SetDefaults idprefix=\"IDB_\\\"/>", "id=\"WAGON\" path=\"w\"", "w", "IDB_WAGON"},
      {"both defaults", "<SetDefaults path=\"images\\\" idprefix=\"IDB_\"/>", "path=\"wagon.png\"",
       "images/wagon.png", "IDB_wagon"},
  };
  // A fresh manager for each case, so ids from one case cannot clash with the next.
  for (const PathCase& c : cases) {
    SharedImageCache images;
    SilentSoundLoader silent;
    ResourceManager fresh(images, silent);
    // The defaults come before the Image in the same group, so they apply to it.
    const std::string text = "<ResourceManifest><Resources id=\"g\">" + c.defaults + "<Image " + c.image +
                             "/></Resources></ResourceManifest>";
    ASSERT_TRUE(fresh.LoadManifestBuffer(text, "m.xml")) << c.what << ": " << fresh.ErrorText();
    // The lookup uses the final id, prefix included; nullptr means the id came out differently.
    const ImageRes* const image = fresh.GetImageRes(c.id);
    ASSERT_NE(image, nullptr) << c.what;
    EXPECT_EQ(image->path, c.path) << c.what;
    // The record keeps the group it was declared in.
    EXPECT_EQ(image->group, "g") << c.what;
  }
}

// Defaults set in Init still apply in Game: the FONT_ prefix reaches an image, and the default
// path is joined to alphaimage and alphagrid as well as to path.
TEST_F(ResourceManifestTest, DefaultsCarryIntoLaterGroups) {
  ASSERT_TRUE(read(
      "<ResourceManifest>"
      "<Resources id=\"Init\"><SetDefaults path=\"fonts\" idprefix=\"FONT_\"/><Font id=\"DEFAULT\" path=\"main.txt\"/>"
      "</Resources>"
      "<Resources id=\"Game\"><Image id=\"WAGON\" path=\"wagon\" alphaimage=\"wagon_a\" alphagrid=\"grid\"/>"
      "<Font id=\"SMALL\" path=\"widths.txt\" image=\"art/small\"/></Resources>"
      "</ResourceManifest>"));
  const FontRes* const main = manager.GetFontRes("FONT_DEFAULT");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->path, "fonts/main.txt");
  const ImageRes* const wagon = manager.GetImageRes("FONT_WAGON");
  ASSERT_NE(wagon, nullptr);
  EXPECT_EQ(wagon->path, "fonts/wagon");
  EXPECT_EQ(wagon->alphaImage, "fonts/wagon_a");
  EXPECT_EQ(wagon->alphaGrid, "fonts/grid");
  const FontRes* const small = manager.GetFontRes("FONT_SMALL");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->path, "fonts/widths.txt");
  EXPECT_EQ(small->imageFile, "art/small");  // taken unchanged
}

// Switch attributes count when present, whatever their value. alphacolor is read as hex, rows and
// cols below 1 fall back to 1, and every attribute is also kept raw under its name.
TEST_F(ResourceManifestTest, ImageAttributes) {
  ASSERT_TRUE(read(
      "<ResourceManifest><Resources id=\"g\">"
      "<Image id=\"Plain\" path=\"p\"/>"
      "<Image id=\"All\" path=\"a\" nopal=\"\" a4r4g4b4=\"no\" a8r8g8b8=\"1\" ddsurface=\"\" nobits=\"\" nobits3d=\"\""
      " nobits2d=\"\" minsubdivide=\"\" noalpha=\"\" alphacolor=\"ff8000\" variant=\"big\" rows=\"2\" cols=\"3\"/>"
      "<Image id=\"Anim\" path=\"n\" anim=\"Loop\" framedelay=\"3\" cols=\"4\"/>"
      "<Image id=\"Ping\" path=\"q\" anim=\"PINGPONG\" rows=\"3\"/>"
      "<Image id=\"Odd\" path=\"o\" rows=\"0\" cols=\"-2\" alphacolor=\"zz\"/>"
      "<Image id=\"Huge\" path=\"h\" rows=\"99999999\" cols=\"2\" anim=\"loop\" framedelay=\"99999999\""
      " framemap=\"5,-3,99999999\" perframedelay=\"2000000000,2000000000\"/>"
      "</Resources></ResourceManifest>"));
  const ImageRes& plain = *manager.GetImageRes("Plain");
  EXPECT_TRUE(plain.palettize);
  EXPECT_FALSE(plain.a4r4g4b4 || plain.a8r8g8b8 || plain.ddSurface || plain.releasePixels || plain.releasePixels3d ||
               plain.releasePixels2d || plain.minSubdivide);
  // The defaults are a white alpha colour and a single cell.
  EXPECT_EQ(plain.alphaColor, 0xFFFFFFu);
  EXPECT_EQ(plain.rows, 1);
  EXPECT_EQ(plain.cols, 1);
  EXPECT_FALSE(plain.animation.has_value());
  EXPECT_EQ(plain.kind, ResourceKind::Image);

  const ImageRes& all = *manager.GetImageRes("All");
  EXPECT_FALSE(all.palettize);
  EXPECT_TRUE(all.a4r4g4b4);  // present counts, whatever the value
  EXPECT_TRUE(all.a8r8g8b8 && all.ddSurface && all.releasePixels && all.releasePixels3d && all.releasePixels2d &&
              all.minSubdivide);
  EXPECT_EQ(all.alphaColor, 0xFF8000u);
  EXPECT_EQ(all.variant, "big");
  EXPECT_EQ(all.rows, 2);
  EXPECT_EQ(all.cols, 3);
  EXPECT_EQ(all.attributes.at("noalpha"), "");
  // All carries fifteen attributes, id and path included.
  EXPECT_EQ(all.attributes.size(), 15u);

  const ImageRes& anim = *manager.GetImageRes("Anim");
  ASSERT_TRUE(anim.animation.has_value());
  EXPECT_EQ(anim.animation->mType, AnimLoop);
  EXPECT_EQ(anim.animation->mFrameDelay, 3);
  EXPECT_EQ(anim.animation->mNumFrames, 4);  // max(rows 1, cols 4) cells

  const ImageRes& ping = *manager.GetImageRes("Ping");
  ASSERT_TRUE(ping.animation.has_value());
  EXPECT_EQ(ping.animation->mType, AnimPingPong);

  const ImageRes& odd = *manager.GetImageRes("Odd");
  // rows 0 and cols -2 fall back to 1, and the unreadable alphacolor "zz" leaves the default in
  // place.
  EXPECT_EQ(odd.rows, 1);
  EXPECT_EQ(odd.cols, 1);
  EXPECT_EQ(odd.alphaColor, 0xFFFFFFu);

  // Out-of-range values are pulled in: at most 16384 rows or columns (a cell
  // of one pixel of the largest picture), delays of at most 60000 updates,
  // frame map entries within the 16384 x 2 cells.
  const ImageRes& huge = *manager.GetImageRes("Huge");
  EXPECT_EQ(huge.rows, 16384);
  ASSERT_TRUE(huge.animation.has_value());
  EXPECT_EQ(huge.animation->mFrameDelay, 60000);
  // 16384 rows by 2 cols make 32768 cells, so entries clamp to 0..32767: 5 stays, -3 becomes 0 and
  // 99999999 becomes 32767.
  EXPECT_EQ(huge.animation->mFrameMap, (std::vector<int>{5, 0, 32767}));
  // With a frame map, the frame count is the map's length, 3, not the number of cells.
  EXPECT_EQ(huge.animation->mNumFrames, 3);
  // Two given delays of 60000 and the third frame at the default 60000.
  EXPECT_EQ(huge.animation->mTotalAnimTime, 180000);
}

// A sound with no volume or a negative one stores -1.0, pan is stored as given even at -300, and
// the system font switches count when present.
TEST_F(ResourceManifestTest, SoundAndFontAttributes) {
  ASSERT_TRUE(read(
      "<ResourceManifest><Resources id=\"g\">"
      "<Sound id=\"Given\" path=\"s1\" volume=\"0.25\" pan=\"-300\"/>"
      "<Sound id=\"Plain\" path=\"s2\"/>"
      "<Sound id=\"Negative\" path=\"s3\" volume=\"-0.5\"/>"
      "<Font id=\"Sys\" path=\"!sys:DejaVu Sans\" size=\"12\" bold=\"\" shadow=\"\"/>"
      "<Font id=\"Tagged\" path=\"f.txt\" tags=\"Bold, small\tlarge\r\n,,x\"/>"
      "</Resources></ResourceManifest>"));
  const SoundRes& given = *manager.GetSoundRes("Given");
  EXPECT_DOUBLE_EQ(given.volume, 0.25);
  EXPECT_EQ(given.pan, -300);
  // A sound record has no id until it is loaded.
  EXPECT_EQ(given.soundId, -1);
  const SoundRes& plain = *manager.GetSoundRes("Plain");
  EXPECT_DOUBLE_EQ(plain.volume, -1.0);
  EXPECT_EQ(plain.pan, 0);
  EXPECT_DOUBLE_EQ(manager.GetSoundRes("Negative")->volume, -1.0);

  const FontRes& sys = *manager.GetFontRes("Sys");
  EXPECT_TRUE(sys.sysFont);
  EXPECT_EQ(sys.path, "!sys:DejaVu Sans");
  EXPECT_EQ(sys.size, 12);
  EXPECT_TRUE(sys.bold && sys.shadow);
  EXPECT_FALSE(sys.italic || sys.underline);
  const FontRes& tagged = *manager.GetFontRes("Tagged");
  EXPECT_FALSE(tagged.sysFont);
  // Tags split on commas and white space; empty pieces are dropped and the letter case is kept.
  EXPECT_EQ(tagged.tags, (std::vector<std::string>{"Bold", "small", "large", "x"}));
}

// Program images are not counted, an unknown group counts 0, and an empty name counts every group:
// 4 + 1 + 0 = 5.
TEST_F(ResourceManifestTest, GroupSizeCountsEveryKindButProgramRecords) {
  ASSERT_TRUE(read(
      "<ResourceManifest>"
      "<Resources id=\"A\"><Image path=\"i1\"/><Image path=\"i2\"/><Sound path=\"s1\"/><Font path=\"f1\"/>"
      "<Image id=\"P\" path=\"!program\"/></Resources>"
      "<Resources id=\"B\"><Font path=\"f2\"/></Resources>"
      "<Resources id=\"Empty\"></Resources>"
      "</ResourceManifest>"));
  EXPECT_EQ(manager.GroupSize("A"), 4);
  EXPECT_EQ(manager.GroupSize("B"), 1);
  EXPECT_EQ(manager.GroupSize("Empty"), 0);
  EXPECT_EQ(manager.GroupSize("Unknown"), 0);
  EXPECT_EQ(manager.GroupSize(""), 5);
  // The "!program" path sets fromProgram on the one record that GroupSize left out of A.
  EXPECT_TRUE(manager.GetImageRes("P")->fromProgram);
}

// The leading bytes, the XML declaration and comments at any level, even inside an Image, are all
// skipped, while text or elements in those places are errors.
TEST_F(ResourceManifestTest, DeclarationsAndCommentsAreSkipped) {
  EXPECT_TRUE(read("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- art -->\n<ResourceManifest>\n<!-- none -->\n"
                   "<Resources id=\"g\"><Image path=\"a\"><!-- inside --></Image></Resources>\n"
                   "</ResourceManifest>\n"));
  // The record's id comes from its path, a.
  EXPECT_NE(manager.GetImageRes("a"), nullptr);
}

}  // namespace
}  // namespace Kit

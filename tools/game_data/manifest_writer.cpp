/*
 * Turns the image and font catalogs into the resource manifest XML. Fonts go under the Init group,
 * then catalog images go under TitleScreen and Game, each group in catalog order. WriteManifest
 * creates the properties folder and writes that text to resources.xml.
 */
#include "tools/game_data/manifest_writer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/game_data/image_catalog.h"

namespace GameData {

namespace {

// Entries whose group is neither TitleScreen nor Game are never written. The rows and cols
// attributes appear only when they differ from 1.
void WriteImages(std::ostringstream& xml, std::string_view group) {
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.group != group) continue;
    xml << "    <Image id=\"" << entry.id << "\" path=\"" << entry.file << "\"";
    if (entry.rows != 1) xml << " rows=\"" << entry.rows << "\"";
    if (entry.cols != 1) xml << " cols=\"" << entry.cols << "\"";
    xml << "/>\n";
  }
}

}  // namespace

std::string ManifestText() {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!-- Made by the data generator from its image and font tables. -->\n"
         "<ResourceManifest>\n"
         "  <Resources id=\"Init\">\n"
         "    <SetDefaults path=\"fonts\" idprefix=\"\"/>\n";
  for (const FontEntry& font : FontCatalog()) {
    xml << "    <Font id=\"" << font.id << "\" path=\"" << font.file << "\"/>\n";
  }
  xml << "  </Resources>\n"
         "  <Resources id=\"TitleScreen\">\n"
         "    <SetDefaults path=\"images\" idprefix=\"\"/>\n";
  WriteImages(xml, "TitleScreen");
  xml << "  </Resources>\n"
         "  <Resources id=\"Game\">\n"
         "    <SetDefaults path=\"images\" idprefix=\"\"/>\n";
  WriteImages(xml, "Game");
  xml << "  </Resources>\n"
         "</ResourceManifest>\n";
  return xml.str();
}

void WriteManifest(const std::filesystem::path& dataFolder) {
  const auto folder = dataFolder / "properties";
  std::filesystem::create_directories(folder);
  // Binary mode keeps the "\n" line ends exactly as written, and trunc replaces any older
  // manifest.
  std::ofstream out(folder / "resources.xml", std::ios::binary | std::ios::trunc);
  out << ManifestText();
  // The stream is checked only after writing, so a failed open and a failed write both end in this
  // exception.
  if (!out) throw std::runtime_error("cannot write " + (folder / "resources.xml").string());
}

}  // namespace GameData

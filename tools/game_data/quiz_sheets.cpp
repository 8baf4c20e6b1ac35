/*
 * Builds four numbered picture sheets (terrain, icons, wagon and events) from the game's catalog
 * art, plus one answers.txt that gives the answer for each number. Each *Questions function asks a
 * Catalog for pictures by image id and composes them into Questions. WriteQuiz shuffles each list,
 * adds the pictures to a SheetBuilder under 1-based numbers and appends the matching answers to a
 * shared stream. WriteQuizSheets calls them in a fixed order against that one stream, so the
 * answers file lists the sections in that order.
 */
#include "tools/game_data/quiz_sheets.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tools/game_data/sheet_builder.h"

namespace GameData {

namespace {

namespace fs = std::filesystem;

// One quiz item: the picture placed on the sheet and the text written against its number in the
// answers file.
struct Question {
  Picture picture;
  std::string answer;
};

// Cell returns one numbered cell of a catalog image and Whole returns the whole image; each call
// goes through FindImage and LoadCatalogPicture again.
class Catalog {
 public:
  explicit Catalog(fs::path dataFolder) : data_(std::move(dataFolder)) {}
  Picture Cell(std::string_view id, int cell) const {
    const ImageEntry* entry = FindImage(id);
    return CatalogCell(LoadCatalogPicture(data_, *entry), *entry, cell);
  }
  Picture Whole(std::string_view id) const { return LoadCatalogPicture(data_, *FindImage(id)); }

 private:
  fs::path data_;
};

// A patch of tiles: `cells(col, row)` gives the tile, plains all around.
Picture Patch(const Catalog& art, int cols, int rows, const std::function<Picture(int, int)>& cells) {
  // Every border tile is this one plains cell, fetched once rather than once per tile.
  const Picture plains = art.Cell("IDB_PLAINS", 0);
  // Each tile is 32 px and the patch has a one-tile plains ring, so a 3x3 patch is 5x5 tiles,
  // 160x160 px.
  Picture patch = MakePicture(32 * (cols + 2), 32 * (rows + 2));
  for (int row = 0; row < rows + 2; ++row) {
    for (int col = 0; col < cols + 2; ++col) {
      // Only rows 1..rows and columns 1..cols are inside, and cells gets zero-based coordinates,
      // so the tile at col 1, row 1 comes from cells(0, 0).
      const bool inside = row > 0 && col > 0 && row <= rows && col <= cols;
      DrawOver(patch, inside ? cells(col - 1, row - 1) : plains, 32 * col, 32 * row);
    }
  }
  return patch;
}

std::vector<Question> TerrainQuestions(const Catalog& art) {
  std::vector<Question> questions;
  const std::pair<const char*, const char*> terrains[] = {
      {"IDB_LAKES", "lake"}, {"IDB_SWAMP", "swamp"}, {"IDB_FOREST1", "forest (leafy)"},
      {"IDB_FOREST2", "forest (pines)"}, {"IDB_MOUNT", "mountains"}, {"IDB_HILLS", "hills"}};
  for (const auto& [id, name] : terrains) {
    // Each listed image supplies a 3x3 block starting at cell 1: cell = 1 + r*3 + c, so the
    // top-left is cell 1 and the bottom-right is cell 9. id is init-captured so each lambda holds
    // its own copy.
    questions.push_back({Patch(art, 3, 3, [&, id = id](int c, int r) { return art.Cell(id, 1 + r * 3 + c); }), name});
  }
  // Plains mixes its first three cells in a fixed pattern, e.g. c=1, r=2 gives (7 + 10) % 3 = cell
  // 2.
  questions.push_back({Patch(art, 3, 3, [&](int c, int r) { return art.Cell("IDB_PLAINS", (c * 7 + r * 5) % 3); }),
                       "plains"});
  // Each row uses river cells 3, 4 and 5 from left to right, with cell 6 replacing the centre
  // tile.
  questions.push_back({Patch(art, 3, 3, [&](int c, int r) {
                         Picture tile = art.Cell("IDB_RIVER", 3 + c);
                         if (r == 1 && c == 1) tile = art.Cell("IDB_RIVER", 6);
                         return tile;
                       }),
                       "river"});
  // Settlement takes cells 0..8 of IDB_SETTLE, and town takes the next nine, 9..17.
  questions.push_back({Patch(art, 3, 3, [&](int c, int r) { return art.Cell("IDB_SETTLE", r * 3 + c); }), "settlement"});
  questions.push_back({Patch(art, 3, 3, [&](int c, int r) { return art.Cell("IDB_SETTLE", 9 + r * 3 + c); }), "town"});
  // Scaling happens after all patches are built, so each 160x160 patch becomes 320x320.
  for (auto& q : questions) q.picture = Scale(q.picture, 2.0);
  return questions;
}

// Indexed by IDB_MYSTERY cell number; IconQuestions reads exactly the first twelve, so this order
// must follow the cells in that image.
const char* const kIconMeanings[] = {
    "wagon", "turns (travel time)", "money (mine)", "money (herbs)", "money (furs)", "frontier people",
    "native encounter", "food (grain)", "game / hunting", "food (buffalo)", "food (berries)", "trade"};

std::vector<Question> IconQuestions(const Catalog& art) {
  std::vector<Question> questions;
  const Picture plains = art.Cell("IDB_PLAINS", 0);
  // Each icon is drawn at the top-left of a copy of one plains tile, then tripled in size.
  auto onGround = [&](Picture icon) {
    Picture tile = plains;
    DrawOver(tile, icon, 0, 0);
    return Scale(tile, 3.0);
  };
  for (int cell = 0; cell < 12; ++cell) questions.push_back({onGround(art.Cell("IDB_MYSTERY", cell)), kIconMeanings[cell]});
  // The trading post is a whole image, not a cell, so it goes through Whole.
  questions.push_back({onGround(art.Whole("IDB_NATIVE")), "native trading post"});
  return questions;
}

std::vector<Question> WagonQuestions(const Catalog& art) {
  // Indexed by facing. The wagon cell taken is facing*4, e.g. facing 2 (east) uses cell 8.
  const char* const facings[] = {"west", "north", "east", "south", "south-west", "south-east", "north-east", "north-west"};
  std::vector<Question> questions;
  for (int facing = 0; facing < 8; ++facing) {
    // A 1x1 patch gives one plains tile with the wagon on it inside a plains ring, 96x96, then
    // tripled to 288x288.
    questions.push_back({Patch(art, 1, 1, [&](int, int) {
                           Picture tile = art.Cell("IDB_PLAINS", 0);
                           DrawOver(tile, art.Cell("IDB_WAGON", facing * 4), 0, 0);
                           return tile;
                         }),
                         std::string("wagon heading ") + facings[facing]});
    questions.back().picture = Scale(questions.back().picture, 3.0);
  }
  return questions;
}

std::vector<Question> EventQuestions(const Catalog& art) {
  std::vector<Question> questions;
  // Every Events-family entry except the blank card becomes a question, in catalog order before
  // shuffling. The answer drops the id's first eight characters, so an id of the form IDB_EVT_X
  // yields X.
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.family != ArtFamily::Events || entry.id == "IDB_EVT_BLANK") continue;
    const Picture card = art.Whole(entry.id);
    // Only the illustration: the card's text half says nothing yet.
    questions.push_back({Crop(card, 0, 0, card.width, card.height * 9 / 20), std::string(entry.id.substr(8))});
  }
  return questions;
}

void WriteQuiz(const fs::path& folder, const std::string& name, std::vector<Question> questions,
               std::ofstream& answers) {
  // The seed is fixed and each sheet gets a fresh engine, so the numbering of one sheet does not
  // depend on the others and repeats from run to run on the same standard library.
  std::mt19937 shuffle(20261213);
  std::shuffle(questions.begin(), questions.end(), shuffle);
  SheetBuilder sheet;
  answers << name << ":\n";
  // The same i labels the picture and its answer line, which is what ties the sheet to the answers
  // file.
  for (std::size_t i = 0; i < questions.size(); ++i) {
    sheet.Add(questions[i].picture, std::to_string(i + 1));
    answers << "  " << i + 1 << ": " << questions[i].answer << "\n";
  }
  sheet.Write(folder / (name + ".png"));
}

}  // namespace

// The output folder is created first so the answers file can open in it. That file is truncated
// once and shared, so each run writes the four sections afresh.
void WriteQuizSheets(const fs::path& dataFolder, const fs::path& outFolder) {
  fs::create_directories(outFolder);
  const Catalog art(dataFolder);
  std::ofstream answers(outFolder / "answers.txt", std::ios::trunc);
  WriteQuiz(outFolder, "terrain", TerrainQuestions(art), answers);
  WriteQuiz(outFolder, "icons", IconQuestions(art), answers);
  WriteQuiz(outFolder, "wagon", WagonQuestions(art), answers);
  WriteQuiz(outFolder, "events", EventQuestions(art), answers);
}

}  // namespace GameData

/*
 * Draws mock-ups of the game screens into 800×600 canvases with the game's own graphics code and
 * writes each one as a PNG. Data loads every catalog image and both fonts from the data folder
 * once, keyed by catalog id. Each screen function draws onto a Screen, which owns a black canvas
 * and a graphics context bound to it. WriteScreenMocks builds Data first, renders the map sample
 * once through MapView and shares it between the two map screens. It then gives every mock its own
 * fresh Screen, so no drawing carries over from one mock to the next.
 */
#include "tools/game_data/screen_mocks.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image_font.h"
#include "framework/graphics/image_loader.h"
#include "framework/graphics/memory_image.h"
#include "tools/game_data/image_catalog.h"
#include "tools/game_data/sheet_builder.h"
#include "tools/game_data/terrain_sheet.h"

namespace GameData {

namespace {

namespace fs = std::filesystem;

// kBrown is the default text and button colour; kGold marks the highlighted button in EventPanel
// and Store.
const Kit::Color kBrown(128, 64, 16);
const Kit::Color kGold(255, 208, 32);
// The status bar starts at this x. MapView crops the map to exactly this width, so the map fills x
// 0–605 and the bar begins at 606.
constexpr int kBarLeft = 606;

// The generated pictures and fonts, loaded the way the game holds them.
class Data {
 public:
  explicit Data(fs::path folder) : folder_(std::move(folder)) {
    for (const ImageEntry& entry : ImageCatalog()) {
      auto image = std::make_unique<Kit::MemoryImage>();
      if (!Kit::LoadImageFile(*image, (folder_ / "images" / entry.file).string() + ".png", false)) {
        throw std::runtime_error("cannot load " + std::string(entry.id));
      }
      image->SetCells(entry.rows, entry.cols);
      images_[std::string(entry.id)] = std::move(image);
    }
    normal_ = std::make_unique<Kit::ImageFont>((folder_ / "fonts" / "oxtrekka_default.txt").string());
    small_ = std::make_unique<Kit::ImageFont>((folder_ / "fonts" / "oxtrekka_small.txt").string());
  }
  // at() throws std::out_of_range for an unknown id, so a misspelt id stops the run instead of
  // drawing through a null pointer.
  Kit::MemoryImage* operator[](const std::string& id) const { return images_.at(id).get(); }
  Kit::ImageFont* normal() const { return normal_.get(); }
  Kit::ImageFont* small() const { return small_.get(); }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
  // Keyed by catalog id; if the catalog repeats an id, the later entry replaces the earlier one.
  std::map<std::string, std::unique_ptr<Kit::MemoryImage>> images_;
  std::unique_ptr<Kit::ImageFont> normal_, small_;
};

class Screen {
 public:
  Screen() = default;
  Kit::Graphics& g() { return g_; }
  // Copies the canvas bits into a new 800×600 Picture without changing the canvas.
  Picture Take() {
    Picture pic = MakePicture(800, 600);
    std::copy_n(canvas_.GetBits(), 800 * 600, pic.pixels.begin());
    return pic;
  }
  void Draw(Kit::Image* image, int x, int y) { g_.DrawImage(image, x, y); }
  void Cell(Kit::Image* image, int x, int y, int cell) { g_.DrawCell(image, x, y, cell); }
  void Text(Kit::Font* font, const Kit::Color& color, std::string_view text, int x, int baseline) {
    g_.SetFont(font);
    g_.SetColor(color);
    g_.DrawString(text, x, baseline);
  }
  // Shifts left by half the text width; a 60-pixel-wide string with cx 400 starts at x 370.
  void Centred(Kit::Font* font, const Kit::Color& color, std::string_view text, int cx, int baseline) {
    Text(font, color, text, cx - font->TextWidth(text) / 2, baseline);
  }
  void Wrapped(Kit::Font* font, const Kit::Color& color, const Kit::Rect& rect, std::string_view text) {
    g_.SetFont(font);
    g_.SetColor(color);
    g_.WriteWrapped(rect, text, -1, 0);
  }
  // A game button: the frame drawn twice with its label centred.
  void Button(const Data& data, const Kit::Rect& r, std::string_view label, const Kit::Color& color) {
    g_.DrawNineSlice(r, data["IDB_BTN_BACK"]);
    g_.DrawNineSlice(r, data["IDB_BTN_BACK"]);
    // The label's baseline sits the font ascent plus 6 pixels below the rectangle's top.
    Centred(data.normal(), color, label, r.mX + r.mWidth / 2, r.mY + data.normal()->GetAscent() + 6);
  }

 private:
  // The graphics context takes its clip from the image, so the canvas gets
  // its size before the context is made.
  static Kit::MemoryImage BlackCanvas() {
    Kit::MemoryImage canvas;
    canvas.Create(800, 600);
    std::fill_n(canvas.GetBits(), 800 * 600, 0xFF000000u);
    canvas.BitsChanged();
    return canvas;
  }
  // canvas_ is declared before g_, so it is built and sized before g_ is constructed from its
  // address.
  Kit::MemoryImage canvas_ = BlackCanvas();
  Kit::Graphics g_{&canvas_};
};

// Draws the right-hand bar at kBarLeft. It shows a 5×16 minimap, the wagon master portrait and six
// brown figures. When onMap is true, the two blank button slots become the pause and manage
// buttons, and a terrain hint is added.
void StatusBar(Screen& s, const Data& d, bool onMap) {
  s.Draw(d["IDB_HUDBAR"], kBarLeft, 0);
  // Each value is a cell index into IDB_MINIMAP. Row r, column c is drawn at x 623 + 10c, y 369 +
  // 10r; for example, the last cell (4, 15) lands at 773, 409.
  const int minimapCells[5][16] = {{9, 9, 6, 6, 10, 4, 5, 13, 4, 11, 10, 12, 4, 9, 4, 4},
                                   {4, 11, 6, 6, 3, 7, 5, 10, 14, 4, 11, 4, 3, 10, 4, 4},
                                   {2, 4, 6, 6, 12, 7, 5, 4, 8, 13, 4, 11, 4, 4, 0, 1},
                                   {13, 10, 6, 6, 4, 9, 5, 12, 4, 10, 3, 4, 9, 4, 4, 4},
                                   {4, 4, 6, 6, 9, 4, 5, 4, 11, 4, 4, 13, 4, 10, 12, 4}};
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 16; ++col) s.Cell(d["IDB_MINIMAP"], 800 - 177 + col * 10, 369 + row * 10, minimapCells[row][col]);
  }
  s.Cell(d["IDB_WAGONMASTER_B"], kBarLeft + 47, 486, 2);
  const int a = d.normal()->GetAscent();
  // dx is measured from kBarLeft and dy is added to the font ascent to give the baseline. For
  // example, "3" is centred at x 755.
  const struct {
    const char* text;
    int dx, dy;
  } numbers[] = {{"3", 149, 109}, {"412", 116, 146}, {"245 / 300", 122, 186}, {"185", 89, 230},
                 {"120", 152, 267}, {"25", 109, 310}};
  for (const auto& n : numbers) s.Centred(d.normal(), kBrown, n.text, kBarLeft + n.dx, a + n.dy);
  s.Draw(d[onMap ? "IDB_PAUSE_BTN" : "IDB_BLANK_BTN"], kBarLeft + 15, 12);
  s.Draw(d[onMap ? "IDB_MANAGE_BTN_ON" : "IDB_BLANK_BTN"], kBarLeft + 15, 42);
  if (onMap) {
    s.Wrapped(d.small(), Kit::Color(0, 0, 0), Kit::Rect(kBarLeft + 15, 74, 166, 28),
              "Hills: slow going, and trouble is more likely here.");
  }
}

// Loads every terrain-family picture from disk into an ArtOutput and renders a map sample from it.
// The crop is a kBarLeft × 600 window starting four 32-pixel tiles down. Its right edge sits 96
// pixels in from the map's right edge, because x + 606 = width − 96.
Picture MapView(const Data& d) {
  ArtOutput terrain;
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.family == ArtFamily::Terrain) terrain[std::string(entry.id)] = LoadCatalogPicture(d.folder(), entry);
  }
  const Picture map = RenderMapSample(terrain, 1765000000, 1);
  return Crop(map, map.width - 32 - kBarLeft - 64, 32 * 4, kBarLeft, 600);
}

// Lays the map under everything, then draws the wagon on tile (13, 9), which is pixel 416, 288. A
// westward route of five pointer cells leads from it at x 384, 352, 320, 288 and 256. The fifth
// pointer uses cell 8 and the others use cell 0.
void Journey(Screen& s, const Data& d, const Picture& map) {
  Kit::MemoryImage ground;
  ground.SetBits(map.pixels.data(), map.width, map.height);
  s.Draw(&ground, 0, 0);
  // A route west from the wagon with its turn count, a few icons, a notice.
  const int wagonX = 13 * 32, wagonY = 9 * 32;
  for (int step = 1; step <= 5; ++step) s.Cell(d["IDB_POINTERS"], wagonX - 32 * step, wagonY, step == 5 ? 8 : 0);
  s.Cell(d["IDB_POINTERSB"], wagonX - 32, wagonY, 0);
  // The route-time badge sits left of the route's end tile. Its two digits, cells 1 and 2 of
  // IDB_NUMBERS, are drawn at x 234 and 244.
  s.Draw(d["IDB_PATHTIME"], wagonX - 5 * 32 - 40, wagonY + 4);
  s.Cell(d["IDB_NUMBERS"], wagonX - 5 * 32 - 22, wagonY + 8, 1);
  s.Cell(d["IDB_NUMBERS"], wagonX - 5 * 32 - 12, wagonY + 8, 2);
  s.Cell(d["IDB_WAGON"], wagonX, wagonY, 0);
  s.Cell(d["IDB_MYSTERY"], 6 * 32, 4 * 32, 7);
  s.Cell(d["IDB_MYSTERY"], 9 * 32, 14 * 32, 2);
  s.Cell(d["IDB_MYSTERY"], 3 * 32, 12 * 32, 8);
  s.Draw(d["IDB_NATIVE"], 15 * 32, 15 * 32);
  s.g().SetColor(Kit::Color(0, 255, 0));
  // Outlines the route's end tile at x 256 in green.
  s.g().DrawRect(wagonX - 5 * 32, wagonY, 31, 31);
  // The food icon lands at 414, 229, and the "+20" text starts 32 pixels to its right.
  s.Draw(d["IDB_FOODICON"], wagonX + 16 - 38 + 20, wagonY + 16 - 14 - 61);
  s.Text(d.normal(), kBrown, "+20", wagonX + 16 - 38 + 20 + 32, wagonY + 16 - 14 - 61 + d.normal()->GetAscent() + 4);
  // The bar is drawn after the map so it covers the map's right-hand side.
  StatusBar(s, d, true);
}

// Draws the whole journey screen first, then a 400-wide card centred over the map area at x (606 −
// 400) / 2 = 103.
void EventPanel(Screen& s, const Data& d, const Picture& map) {
  Journey(s, d, map);
  const int x = (kBarLeft - 400) / 2, y = 140, fh = d.normal()->GetHeight();
  s.Draw(d["IDB_EVT_FORD"], x, y);
  // The text box is 160 + fh − 16 tall and ends at the card's bottom edge, y + 320. With fh 20, it
  // is 164 tall and starts at y 296.
  s.Wrapped(d.normal(), kBrown, Kit::Rect(x + 34, y + 320 - (160 + fh - 16), 400 - 64, 160 + fh - 16),
            "You have reached the river.  The current is strong.  A guide offers to show you a ford for 20 "
            "dollars, a ferryman will take you across for 40 food, or you can risk it.");
  // Each button is as wide as "WWWWW" plus 8, and the three buttons are centred on the card. With
  // fh 20, their tops sit at 140 + 320 − 28 − 32 = 400.
  const int w = d.normal()->TextWidth("WWWWW") + 8, base = x + (400 - 3 * w) / 2, top = y + 320 - (fh + 8) - 32;
  const char* labels[] = {"Guide", "Ferry", "Risk it"};
  for (int i = 0; i < 3; ++i) {
    // The buttons are placed 2 pixels apart, and the middle one (Ferry) is drawn in gold.
    s.Button(d, Kit::Rect(base - 2 + i * (w + 2), top, w, fh + 8), labels[i], i == 1 ? kGold : kBrown);
  }
}

// Draws the store panel with a text box inset 32 pixels and seven buttons, each 35 pixels tall.
// Buy Food (index 1) is gold, Recruit (index 6) is grey and the rest are brown. The status bar is
// drawn without the map buttons.
void Store(Screen& s, const Data& d) {
  s.Draw(d["IDB_MENU_B"], 0, 0);
  s.Draw(d["IDB_MENU"], 93, 120);
  s.Wrapped(d.normal(), Kit::Color(64, 32, 0), Kit::Rect(93 + 32, 120 + 36, 420 - 64, 360 - 64),
            "Welcome to the general store!\nFood: 10 for $5, sells 10 for $3.  Wagons: $100, sells for $60.");
  const struct {
    const char* label;
    int x, y, w;
  } buttons[] = {{"Return", 264, 282, 72},      {"Buy Food", 357, 325, 105},  {"Sell Food", 357, 368, 105},
                 {"Buy Wagon", 146, 325, 105},  {"Sell Wagon", 146, 368, 105}, {"Winter Here", 146, 411, 124},
                 {"Recruit", 390, 411, 72}};
  for (int i = 0; i < 7; ++i) {
    const auto& b = buttons[i];
    s.Button(d, Kit::Rect(b.x, b.y, b.w, 35), b.label, i == 1 ? kGold : i == 6 ? Kit::Color(128, 128, 128) : kBrown);
  }
  StatusBar(s, d, false);
}

// Centres eight menu rows at x 196, fh + 4 apart, with the first row in the brighter colour. The
// empty entry leaves a gap row above Exit.
void MainMenu(Screen& s, const Data& d) {
  s.Draw(d["IDB_MAIN_MENU"], 0, 0);
  s.Draw(d["IDB_SCROLL"], 96, 600 - 300 - 80);
  const char* items[] = {"New Game", "Help", "About", "Best Scores", "Options", "Territories", "", "Exit"};
  const int fh = d.normal()->GetHeight();
  for (int row = 0; row < 8; ++row) {
    s.Centred(d.normal(), row == 0 ? Kit::Color(192, 96, 32) : Kit::Color(96, 48, 12), items[row], 196,
              220 + 30 + row * (fh + 4) + d.normal()->GetAscent() + 2);
  }
  const int a = d.normal()->GetAscent();
  // Three boxes stack around baseline 405, each 1.5 × fh tall. With ascent 15 and fh 20, their
  // tops are at 370, 405 and 440; the fourth box holds the reset text.
  const Kit::Rect label(320, 405 - a - fh, 440, fh * 3 / 2), name(320, 405, 230, fh * 3 / 2),
      line(320, 405 + a + fh, 440, fh * 3 / 2);
  for (const Kit::Rect& r : {label, name, line, Kit::Rect(552, 405, 150, fh * 3 / 2)}) {
    s.g().DrawNineSlice(r, d["IDB_BTN_BACK"]);
    s.g().DrawNineSlice(r, d["IDB_BTN_BACK"]);
  }
  s.Centred(d.normal(), Kit::Color(255, 192, 64), "Choose a save game slot by state name.", 540, 405 - fh + 4);
  s.Centred(d.normal(), Kit::Color(255, 255, 255), "WASHINGTON", 435, 405 + a + 4);
  s.Cell(d["IDB_POINTERS"], 322, 405 - 5, 0);
  s.Cell(d["IDB_POINTERS"], 320 + 230 - 34, 405 - 5, 2);
  s.Centred(d.normal(), Kit::Color(176, 176, 176), "Reset progress.", 627, 405 + a + 4);
  s.Centred(d.normal(), Kit::Color(255, 255, 255), "WASHINGTON has unlocked one territory.", 540,
            405 + a + fh + a + 4);
}

// Places six portraits in a 2×3 grid. The first four use IDB_WAGONMASTER_01 to 04 and the last two
// use IDB_WAGONMASTER_U. Portrait 02 is shown in cell 1, as if selected, and is repeated large
// beside its description.
void MasterChoice(Screen& s, const Data& d) {
  s.Draw(d["IDB_INTERSMALL"], 0, 0);
  s.Centred(d.normal(), kBrown, "Choose your wagon master:", 303, d.normal()->GetAscent() + 50);
  const int places[6][2] = {{44, 92}, {176, 92}, {44, 208}, {176, 208}, {44, 326}, {176, 326}};
  for (int i = 0; i < 6; ++i) {
    const std::string id = i < 4 ? "IDB_WAGONMASTER_0" + std::to_string(i + 1) : "IDB_WAGONMASTER_U";
    s.Cell(d[id], places[i][0], places[i][1], i == 1 ? 1 : 0);
  }
  s.Cell(d["IDB_WAGONMASTER_02"], 396, 92, 1);
  s.Wrapped(d.normal(), kBrown, Kit::Rect(330, 216, 232, 204),
            "Farmer Fran - Youngest of six children, Fran dreams of owning her own farm and can take an extra 50 "
            "food on her voyage west.");
  s.g().DrawNineSlice(Kit::Rect(86, 430, 434, 146), d["IDB_BTN_BACK"]);
  s.g().DrawNineSlice(Kit::Rect(86, 430, 434, 146), d["IDB_BTN_BACK"]);
  s.Wrapped(d.normal(), kBrown, Kit::Rect(94, 438, 418, 126),
            "TIP:  Settlements restore your turns and let you buy food.\n\nEasy: plenty of food and time.");
  StatusBar(s, d, false);
  // Drawn after StatusBar, so the back button covers the blank slot the bar put at kBarLeft + 15,
  // 12.
  s.Draw(d["IDB_BACK_BTN"], kBarLeft + 15, 12);
}

// The story text starts two line heights down. The three closing lines sit on baselines 4, 3 and 2
// line heights above the bottom edge.
void Arrival(Screen& s, const Data& d) {
  s.Draw(d["IDB_INTERBACK"], 0, 0);
  const int fh = d.normal()->GetHeight();
  s.Wrapped(d.normal(), kBrown, Kit::Rect(32, 2 * fh, 736, 600 - 220 - 12),
            "Your settlers build their homes in a green valley by the river.  The first harvest is rich, and "
            "the town grows with every spring.");
  s.Cell(d["IDB_SUNSET"], 180, 2 * fh + 2 * fh + d.normal()->GetAscent() + 6, 2);
  s.Centred(d.normal(), kBrown, "Journey Completed!", 400, 600 - 4 * fh);
  s.Centred(d.normal(), kBrown, "+100 for completion.", 400, 600 - 3 * fh);
  s.Centred(d.normal(), kBrown, "Your Score: 512", 400, 600 - 2 * fh);
}

// Reads the splash and loading pictures directly from the images folder rather than through the
// catalog. It then draws a 240×14 orange progress bar at 209, 412.
void Loading(Screen& s, const Data& d) {
  Kit::MemoryImage splash, overlay;
  Kit::LoadImageFile(splash, (d.folder() / "images" / "splash.png").string(), false);
  Kit::LoadImageFile(overlay, (d.folder() / "images" / "loading.png").string(), false);
  s.Draw(&splash, 0, 0);
  s.Draw(&overlay, 0, 0);
  s.g().SetColor(Kit::Color(255, 160, 32));
  s.g().FillRect(400 - 191, 600 - 188, 240, 14);
  s.Wrapped(d.normal(), kBrown, Kit::Rect(134, 453, 544, 54),
            "TIP: Hills and mountains cost many turns; look for a way around them.");
}

void Territories(Screen& s, const Data& d) {
  s.Draw(d["IDB_TERR_BACK"], 0, 0);
  s.Draw(d["IDB_UNL_QUESTION"], 0, 0);
  s.Draw(d["IDB_TERRU_01"], 0, 0);
  s.Draw(d["IDB_TERRU_03"], 0, 0);
  s.Draw(d["IDB_UNLOCKED_02"], 0, 0);
  const int locks[12][2] = {{570, 370}, {524, 248}, {386, 198}, {432, 98}, {392, 324}, {300, 328},
                            {308, 224}, {628, 250}, {200, 220}, {256, 144}, {172, 104}, {122, 208}};
  // Lock cells by index: 0 and 2 use cell 3, 1 uses cell 1, 3 uses cell 4, and the rest use cell
  // 2.
  for (int t = 0; t < 12; ++t) s.Cell(d["IDB_LOCK"], locks[t][0], locks[t][1], t == 1 ? 1 : t == 0 || t == 2 ? 3 : t == 3 ? 4 : 2);
  s.Wrapped(d.normal(), kBrown, Kit::Rect(96, 470, 616, 96),
            "You've unlocked, THE PROFITABLE PIONEER, for settling in the west with 1500 dollars on Easy!  You "
            "also get 20 extra dollars each trip!");
  s.Cell(d["IDB_EXIT"], 628, 64, 0);
}

}  // namespace

// Creates the output folder, then loads the data and renders the map once. Loading throws at the
// first unreadable image.
void WriteScreenMocks(const fs::path& dataFolder, const fs::path& outFolder) {
  fs::create_directories(outFolder);
  const Data data(dataFolder);
  const Picture map = MapView(data);
  // Saves a Screen as <name>.png and throws, naming the mock, if the write fails.
  auto write = [&](const char* name, Screen& screen) {
    if (!Kit::WritePng((outFolder / (std::string(name) + ".png")).string(), screen.Take())) {
      throw std::runtime_error("cannot write the mock of " + std::string(name));
    }
  };
  // The screens are split into two tables because only the map screens take the shared map
  // Picture.
  const std::pair<const char*, void (*)(Screen&, const Data&, const Picture&)> withMap[] = {
      {"journey", Journey}, {"event", EventPanel}};
  for (const auto& [name, draw] : withMap) {
    Screen screen;
    draw(screen, data, map);
    write(name, screen);
  }
  const std::pair<const char*, void (*)(Screen&, const Data&)> others[] = {
      {"store", Store},         {"main_menu", MainMenu}, {"master_choice", MasterChoice},
      {"arrival", Arrival},     {"loading", Loading},    {"territories", Territories}};
  for (const auto& [name, draw] : others) {
    Screen screen;
    draw(screen, data);
    write(name, screen);
  }
}

}  // namespace GameData

// A translation reaches the screen: the exported catalogue with the main
// menu's "New Game" translated, imported into the game.dat the game starts
// with, shows as the first item of the main menu the player sees.
#include <gtest/gtest.h>

#include <string>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "game/screens/main_menu_view.h"
#include "game/screens/menu_style.h"
#include "game/texts/po_file.h"
#include "game_app_test_support.h"

namespace Kit::game_app_testing {
namespace {

constexpr int kNewGameMessage = 2;
const std::string kEnglish = "New Game";
const std::string kGerman = "Neues Spiel";

// The main menu's background and scroll with one label in the first row, in
// the menu's font and the colour of the item under the cursor.
MemoryImage MenuWithFirstLabel(Board& board, const std::string& label) {
  const GameImages& images = board.Images();
  const MenuLayout& menu = board.Menu();
  MemoryImage image;
  image.Create(800, 600);
  Graphics g(&image);
  g.DrawImage(images.Get(ImageId::IDB_MAIN_MENU), 0, 0);
  g.DrawImage(images.Get(ImageId::IDB_SCROLL), menu.Scroll().mX, menu.Scroll().mY);
  g.SetFont(images.Default());
  DrawCentred(g, label, MenuLayout::kTextCentreX, menu.ItemBaseline(0), menu_colors::kItemLit);
  return image;
}

int PixelsDifferingFromShown(const TestGameApp& app, const MemoryImage& image, const Rect& area) {
  int differing = 0;
  for (int y = area.mY; y < area.Bottom(); ++y)
    for (int x = area.mX; x < area.Right(); ++x)
      if ((app.headless.Screen().PixelAt(x, y) & 0xFFFFFF) != (image.GetPixel(x, y) & 0xFFFFFF)) ++differing;
  return differing;
}

TEST(TranslatedMenu, AnImportedTranslationIsTheMainMenusFirstItem) {
  GameTestFolders folders;
  MessageTable defaults;
  defaults.UseDefaults();
  std::string catalogue = WritePoCatalogue(defaults, {.language = "de"});
  const std::string english = "msgctxt \"2\"\nmsgid \"New Game\"\nmsgstr \"New Game\"\n";
  const std::size_t at = catalogue.find(english);
  ASSERT_NE(at, std::string::npos) << "entry 2 is not the main menu's New Game";
  catalogue.replace(at, english.size(), "msgctxt \"2\"\nmsgid \"New Game\"\nmsgstr \"" + kGerman + "\"\n");

  MessageTable translated;
  const auto error = ReadPoCatalogue(catalogue, translated);
  ASSERT_FALSE(error) << error->Describe();
  std::filesystem::create_directories(folders.TextFolder());
  ASSERT_EQ(translated.WriteMessageOverrides(folders.TextFolder() / "game.dat"), 0);

  TestGameApp app(folders);
  app.Start();
  ASSERT_TRUE(app.ReachMainMenu());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.StepOneUpdate());
  ASSERT_EQ(app.GetBoard().Screen(), BoardScreen::MainMenu);
  ASSERT_EQ(app.GetBoard().MainMenu().Cursor(), MainMenuView::kNewGame);
  EXPECT_EQ(app.Messages().text(kNewGameMessage), kGerman);

  // The row as presented, pixel for pixel: the translated label, not the English one.
  Board& board = app.GetBoard();
  const Rect row = board.Menu().ItemRect(0);
  EXPECT_EQ(PixelsDifferingFromShown(app, MenuWithFirstLabel(board, kGerman), row), 0);
  EXPECT_GT(PixelsDifferingFromShown(app, MenuWithFirstLabel(board, kEnglish), row), 50);
}

}  // namespace
}  // namespace Kit::game_app_testing

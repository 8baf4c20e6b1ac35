// Button labels against the plates under them, measured on the screens as
// the player sees them: a label that works stands out at least 4.5:1 from
// its plate, a greyed one at least 3:1, and a greyed button's plate looks
// plainly unlike the plate of a working or a lit one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "framework/widgets/input_codes.h"
#include "game/model/store_tables.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/main_menu_view.h"
#include "game/screens/manage_items_panel.h"
#include "game/screens/menu_style.h"
#include "game/screens/store_panel.h"
#include "game/texts/message_table.h"
#include "tests/game/screens/event_panel_test_support.h"
#include "tests/game/screens/label_contrast_support.h"

namespace Kit::testing {
namespace {

constexpr double kWorkingContrast = 4.5;
constexpr double kGreyedContrast = 3.0;
constexpr int kSettlement = 74;
constexpr int kLeastLabelPixels = 10;  // enough glyph pixels for a fair mean
// A plate is plainly different from another when its mean colour is this
// far from it, on average over the channels (0..255).
constexpr double kPlainlyDifferent = 24.0;

// One button as measured: what its label is drawn in, the least contrast
// that label needs and the plate under it.
struct Reading {
  std::string name;
  Color label;
  double minimum;
  long labelPixels;  // pixels of the label's colour on the button
  MeanColour plate;
};

void ExpectReadable(const std::vector<Reading>& readings) {
  for (const Reading& r : readings) {
    EXPECT_GE(r.labelPixels, kLeastLabelPixels) << r.name << ": the label is not in the colour measured";
    ASSERT_GE(r.plate.pixels, kLeastLabelPixels) << r.name;
    EXPECT_GE(ContrastRatio(r.label, r.plate), r.minimum)
        << r.name << ": plate (" << r.plate.r << ", " << r.plate.g << ", " << r.plate.b << ")";
  }
}

// Saturation of a mean colour: its widest channel spread (0..255).
double Spread(const MeanColour& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// A store-like panel opened the way the rules open it, with each button's
// plate read from the frame drawn with that button's label blanked.
template <class PanelType, int number>
class PanelPlates : public StoreLikePanelTest<PanelType, number> {
 protected:
  using Base = StoreLikePanelTest<PanelType, number>;

  Reading Read(const std::string& name, int button, const Color& label, double minimum) {
    const MemoryImage labelled = this->Frame();
    MeanColour plate = PlateUnderLabel(labelled, Blanked(button), this->Button(button));
    return {name, label, minimum, this->LabelPixels(labelled, button, label), plate};
  }
  // The whole button, label blanked.
  MeanColour PlateOf(int button) { return MeanOver(Blanked(button), this->Button(button)); }

 private:
  MemoryImage Blanked(int button) {
    const int message = this->Panel().Buttons()[static_cast<std::size_t>(button)].message;
    const std::string text = this->host.messages.text(message);
    this->host.messages.set(message, "");
    MemoryImage blank = this->Frame();
    this->host.messages.set(message, text);
    return blank;
  }
};

class StorePlates : public PanelPlates<StorePanel, kSettlement> {
 protected:
  // A train that can pay for one wagon and nothing after it.
  void Open() {
    GameModel& m = Model();
    m.money = 100;
    m.food = 100;
    m.wagons = 5;
    m.settlers = 10;
    m.turns = 200;
    m.justWintered = false;
    m.showPanel(kPanelMap);
    m.eventActive = true;
    m.panelCursor = 0;
    m.openStore(kSettlement);
    Move(20, 20);
  }
};

class ManageItemsPlates : public PanelPlates<ManageItemsPanel, kPanelManageItems> {
 protected:
  // Nothing set down and one settler: "Take 10 food" is grey.
  void Open() {
    GameModel& m = Model();
    m.food = 100;
    m.settlers = 1;
    m.wagons = 5;
    m.showPanel(kPanelMap);
    m.pushPanel(kPanelMap);
    m.eventActive = true;
    m.openManageItems();
    Move(20, 20);
  }
};

TEST_F(StorePlates, BuyWagonReadsLitWorkingAndGreyed) {
  Open();
  std::vector<Reading> readings;
  readings.push_back(Read("Sell Wagon", kButtonSellWagon, panel_colors::kText, kWorkingContrast));
  MoveOver(Button(kButtonBuyWagon));
  readings.push_back(Read("Buy Wagon under the pointer", kButtonBuyWagon, panel_colors::kLabelLit, kWorkingContrast));
  SaveLookFrame("store_buy_wagon_lit", Frame());
  ClickOn(Button(kButtonBuyWagon));
  ASSERT_TRUE(Model().buttonDisabled[kButtonBuyWagon]);
  readings.push_back(Read("Buy Wagon bought", kButtonBuyWagon, panel_colors::kLabelOff, kGreyedContrast));
  SaveLookFrame("store_buy_wagon_greyed", Frame());
  ExpectReadable(readings);
}

TEST_F(StorePlates, AGreyedPlateIsPlainlyUnlikeAWorkingAndALitOne) {
  Open();
  ClickOn(Button(kButtonBuyWagon));
  ASSERT_TRUE(Model().buttonDisabled[kButtonBuyWagon]);
  MoveOver(Button(kButtonSellWagon));
  ASSERT_FALSE(Model().buttonDisabled[kButtonSellFood]);
  const MeanColour greyed = PlateOf(kButtonBuyWagon);
  const MeanColour lit = PlateOf(kButtonSellWagon);
  const MeanColour working = PlateOf(kButtonSellFood);
  EXPECT_GE(ColourDistance(greyed, working), kPlainlyDifferent);
  EXPECT_GE(ColourDistance(greyed, lit), kPlainlyDifferent);
  // Greyed means dimmed and drained of colour, not just another shade.
  EXPECT_LT(Spread(greyed), Spread(working) / 2);
  EXPECT_LT(Spread(greyed), Spread(lit) / 2);
}

TEST_F(ManageItemsPlates, TakeFoodReadsGreyedAndItsNeighboursReadWorkingAndLit) {
  Open();
  ASSERT_TRUE(Model().buttonDisabled[kButtonTakeFood]);
  ASSERT_FALSE(Model().buttonDisabled[kButtonLeaveFood]);
  std::vector<Reading> readings;
  readings.push_back(Read("Take 10 food", kButtonTakeFood, panel_colors::kLabelOff, kGreyedContrast));
  readings.push_back(Read("Leave 10 food", kButtonLeaveFood, panel_colors::kText, kWorkingContrast));
  SaveLookFrame("manage_items_take_food_greyed", Frame());
  MoveOver(Button(kButtonLeaveFood));
  readings.push_back(
      Read("Leave 10 food under the pointer", kButtonLeaveFood, panel_colors::kLabelLit, kWorkingContrast));
  ExpectReadable(readings);
}

// Every label colour a journey panel gives its buttons, drawn by the panels'
// own button drawing over a light and a dark ground: the plate, not the
// ground, carries the label.
TEST(PanelButtonPlates, EveryPanelLabelColourReadsOverALightAndADarkGround) {
  const GameImages& images = SharedGameImages();
  const struct {
    const char* name;
    Color label;
    double minimum;
  } labels[] = {
      {"working", panel_colors::kText, kWorkingContrast},
      {"lit", panel_colors::kLabelLit, kWorkingContrast},
      {"full-screen OK lit", panel_colors::kFullScreenOkLit, kWorkingContrast},
      {"greyed", panel_colors::kLabelOff, kGreyedContrast},
  };
  const Rect box(20, 15, 160, 30);
  for (const Color ground : {Color(243, 227, 192), Color(40, 24, 12)}) {
    for (const auto& l : labels) {
      const auto draw = [&](std::string_view label) {
        MemoryImage frame;
        frame.Create(200, 60);
        Graphics g(&frame);
        g.SetColor(ground);
        g.FillRect(Rect(0, 0, 200, 60));
        DrawPanelButton(g, images, box, label, l.label);
        return frame;
      };
      const MeanColour plate = PlateUnderLabel(draw("Continue"), draw(""), box);
      ASSERT_GE(plate.pixels, kLeastLabelPixels) << l.name;
      EXPECT_GE(ContrastRatio(l.label, plate), l.minimum) << l.name << " over ground " << ground.mRed;
    }
  }
}

// The main menu's "Reset progress." button.
class MainMenuResetPlate : public BoardTest {
 protected:
  Reading Read(const std::string& name, const Color& label, double minimum) {
    const Rect reset = board.MainMenu().Slots().reset;
    const MemoryImage labelled = Frame();
    const int message = ResetMessage();
    const std::string text = host.messages.text(message);
    host.messages.set(message, "");
    const MemoryImage blank = Frame();
    host.messages.set(message, text);
    return {name, label, minimum, CountColour(labelled, reset, label), PlateUnderLabel(labelled, blank, reset)};
  }
  MeanColour Plate() {
    const int message = ResetMessage();
    const std::string text = host.messages.text(message);
    host.messages.set(message, "");
    const MeanColour plate = MeanOver(Frame(), board.MainMenu().Slots().reset);
    host.messages.set(message, text);
    return plate;
  }
  void GiveProgress() { host.model.slots[0].territories[0] = 1; }

 private:
  int ResetMessage() const {
    for (std::size_t n = 0; n < kMessageCount; ++n)
      if (host.messages.text(static_cast<int>(n)) == "Reset progress.") return static_cast<int>(n);
    ADD_FAILURE() << "no message reads \"Reset progress.\"";
    return 0;
  }
};

TEST_F(MainMenuResetPlate, ResetReadsGreyedWorkingAndLit) {
  std::vector<Reading> readings;
  readings.push_back(Read("no progress", menu_colors::kSlotOff, kGreyedContrast));
  SaveLookFrame("main_menu_reset_greyed", Frame());
  GiveProgress();
  readings.push_back(Read("progress", menu_colors::kSlotLabel, kWorkingContrast));
  SaveLookFrame("main_menu_reset_working", Frame());
  board.MainMenu().SetCursor(MainMenuView::kResetProgress);
  readings.push_back(Read("under the cursor", menu_colors::kSlotLit, kWorkingContrast));
  ExpectReadable(readings);
}

TEST_F(MainMenuResetPlate, AGreyedResetPlateIsPlainlyUnlikeAWorkingOne) {
  const MeanColour greyed = Plate();
  GiveProgress();
  const MeanColour working = Plate();
  EXPECT_GE(ColourDistance(greyed, working), kPlainlyDifferent);
  EXPECT_LT(Spread(greyed), Spread(working) / 2);
}

}  // namespace
}  // namespace Kit::testing

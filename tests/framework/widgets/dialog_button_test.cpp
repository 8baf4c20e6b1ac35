// Dialog buttons: the box image stretched over the button, state parts of
// it, the pressed shift of the label and the hand cursor.
#include "framework/widgets/dialog_button.h"

#include "framework/graphics/memory_image.h"
#include "framework/widgets/input_codes.h"
#include "tests/framework/widgets/widget_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kit::test {
namespace {

// A 12 x 6 sheet: left half blue, right half red.
MemoryImage TwoStateSheet() {
  std::vector<uint32_t> pixels(12 * 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 12; ++x) {
      pixels[static_cast<size_t>(y * 12 + x)] = x < 6 ? 0xFF0000FFu : 0xFFFF0000u;
    }
  }
  MemoryImage sheet;
  sheet.SetBits(pixels.data(), 12, 6);
  return sheet;
}

class DialogButtons : public ::testing::Test, public ManagerFixture {
 protected:
  DialogButtons() {
    button.SetBounds(10, 10, 40, 20);
    button.frameImage = &sheet;
    button.label = "ab";
    manager.AddChild(&button);
  }
  struct SilentListener : ButtonListener {} listener;
  MemoryImage sheet = TwoStateSheet();
  DialogButton button{1000, listener};
};

TEST_F(DialogButtons, WholeBoxCoversTheButtonAndThePressShiftsTheLabel) {
  manager.DrawScreen();
  EXPECT_EQ(Pixel(10, 10), 0xFF0000FFu);  // corner of the box
  EXPECT_EQ(Pixel(49, 29), 0xFFFF0000u);  // opposite corner
  // Default font at 12: characters 6 wide, ascent 12, padding 1, so the
  // label is at ((40 - 12) / 2, (12 + 20 - 2 - 1 - 1) / 2) = (14, 14).
  EXPECT_EQ(host.fontRequests, (std::vector<std::string>{"Arial Unicode MS 12"}));
  EXPECT_EQ(host.fontCalls->back().x, 24);
  EXPECT_EQ(host.fontCalls->back().y, 24);
  EXPECT_EQ(host.fontCalls->back().color, Color::White);

  manager.OnMousePosition(30, 20);
  EXPECT_EQ(host.cursors, (std::vector<int>{CursorNumber::Hand}));
  manager.OnMouseDown(30, 20, ClickCode::Left);
  manager.DrawScreen();
  EXPECT_EQ(host.fontCalls->back().x, 25);
  EXPECT_EQ(host.fontCalls->back().y, 25);
}

TEST_F(DialogButtons, StateRectanglesPickPartsOfTheBox) {
  button.normalRect = {0, 0, 6, 6};
  button.overRect = {6, 0, 6, 6};
  manager.DrawScreen();
  EXPECT_EQ(Pixel(15, 27), 0xFF0000FFu);  // clear of the label
  manager.OnMousePosition(15, 27);
  manager.DrawScreen();
  EXPECT_EQ(Pixel(15, 27), 0xFFFF0000u);
}

}  // namespace
}  // namespace Kit::test

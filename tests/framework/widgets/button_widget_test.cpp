// Push buttons driven through the widget manager: listener calls for press,
// click, hold, hover and moves, disabled buttons, fading, the label position
// and the pixels of the bevelled and image looks.
#include "framework/widgets/button_widget.h"

#include "framework/graphics/memory_image.h"
#include "framework/widgets/input_codes.h"
#include "tests/framework/widgets/widget_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kit::test {
namespace {

using Log = std::vector<std::string>;

// Each listener call is logged as one text line, so tests can compare whole sequences.
class RecordingButtonListener : public ButtonListener {
 public:
  void OnButtonPressed(int id, int clickCount) override {
    log.push_back("pressed " + std::to_string(id) + " x" + std::to_string(clickCount));
  }
  void OnButtonClicked(int id) override { log.push_back("clicked " + std::to_string(id)); }
  void OnButtonHeld(int id) override { log.push_back("held " + std::to_string(id)); }
  void OnButtonHoverStart(int id) override { log.push_back("hover " + std::to_string(id)); }
  void OnButtonHoverEnd(int id) override { log.push_back("unhover " + std::to_string(id)); }
  void OnButtonMouseMove(int id, int x, int y) override {
    log.push_back("move " + std::to_string(id) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  // Matching is by prefix, so "pressed 7 x1" counts only presses with a click count of 1.
  int Count(std::string_view prefix) const {
    int n = 0;
    for (const auto& entry : log) n += entry.starts_with(prefix) ? 1 : 0;
    return n;
  }
  Log log;
};

MemoryImage Solid(int w, int h, uint32_t pixel) {
  const std::vector<uint32_t> pixels(static_cast<size_t>(w * h), pixel);
  MemoryImage image;
  image.SetBits(pixels.data(), w, h);
  return image;
}

// Button 7 at (10, 10, 40, 20) on a 100 x 80 screen.
class Button : public ::testing::Test, public ManagerFixture {
 protected:
  // listener is declared before button, so it is constructed before the button that binds to it by
  // reference.
  Button() {
    button.SetBounds(10, 10, 40, 20);
    manager.AddChild(&button);
  }
  RecordingButtonListener listener;
  ButtonWidget button{7, listener};
};

// Move coordinates are relative to the button: (15, 15) minus its origin (10, 10) gives 5,5;
// entering the button reports hover before the move.
TEST_F(Button, ClickInsideReportsPressAndClick) {
  manager.OnMousePosition(15, 15);
  manager.OnMouseDown(15, 15, ClickCode::Left);
  manager.OnMouseUp(15, 15, ClickCode::Left);
  EXPECT_EQ(listener.log, (Log{"hover 7", "move 7 5,5", "pressed 7 x1", "clicked 7"}));
}

// Dragging off while pressed reports unhover, and a release outside gives no click.
TEST_F(Button, PressDragOffReleaseDoesNotClick) {
  manager.OnMousePosition(15, 15);
  manager.OnMouseDown(15, 15, ClickCode::Left);
  manager.OnMousePosition(70, 15);
  EXPECT_EQ(listener.log.back(), "unhover 7");
  manager.OnMouseUp(70, 15, ClickCode::Left);
  EXPECT_EQ(listener.Count("pressed"), 1);
  EXPECT_EQ(listener.Count("clicked"), 0);
  EXPECT_EQ(listener.Count("unhover"), 1);
}

// The right button also presses and clicks; LeftDouble reports a click count of 2, and the plain
// Left release after it still clicks.
TEST_F(Button, EveryMouseButtonPressesAndADoubleClickCountsTwo) {
  manager.OnMousePosition(15, 15);
  manager.OnMouseDown(15, 15, ClickCode::Right);
  manager.OnMouseUp(15, 15, ClickCode::Right);
  manager.OnMouseDown(15, 15, ClickCode::LeftDouble);
  manager.OnMouseUp(15, 15, ClickCode::Left);
  EXPECT_EQ(listener.Count("pressed 7 x1"), 1);
  EXPECT_EQ(listener.Count("pressed 7 x2"), 1);
  EXPECT_EQ(listener.Count("clicked"), 2);
}

// One held call per frame update while the button is pressed and under the pointer; once dragged
// off, updates add none.
TEST_F(Button, HoldingTenUpdatesGivesTenHeldCalls) {
  manager.OnMousePosition(15, 15);
  manager.OnMouseDown(15, 15, ClickCode::Left);
  for (int i = 0; i < 10; ++i) manager.UpdateFrame();
  EXPECT_EQ(listener.Count("held"), 10);
  manager.OnMousePosition(70, 15);  // dragged off: no longer held over it
  manager.UpdateFrame();
  EXPECT_EQ(listener.Count("held"), 10);
}

// Losing app focus between press and release means the release produces no click.
TEST_F(Button, ReleaseWhileTheAppIsInactiveDoesNotClick) {
  manager.OnMousePosition(15, 15);
  manager.OnMouseDown(15, 15, ClickCode::Left);
  manager.OnAppFocusLost();
  manager.OnMouseUp(15, 15, ClickCode::Left);
  EXPECT_EQ(listener.Count("clicked"), 0);
}

// A disabled button gets no hover, press or click and is not left down.
TEST_F(Button, DisabledButtonIsNoTarget) {
  button.SetDisabled(true);
  manager.OnMousePosition(15, 15);
  manager.OnMouseDown(15, 15, ClickCode::Left);
  manager.OnMouseUp(15, 15, ClickCode::Left);
  EXPECT_TRUE(listener.log.empty());
  EXPECT_FALSE(button.IsButtonDown());
}

// isDown stays set after dragging off, but IsButtonDown also needs the pointer over the enabled
// button.
TEST_F(Button, IsButtonDownNeedsPressOverAndEnabled) {
  manager.OnMousePosition(15, 15);
  manager.OnMouseDown(15, 15, ClickCode::Left);
  EXPECT_TRUE(button.IsButtonDown());
  manager.OnMousePosition(70, 15);
  EXPECT_TRUE(button.isDown);
  EXPECT_FALSE(button.IsButtonDown());
}

// Leaving the button sets overAlpha to 1, and each update lowers it by 0.1: still above 0 after
// nine updates, and exactly 0 after the tenth.
TEST_F(Button, HoverImageFadesOutOverTenUpdatesAtSpeedOneTenth) {
  MemoryImage over = Solid(40, 20, 0xFFFFFFFFu);
  button.overImage = &over;
  button.fadeOutSpeed = 0.1;
  manager.OnMousePosition(15, 15);
  manager.OnMousePosition(70, 15);
  EXPECT_EQ(button.overAlpha, 1.0);
  for (int i = 0; i < 9; ++i) manager.UpdateFrame();
  EXPECT_GT(button.overAlpha, 0.0);
  manager.UpdateFrame();
  EXPECT_EQ(button.overAlpha, 0.0);
}

// With a fade-in speed of 0.25, three updates give 0.75, and three more stop at 1.0 rather than
// going past it.
TEST_F(Button, FadeInRisesWhileHovered) {
  button.fadeInSpeed = 0.25;
  manager.OnMousePosition(15, 15);
  for (int i = 0; i < 3; ++i) manager.UpdateFrame();
  EXPECT_DOUBLE_EQ(button.overAlpha, 0.75);
  for (int i = 0; i < 3; ++i) manager.UpdateFrame();
  EXPECT_EQ(button.overAlpha, 1.0);
}

TEST_F(Button, LabelJustification) {
  // Fake system font at size 10: characters 5 wide, ascent 10, so the
  // baseline is (10 + 20 - 10 / 6 - 1) / 2 = 14 inside the button.
  button.label = "abcd";  // 20 wide
  struct Case {
    int justify;
    int x;
  };
  // For a 20-wide label in the 40-wide button at x 10: centred gives 10 + (40 - 20) / 2 = 20,
  // justify 1 gives 10 + 40 - 20 = 30, and both -1 and the out-of-range 5 give the left edge at
  // 10.
  const Case cases[] = {{.justify = 0, .x = 10 + 10}, {.justify = 1, .x = 10 + 20},
                        {.justify = -1, .x = 10}, {.justify = 5, .x = 10}};
  for (const Case& c : cases) {
    button.labelJustify = c.justify;
    button.Invalidate();
    manager.DrawScreen();
    ASSERT_TRUE(host.fontCalls);
    EXPECT_EQ(host.fontCalls->back().x, c.x) << "justify " << c.justify;
    EXPECT_EQ(host.fontCalls->back().y, 10 + 14);
  }
  // Four redraws of the label ask for one font only.
  EXPECT_EQ(host.fontRequests, (std::vector<std::string>{"Arial Unicode MS 10"}));
}

// The outer corners (10, 10) and (49, 29) swap their values when the button is pressed, and the
// shadow moves from the bottom-right inner edge to the top-left one.
TEST_F(Button, BevelLooksRaisedAndPressed) {
  manager.DrawScreen();
  // Raised: light edge top-left, dark bottom-right, shadow inside bottom-right.
  EXPECT_EQ(Pixel(10, 10), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(49, 29), 0xFF000000u);
  EXPECT_EQ(Pixel(30, 28), 0xFF848484u);
  EXPECT_EQ(Pixel(48, 20), 0xFF848484u);
  EXPECT_EQ(Pixel(30, 20), 0xFFD4D4D4u);  // face

  manager.OnMousePosition(30, 20);
  manager.OnMouseDown(30, 20, ClickCode::Left);
  manager.DrawScreen();
  EXPECT_EQ(Pixel(10, 10), 0xFF000000u);
  EXPECT_EQ(Pixel(49, 29), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(30, 11), 0xFF848484u);  // shadow inside the top-left
  EXPECT_EQ(Pixel(30, 28), 0xFFD4D4D4u);
}

TEST_F(Button, LabelColourFollowsHover) {
  button.label = "ab";
  // The hover label colour must differ from the normal one for hovering to mark the button dirty.
  button.SetColor(ButtonWidget::ColorLabelOver, Color(255, 0, 0));
  manager.DrawScreen();
  EXPECT_EQ(host.fontCalls->back().color, Color::Black);
  manager.OnMousePosition(15, 15);  // colours differ: hover redraws
  EXPECT_TRUE(button.dirty);
  manager.DrawScreen();
  EXPECT_EQ(host.fontCalls->back().color, Color(255, 0, 0));
}

TEST_F(Button, ImageStatesFallBackInOrder) {
  MemoryImage normal = Solid(40, 20, 0xFF0000FFu);
  MemoryImage over = Solid(40, 20, 0xFF00FF00u);
  MemoryImage disabledLook = Solid(40, 20, 0xFF808080u);
  SolidWidget background(Color(255, 0, 0));
  background.SetBounds(0, 0, 100, 80);
  manager.AddChild(&background);
  // The background is lowered beneath the button so it shows wherever the button leaves pixels
  // uncovered.
  manager.LowerChild(&background);
  button.buttonImage = &normal;
  manager.DrawScreen();
  EXPECT_EQ(Pixel(10, 10), 0xFF0000FFu);

  // Pressed without a down image: the normal image shifted by (1, 1); the
  // button is see-through, so the background shows in the uncovered corner.
  manager.OnMousePosition(15, 15);
  manager.OnMouseDown(15, 15, ClickCode::Left);
  manager.DrawScreen();
  // With no down image, the pressed look is the normal image shifted by (1, 1), so (10, 10) shows
  // the background and (11, 11) the image.
  EXPECT_EQ(Pixel(10, 10), 0xFFFF0000u);
  EXPECT_EQ(Pixel(11, 11), 0xFF0000FFu);
  manager.OnMouseUp(15, 15, ClickCode::Left);

  button.overImage = &over;
  // The pointer is still over the button after the release, so the over image is chosen;
  // Invalidate requests a redraw after the field is set directly.
  button.Invalidate();
  manager.DrawScreen();
  EXPECT_EQ(Pixel(10, 10), 0xFF00FF00u);  // hovered

  // The disabled image takes precedence over the hover image.
  button.disabledImage = &disabledLook;
  button.SetDisabled(true);
  manager.DrawScreen();
  EXPECT_EQ(Pixel(10, 10), 0xFF808080u);
}

TEST_F(Button, StateRectanglesSelectPartsOfTheButtonImage) {
  // Left half blue (normal), right half red (over).
  std::vector<uint32_t> pixels(80 * 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 80; ++x) pixels[static_cast<size_t>(y * 80 + x)] = x < 40 ? 0xFF0000FFu : 0xFFFF0000u;
  }
  MemoryImage sheet;
  sheet.SetBits(pixels.data(), 80, 20);
  button.buttonImage = &sheet;
  button.normalRect = {0, 0, 40, 20};
  button.overRect = {40, 0, 40, 20};
  manager.DrawScreen();
  // normalRect picks the left half of the 80-wide sheet, so even the far corner (49, 29) is drawn
  // from it; hovering switches to the right half.
  EXPECT_EQ(Pixel(49, 29), 0xFF0000FFu);
  manager.OnMousePosition(15, 15);
  manager.DrawScreen();
  EXPECT_EQ(Pixel(10, 10), 0xFFFF0000u);
}

TEST_F(Button, NoDrawDrawsNothing) {
  button.noDraw = true;
  manager.DrawScreen();
  // With noDraw set, the pixel under the button is expected to keep the value 0xFF000000.
  EXPECT_EQ(Pixel(20, 20), 0xFF000000u);
}

}  // namespace
}  // namespace Kit::test

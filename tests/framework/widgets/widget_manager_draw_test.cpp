// The draw pass: only dirty top-level widgets are drawn, each translated and
// clipped to its bounds, into the back buffer offset by the mouse mapping;
// deferred overlays are drawn in priority order.
#include "framework/widgets/widget_manager.h"

#include "tests/framework/widgets/widget_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kit::test {
namespace {

class DrawPass : public ::testing::Test, public ManagerFixture {};

// DrawScreen returns whether it drew anything. The second time only the invalidated `b` is drawn,
// and drawing clears its mark.
TEST_F(DrawPass, DrawsOnlyDirtyTopLevelWidgets) {
  SolidWidget a(Color(255, 0, 0)), b(Color(0, 255, 0));
  a.SetBounds(0, 0, 10, 10);
  b.SetBounds(50, 50, 10, 10);
  manager.AddChild(&a);
  manager.AddChild(&b);
  EXPECT_TRUE(manager.DrawScreen());
  EXPECT_EQ(a.draws, 1);
  EXPECT_EQ(b.draws, 1);
  EXPECT_FALSE(manager.DrawScreen());  // nothing changed
  b.Invalidate();
  EXPECT_TRUE(manager.DrawScreen());
  EXPECT_EQ(a.draws, 1);
  EXPECT_EQ(b.draws, 2);
  EXPECT_FALSE(b.dirty);
}

TEST_F(DrawPass, DrawingIsClippedToTheBoundsAndNestedWidgetsAreTranslated) {
  struct Overdraw : SolidWidget {
    using SolidWidget::SolidWidget;
    void Draw(Graphics& g) override {
      g.SetColor(fill);
      // Fills 5 pixels beyond each side of its own bounds, so the clip decides what reaches the
      // buffer.
      g.FillRect(-5, -5, width + 10, height + 10);
    }
  } outer(Color(255, 0, 0));
  SolidWidget inner(Color(0, 0, 255));
  outer.SetBounds(10, 10, 20, 20);
  inner.SetBounds(5, 5, 4, 4);
  outer.AddChild(&inner);
  manager.AddChild(&outer);
  manager.DrawScreen();
  EXPECT_EQ(Pixel(9, 9), 0xFF000000u);   // outside the clip
  EXPECT_EQ(Pixel(10, 10), 0xFFFF0000u);
  EXPECT_EQ(Pixel(15, 15), 0xFF0000FFu);  // inner at 10 + 5
  // (19, 19) is inside `outer` but past `inner`, which covers 15 to 18.
  EXPECT_EQ(Pixel(19, 19), 0xFFFF0000u);

  // With clipChildren false, the spill shows at (6, 6), 4 pixels left of and above outer's corner
  // at (10, 10).
  outer.clipChildren = false;
  outer.Invalidate();
  manager.DrawScreen();
  EXPECT_EQ(Pixel(6, 6), 0xFFFF0000u);
}

TEST_F(DrawPass, TranslucentWidgetBringsWhatIsBelowIntoTheRedraw) {
  SolidWidget ground(Color(0, 0, 255)), glass(Color(255, 255, 255, 0));
  ground.SetBounds(0, 0, 100, 80);
  glass.SetBounds(10, 10, 20, 20);
  glass.hasAlpha = true;
  manager.AddChild(&ground);
  manager.AddChild(&glass);
  manager.DrawScreen();
  glass.Invalidate();
  // Redrawing the fully transparent `glass` draws `ground` below it again, for two draws in all.
  manager.DrawScreen();
  EXPECT_EQ(ground.draws, 2);
}

TEST_F(DrawPass, WithoutABackBufferNothingIsDrawnAndMarksStay) {
  SolidWidget a;
  a.SetBounds(0, 0, 10, 10);
  manager.AddChild(&a);
  manager.SetBackBuffer(nullptr);
  // Without a back buffer, DrawScreen draws nothing, returns false and keeps the marks. Setting
  // the buffer again draws at once.
  EXPECT_FALSE(manager.DrawScreen());
  EXPECT_TRUE(a.dirty);
  manager.SetBackBuffer(&backBuffer);
  EXPECT_TRUE(manager.DrawScreen());
}

TEST_F(DrawPass, BackBufferOffsetByTheMappingDestination) {
  // The picture sits at (10, 5) of the manager's space; the buffer is its size.
  DDImage picture(40, 30);
  // The mapping destination starts at (10, 5), so the widget at (12, 8) lands at (2, 3) in the
  // picture. The column left of it stays black.
  manager.SetMouseMapping({0, 0, 40, 30}, {10, 5, 40, 30});
  manager.SetBackBuffer(&picture);
  SolidWidget a(Color(255, 0, 0));
  a.SetBounds(12, 8, 3, 3);
  manager.AddChild(&a);
  manager.DrawScreen();
  EXPECT_EQ(picture.GetPixel(2, 3), 0xFFFF0000u);
  EXPECT_EQ(picture.GetPixel(1, 3), 0xFF000000u);
}

TEST_F(DrawPass, NearestStretchUnlessAccelerated) {
  struct Probe : Widget {
    void Draw(Graphics& g) override { nearest.push_back(g.GetNearestStretch()); }
    std::vector<bool> nearest;
  } probe;
  probe.SetBounds(0, 0, 5, 5);
  manager.AddChild(&probe);
  manager.DrawScreen();
  host.accelerated = true;
  probe.Invalidate();
  manager.DrawScreen();
  // Each draw records the Graphics nearest-stretch setting: on while the host is not accelerated,
  // off once it is.
  EXPECT_EQ(probe.nearest, (std::vector<bool>{true, false}));
}

// Widgets that ask for overlays while drawing and log what is drawn when.
struct OverlayLog {
  std::vector<std::string> entries;
};

class OverlayWidget : public Widget {
 public:
  // Draw logs into the shared log and asks the manager for one deferred overlay per listed
  // priority. DrawDeferred logs the priority and the graphics origin x, which shows the overlay is
  // drawn at the widget's own position.
  OverlayWidget(std::string widgetName, OverlayLog& sharedLog, std::vector<int> asks)
      : name(std::move(widgetName)), log(sharedLog), priorities(std::move(asks)) {}
  void Draw(Graphics&) override {
    log.entries.push_back("draw " + name);
    for (const int priority : priorities) manager->DeferOverlay(this, priority);
  }
  void DrawDeferred(Graphics& g, int priority) override {
    log.entries.push_back("overlay " + name + " " + std::to_string(priority) + " at " +
                          std::to_string(static_cast<int>(g.GetOriginX())));
  }
  std::string name;
  OverlayLog& log;
  std::vector<int> priorities;
};

TEST_F(DrawPass, OverlaysComeInPriorityOrderBeforeWidgetsOfHigherOverlayPriority) {
  OverlayLog log;
  OverlayWidget a("a", log, {2, 0});
  OverlayWidget b("b", log, {0});
  OverlayWidget c("c", log, {});
  a.SetBounds(1, 0, 5, 5);
  b.SetBounds(2, 0, 5, 5);
  c.SetBounds(3, 0, 5, 5);
  c.overlayPriority = 1;  // the priority-0 overlays must be drawn before it
  manager.AddChild(&a);
  manager.AddChild(&b);
  manager.AddChild(&c);
  manager.DrawScreen();
  // a and b draw and ask for overlays. Before c, whose overlayPriority is 1, the priority-0
  // overlays run in request order. a's priority-2 overlay waits until after c.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"draw a", "draw b", "overlay a 0 at 1",
                                                   "overlay b 0 at 2", "draw c",
                                                   "overlay a 2 at 1"}));
  log.entries.clear();
  manager.DrawScreen();  // nothing dirty: no stale overlays either
  EXPECT_TRUE(log.entries.empty());
}

}  // namespace
}  // namespace Kit::test

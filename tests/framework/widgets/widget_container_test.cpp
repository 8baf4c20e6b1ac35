// The widget tree: zOrder bands and moves, attaching and detaching, the
// update walk surviving removals, and the spreading of dirty marks.
#include "framework/widgets/widget_container.h"

#include "tests/framework/widgets/widget_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kit::test {
namespace {

// Children come out bottom to top, the order they are drawn in, so the last entry is the topmost
// widget.
std::vector<const Widget*> Order(const WidgetContainer& container) {
  return {container.GetChildren().begin(), container.GetChildren().end()};
}

// Draws all pending marks away so a test starts from a clean screen.
void Settle(WidgetManager& manager) {
  manager.DrawScreen();
  // Drawing clears the widgets' marks. The manager's own flag is cleared by hand so that checks of
  // manager.dirty start from false.
  manager.dirty = false;
}

class WidgetTree : public ::testing::Test, public ManagerFixture {};

TEST_F(WidgetTree, EqualZOrderStacksInAddOrderAndLowerStopsAtItsBand) {
  RecordingWidget first("first"), second("second"), low("low");
  low.zOrder = -1;
  manager.AddChild(&first);
  manager.AddChild(&second);
  // `low` is added last yet goes to the bottom: zOrder -1 places it below the zOrder-0 band.
  // Within a band, widgets stack in add order.
  manager.AddChild(&low);
  EXPECT_EQ(Order(manager), (std::vector<const Widget*>{&low, &first, &second}));

  // Lowering `second` stops at the bottom of its own band, just above `low`, and tells it once
  // through an "order changed" event.
  manager.LowerChild(&second);
  EXPECT_EQ(Order(manager), (std::vector<const Widget*>{&low, &second, &first}));
  EXPECT_EQ(second.Count("order changed"), 1);

  manager.RaiseChild(&second);
  EXPECT_EQ(Order(manager), (std::vector<const Widget*>{&low, &first, &second}));
}

TEST_F(WidgetTree, SecondOfEqualZOrderIsDrawnOnTop) {
  SolidWidget red(Color(255, 0, 0)), green(Color(0, 255, 0));
  red.SetBounds(10, 10, 20, 20);
  green.SetBounds(20, 20, 20, 20);
  manager.AddChild(&red);
  manager.AddChild(&green);
  manager.DrawScreen();
  EXPECT_EQ(Pixel(25, 25), 0xFF00FF00u);  // overlap: green
  EXPECT_EQ(Pixel(15, 15), 0xFFFF0000u);  // red alone
}

TEST_F(WidgetTree, PlacingNextToASiblingStaysInTheZOrderBand) {
  RecordingWidget a("a"), b("b"), c("c"), top("top");
  top.zOrder = 5;
  for (Widget* w : {static_cast<Widget*>(&a), static_cast<Widget*>(&b),
                    static_cast<Widget*>(&c), static_cast<Widget*>(&top)}) {
    manager.AddChild(w);
  }
  // Placing `c` below `a` moves it to just under `a` within the zOrder-0 band. Placing it above
  // `a` puts it right after `a`.
  manager.PlaceChildBelow(&c, &a);
  EXPECT_EQ(Order(manager), (std::vector<const Widget*>{&c, &a, &b, &top}));
  manager.PlaceChildAbove(&c, &a);
  EXPECT_EQ(Order(manager), (std::vector<const Widget*>{&a, &c, &b, &top}));
  // Directly above `top` is beyond a zOrder-0 widget's band: it stops at the
  // top of its own band.
  manager.PlaceChildAbove(&a, &top);
  EXPECT_EQ(Order(manager), (std::vector<const Widget*>{&c, &b, &a, &top}));
  // Moving relative to a non-child is ignored.
  RecordingWidget stranger;
  manager.PlaceChildBelow(&a, &stranger);
  EXPECT_EQ(Order(manager), (std::vector<const Widget*>{&c, &b, &a, &top}));
}

TEST_F(WidgetTree, AddingTwiceOrToOwnSubtreeIsIgnoredAndReparentingMoves) {
  RecordingWidget outer("outer"), inner("inner"), other("other");
  manager.AddChild(&outer);
  outer.AddChild(&inner);
  outer.AddChild(&inner);
  EXPECT_EQ(outer.GetChildren().size(), 1u);
  inner.AddChild(&outer);  // would make a cycle
  EXPECT_EQ(inner.GetChildren().size(), 0u);
  // The refused add leaves `inner` where it was, still attached to the manager.
  EXPECT_EQ(inner.GetManager(), &manager);

  other.AddChild(&inner);  // a detached container takes it over
  EXPECT_FALSE(outer.HasChild(&inner));
  EXPECT_EQ(inner.GetParent(), &other);
  // `other` was never added to the manager, so `inner` loses the manager when moved under it.
  EXPECT_EQ(inner.GetManager(), nullptr);
}

TEST_F(WidgetTree, AttachingAndDetachingCascadeToTheSubtree) {
  RecordingWidget outer("outer"), inner("inner"), leaf("leaf");
  outer.AddChild(&inner);
  inner.AddChild(&leaf);
  EXPECT_EQ(leaf.GetManager(), nullptr);
  // Adding `outer` to the manager attaches every widget under it, down to `leaf`.
  manager.AddChild(&outer);
  EXPECT_EQ(leaf.GetManager(), &manager);

  leaf.focusable = true;
  manager.SetFocusTo(&leaf);
  // Removing `outer` detaches the whole subtree. It takes the focus from `leaf`, clearing its
  // hasFocus and leaving the manager with no focus widget.
  manager.RemoveChild(&outer);
  EXPECT_EQ(leaf.GetManager(), nullptr);
  EXPECT_EQ(inner.GetParent(), &outer);  // detaching never breaks the subtree
  EXPECT_EQ(manager.GetFocusWidget(), nullptr);
  EXPECT_FALSE(leaf.hasFocus);
}

TEST_F(WidgetTree, WidgetRemovedDuringItsUpdateDoesNotStopOrRepeatOthers) {
  RecordingWidget a("a"), b("b"), c("c");
  for (Widget* w : {static_cast<Widget*>(&a), static_cast<Widget*>(&b),
                    static_cast<Widget*>(&c)}) {
    manager.AddChild(w);
  }
  // `b` removes itself inside its own update. The walk still goes on to `c`, and no widget is
  // updated twice.
  b.onUpdate = [&] { manager.RemoveChild(&b); };
  manager.UpdateFrame();
  EXPECT_EQ(a.Count("update"), 1);
  EXPECT_EQ(b.Count("update"), 1);
  EXPECT_EQ(c.Count("update"), 1);
  EXPECT_EQ(Order(manager), (std::vector<const Widget*>{&a, &c}));
}

TEST_F(WidgetTree, WidgetRaisingItselfDuringUpdateIsUpdatedOnce) {
  RecordingWidget a("a"), b("b"), c("c");
  for (Widget* w : {static_cast<Widget*>(&a), static_cast<Widget*>(&b),
                    static_cast<Widget*>(&c)}) {
    manager.AddChild(w);
  }
  a.onUpdate = [&] { manager.RaiseChild(&a); };  // the walk meets it again at the end
  manager.UpdateFrame();
  EXPECT_EQ(a.Count("update"), 1);
  EXPECT_EQ(b.Count("update"), 1);
  EXPECT_EQ(c.Count("update"), 1);
}

TEST_F(WidgetTree, SiblingRemovedAheadOfTheWalkIsNotUpdated) {
  RecordingWidget a("a"), b("b"), c("c");
  for (Widget* w : {static_cast<Widget*>(&a), static_cast<Widget*>(&b),
                    static_cast<Widget*>(&c)}) {
    manager.AddChild(w);
  }
  // `a` removes `b` before the walk reaches it, so `b` is skipped while `c` after it is still
  // updated.
  a.onUpdate = [&] { manager.RemoveChild(&b); };
  manager.UpdateFrame();
  EXPECT_EQ(b.Count("update"), 0);
  EXPECT_EQ(c.Count("update"), 1);
}

TEST_F(WidgetTree, InvisibleWidgetsUpdateDetachedOnesDoNot) {
  RecordingWidget hidden("hidden"), child("child"), loose("loose");
  // Being invisible does not stop updates: the hidden widget and its child both update.
  hidden.visible = false;
  hidden.AddChild(&child);
  manager.AddChild(&hidden);
  manager.UpdateFrame();
  EXPECT_EQ(hidden.Count("update"), 1);
  EXPECT_EQ(child.Count("update"), 1);
  FlagsContext flags = manager.MakeFlagsContext();
  // `loose` was never added to a manager, so UpdateTree with the manager's flags does not update
  // it.
  loose.UpdateTree(flags);
  EXPECT_EQ(loose.Count("update"), 0);
}

TEST_F(WidgetTree, FlagMasksSwitchUpdatingAndPerFrameRedraw) {
  RecordingWidget still("still"), animated("animated");
  // flagsRemove takes WidgetFlagUpdate away from `still`, so it is not updated. flagsAdd gives
  // `animated` WidgetFlagMarkDirty, so the update pass marks it dirty even after a settle.
  still.flagsRemove = WidgetFlagUpdate;
  animated.flagsAdd = WidgetFlagMarkDirty;
  manager.AddChild(&still);
  manager.AddChild(&animated);
  Settle(manager);
  // UpdateFrame returns true here although everything was settled, with `animated` marked during
  // the pass.
  EXPECT_TRUE(manager.UpdateFrame());
  EXPECT_EQ(still.Count("update"), 0);
  EXPECT_TRUE(animated.dirty);
}

TEST_F(WidgetTree, IsBelowFollowsDepthFirstOrder) {
  RecordingWidget a("a"), aChild("aChild"), b("b");
  a.AddChild(&aChild);
  manager.AddChild(&a);
  manager.AddChild(&b);
  // IsBelow follows depth-first drawing order: a parent is below its child, and that child is
  // below a later sibling of the parent.
  EXPECT_TRUE(manager.IsBelow(&a, &aChild));
  EXPECT_TRUE(manager.IsBelow(&aChild, &b));
  EXPECT_FALSE(manager.IsBelow(&b, &aChild));
}

TEST_F(WidgetTree, RemoveAllChildrenCanDeleteThem) {
  // Counts its destructions through a shared counter.
  struct Counted : Widget {
    explicit Counted(int& counter) : deaths(counter) {}
    ~Counted() override { ++deaths; }
    int& deaths;
  };
  int deaths = 0;
  RecordingWidget holder;
  manager.AddChild(&holder);
  auto* one = new Counted(deaths);
  auto* two = new Counted(deaths);
  auto* grandchild = new Counted(deaths);
  one->AddChild(grandchild);
  holder.AddChild(one);
  holder.AddChild(two);
  // With both arguments true, the two children and the grandchild under `one` are all destroyed.
  // The three heap widgets must not be touched afterwards.
  holder.RemoveAllChildren(true, true);
  EXPECT_EQ(deaths, 3);
  EXPECT_TRUE(holder.GetChildren().empty());
}

// Dirty marking: a is the bottom widget, b overlaps it from above.
class DirtyMarking : public WidgetTree {
 protected:
  // Red `bottom` covers (0, 0, 60, 60) and blue `top` overlaps it at (20, 20, 30, 30). Both are
  // opaque, and Settle leaves nothing dirty.
  DirtyMarking() {
    bottom.SetBounds(0, 0, 60, 60);
    top.SetBounds(20, 20, 30, 30);
    manager.AddChild(&bottom);
    manager.AddChild(&top);
    Settle(manager);
  }
  SolidWidget bottom{Color(255, 0, 0)};
  SolidWidget top{Color(0, 0, 255)};
};

TEST_F(DirtyMarking, UnchangedBoundsMarkNothing) {
  // Setting bounds equal to the current ones marks nothing, so the next DrawScreen has no work and
  // returns false.
  top.SetBounds(20, 20, 30, 30);
  EXPECT_FALSE(top.dirty);
  EXPECT_FALSE(manager.dirty);
  EXPECT_FALSE(manager.DrawScreen());
}

TEST_F(DirtyMarking, OpaqueWidgetRedrawsAloneTranslucentOneRedrawsWhatIsBelow) {
  // An opaque widget that changes is redrawn alone, since nothing below it can show through.
  top.Invalidate();
  EXPECT_TRUE(top.dirty);
  EXPECT_FALSE(bottom.dirty);
  Settle(manager);

  // With hasAlpha the area below shows through, so the same invalidation also marks `bottom`.
  top.hasAlpha = true;
  top.Invalidate();
  EXPECT_TRUE(bottom.dirty);
}

TEST_F(DirtyMarking, ChangedWidgetMarksOverlappingWidgetsAboveIt) {
  SolidWidget apart(Color(0, 255, 0));
  apart.SetBounds(80, 0, 10, 10);
  manager.AddChild(&apart);
  Settle(manager);
  // A change to `bottom` marks `top`, which overlaps it from above and must be drawn again on top.
  // `apart` at (80, 0) does not overlap and stays clean.
  bottom.Invalidate();
  EXPECT_TRUE(top.dirty);
  EXPECT_FALSE(apart.dirty);
  manager.DrawScreen();
  EXPECT_EQ(Pixel(30, 30), 0xFF0000FFu);  // top still drawn over bottom
}

TEST_F(DirtyMarking, OpaqueCoverStopsTheSpreadDownward) {
  // bottom < cover (opaque, contains the moved widget's area) < glass (hasAlpha).
  SolidWidget cover(Color(0, 255, 0)), glass(Color(255, 255, 255, 128));
  cover.SetBounds(10, 10, 50, 50);
  glass.SetBounds(12, 12, 6, 6);  // clear of `top`
  glass.hasAlpha = true;
  manager.AddChild(&cover);
  manager.AddChild(&glass);
  Settle(manager);
  // `glass` marks the opaque `cover` below it. Since `cover` holds all of glass's area, the spread
  // stops there and `bottom` stays clean.
  glass.Invalidate();
  EXPECT_TRUE(cover.dirty);
  EXPECT_FALSE(bottom.dirty);

  Settle(manager);
  cover.hasTransparencies = true;  // holes: the walk goes on below it
  glass.Invalidate();
  EXPECT_TRUE(bottom.dirty);
}

TEST_F(DirtyMarking, NestedChangeRedrawsTheTopLevelAncestor) {
  SolidWidget inner(Color(0, 255, 0));
  inner.SetBounds(5, 5, 10, 10);
  bottom.AddChild(&inner);
  Settle(manager);
  // A nested change marks its top-level ancestor `bottom`, which in turn marks `top` overlapping
  // it. (7, 7) lies in `inner`, which spans 5 to 15.
  inner.Invalidate();
  EXPECT_TRUE(bottom.dirty);
  EXPECT_TRUE(top.dirty);  // overlaps the ancestor from above
  manager.DrawScreen();
  EXPECT_EQ(Pixel(7, 7), 0xFF00FF00u);
}

TEST_F(DirtyMarking, HiddenNestedChildShowsAgain) {
  SolidWidget inner(Color(0, 255, 0));
  inner.SetBounds(5, 5, 10, 10);
  bottom.AddChild(&inner);
  Settle(manager);
  // Hiding the child redraws `bottom` without it, so (7, 7) shows the parent's red.
  inner.SetVisible(false);
  manager.DrawScreen();
  EXPECT_EQ(Pixel(7, 7), 0xFFFF0000u);
  inner.SetVisible(true);
  // Showing the child again is enough to make the next DrawScreen do work.
  EXPECT_TRUE(manager.DrawScreen());
  EXPECT_EQ(Pixel(7, 7), 0xFF00FF00u);
}

TEST_F(DirtyMarking, MovingUnderASiblingKeepsTheSiblingOnTop) {
  SolidWidget mover(Color(0, 255, 0));
  mover.SetBounds(70, 60, 10, 10);
  manager.AddChild(&mover);
  manager.LowerChild(&mover);  // now below bottom and top
  Settle(manager);
  // `mover` moves into the area of `top`. The redraw keeps the stacking, so (27, 27) stays blue.
  mover.MoveTo(25, 25);  // under top
  manager.DrawScreen();
  EXPECT_EQ(Pixel(27, 27), 0xFF0000FFu);
}

TEST_F(DirtyMarking, RaisingAWidgetRedrawsItOnTop) {
  // Raising puts `bottom` above `top`, and the redraw paints its red over the overlap at (30, 30).
  manager.RaiseChild(&bottom);
  manager.DrawScreen();
  EXPECT_EQ(Pixel(30, 30), 0xFFFF0000u);
}

TEST_F(DirtyMarking, InvalidateAllMarksEveryWidget) {
  SolidWidget inner;
  bottom.AddChild(&inner);
  Settle(manager);
  // InvalidateAll marks every widget, nested ones included, and the manager itself.
  manager.InvalidateAll();
  EXPECT_TRUE(bottom.dirty && top.dirty && inner.dirty && manager.dirty);
}

}  // namespace
}  // namespace Kit::test

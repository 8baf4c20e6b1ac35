// Deferred deletion: a widget asking for its own deletion from a handler is
// deleted only after the handler returned, at the right loop depth, once.
#include "framework/widgets/widget_delete_queue.h"

#include "framework/widgets/input_codes.h"
#include "tests/framework/widgets/widget_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace Kit::test {
namespace {

// Counts its destruction; deletes itself (through the host) when clicked.
class SelfDeleting : public RecordingWidget {
 public:
  explicit SelfDeleting(int& counter) : deaths(counter) {}
  ~SelfDeleting() override { ++deaths; }
  using RecordingWidget::MouseDown;
  void MouseDown(int x, int y, int button, int count) override {
    RecordingWidget::MouseDown(x, y, button, count);
    WidgetManager* const owner = manager;  // cleared by the removal
    owner->RemoveChild(this);
    owner->GetHost().DeleteWidgetLater(std::unique_ptr<Widget>(this));
    aliveAfterRequest = deaths == 0;
  }
  int& deaths;
  bool aliveAfterRequest = false;
};

class DeferredDeletion : public ::testing::Test, public ManagerFixture {};

TEST_F(DeferredDeletion, WidgetDeletingItselfFromItsHandlerGoesAfterTheHandler) {
  int deaths = 0;
  auto* widget = new SelfDeleting(deaths);
  widget->SetBounds(0, 0, 20, 20);
  manager.AddChild(widget);
  manager.OnMouseDown(5, 5, ClickCode::Left);
  manager.OnMouseUp(5, 5, ClickCode::Left);
  EXPECT_TRUE(widget->aliveAfterRequest);
  EXPECT_EQ(deaths, 0);
  EXPECT_TRUE(manager.GetChildren().empty());
  host.deleteQueue.Flush(0);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(host.deleteQueue.Size(), 0u);
}

TEST(WidgetDeleteQueue, DeletesOnlyAtTheRequestDepthOrShallower) {
  int deaths = 0;
  struct Counted : Widget {
    explicit Counted(int& counter) : deaths(counter) {}
    ~Counted() override { ++deaths; }
    int& deaths;
  };
  WidgetDeleteQueue queue;
  queue.Add(std::make_unique<Counted>(deaths), 2);  // asked inside a nested loop
  queue.Add(std::make_unique<Counted>(deaths), 1);
  queue.Flush(3);  // deeper still: nothing yet
  EXPECT_EQ(deaths, 0);
  queue.Flush(2);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(queue.Size(), 1u);
  queue.Flush(1);
  EXPECT_EQ(deaths, 2);
}

TEST(WidgetDeleteQueue, QueuingTwiceDeletesOnceAndNullIsIgnored) {
  int deaths = 0;
  struct Counted : Widget {
    explicit Counted(int& counter) : deaths(counter) {}
    ~Counted() override { ++deaths; }
    int& deaths;
  };
  {
    WidgetDeleteQueue queue;
    auto* widget = new Counted(deaths);
    queue.Add(std::unique_ptr<Widget>(widget), 0);
    queue.Add(std::unique_ptr<Widget>(widget), 0);
    queue.Add(nullptr, 0);
    EXPECT_EQ(queue.Size(), 1u);
    EXPECT_TRUE(queue.Contains(widget));
  }  // the queue deletes what it still holds
  EXPECT_EQ(deaths, 1);
}

TEST_F(DeferredDeletion, QueuedWidgetStillInTheTreeLeavesItWhenDeleted) {
  auto widget = std::make_unique<RecordingWidget>();
  widget->SetBounds(0, 0, 20, 20);
  manager.AddChild(widget.get());
  manager.OnMousePosition(5, 5);
  host.DeleteWidgetLater(std::move(widget));
  host.deleteQueue.Flush(0);
  EXPECT_TRUE(manager.GetChildren().empty());
  EXPECT_EQ(manager.GetOverWidget(), nullptr);
}

}  // namespace
}  // namespace Kit::test

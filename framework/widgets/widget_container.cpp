// Child list in zOrder, dirty marking and the recursive update and draw of
// the widget tree.
#include "framework/widgets/widget_container.h"

#include "framework/graphics/graphics.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"

#include <iterator>
#include <vector>

namespace Kit {

namespace {

// 1 when `a` is met first in a depth-first walk, 2 when `b` is, 0 for neither.
int SearchOrder(const WidgetContainer::ChildList& children, const Widget* a, const Widget* b) {
  for (const Widget* child : children) {
    if (child == a) return 1;
    if (child == b) return 2;
    const int below = SearchOrder(child->GetChildren(), a, b);
    if (below != 0) return below;
  }
  return 0;
}

std::vector<Widget*> Snapshot(const WidgetContainer::ChildList& children) {
  return {children.begin(), children.end()};
}

}  // namespace

// One walk over the children by UpdateTree or UpdateSmoothTree.  Every walk
// in progress is registered so that removing a child moves each cursor past
// it (walks nest when a widget runs a nested loop from its update).
struct WidgetContainer::UpdateWalk {
  ChildList::iterator cursor;
  bool cursorMoved = false;
};

WidgetContainer::WidgetContainer() = default;

WidgetContainer::~WidgetContainer() {
  for (Widget* child : children) child->parent = nullptr;
}

Rect WidgetContainer::GetBounds() const { return {x, y, width, height}; }

bool WidgetContainer::Overlaps(const WidgetContainer& other) const {
  return !GetBounds().Intersection(other.GetBounds()).IsEmpty();
}

bool WidgetContainer::IsSelfOrAncestor(const WidgetContainer* candidate) const {
  for (const WidgetContainer* node = this; node != nullptr; node = node->parent) {
    if (node == candidate) return true;
  }
  return false;
}

void WidgetContainer::AddChild(Widget* widget) {
  if (widget == nullptr || HasChild(widget) || IsSelfOrAncestor(widget)) return;
  // One parent at a time: a widget still in another container leaves it.
  if (widget->parent != nullptr) widget->parent->RemoveChild(widget);
  InsertWithHint(widget, children.end());
  widget->manager = manager;
  widget->parent = this;
  if (manager != nullptr) {
    widget->OnAttached(manager);
    widget->InvalidateFully();
    manager->ReevaluateMouse();
  }
  Invalidate();
}

void WidgetContainer::RemoveChild(Widget* widget) {
  if (!HasChild(widget)) return;
  if (widget->manager != nullptr) {
    WidgetManager& oldManager = *widget->manager;
    DetachFromManager(*widget, oldManager);
    if (HasChild(widget)) InvalidateChildFully(widget);
    widget->manager = nullptr;
  }
  // The detach hooks may have run code that changed the list; look again.
  const auto position = Find(widget);
  if (position == children.end()) return;
  widget->parent = nullptr;
  EraseChild(position);
}

void WidgetContainer::DetachFromManager(Widget& widget, WidgetManager& oldManager) {
  oldManager.ForgetWidget(&widget);
  oldManager.ClearSavedReferences(&widget);
  widget.OnDetached(&oldManager);
}

bool WidgetContainer::HasChild(const Widget* widget) const {
  for (const Widget* child : children) {
    if (child == widget) return true;
  }
  return false;
}

void WidgetContainer::ForgetWidget(Widget*) {}

void WidgetContainer::RemoveAllChildren(bool deleteThem, bool recursive) {
  while (!children.empty()) {
    Widget* const child = children.front();
    RemoveChild(child);
    // An override that refused to remove must not make this loop forever.
    if (!children.empty() && children.front() == child) {
      child->parent = nullptr;
      EraseChild(children.begin());
    }
    if (recursive) child->RemoveAllChildren(deleteThem, true);
    // The caller handed the children over by asking for their deletion.
    if (deleteThem) delete child;
  }
}

void WidgetContainer::SetFocusTo(Widget*) {}

bool WidgetContainer::IsBelow(const Widget* a, const Widget* b) const {
  return SearchOrder(children, a, b) == 1;
}

void WidgetContainer::InvalidateAll() {
  Invalidate();
  for (Widget* child : Snapshot(children)) {
    child->dirty = true;
    child->InvalidateAll();
  }
}

void WidgetContainer::RaiseChild(Widget* widget) {
  MoveChild(widget, [this] { return children.end(); });
}

void WidgetContainer::LowerChild(Widget* widget) {
  MoveChild(widget, [this] { return children.begin(); });
}

void WidgetContainer::PlaceChildBelow(Widget* widget, Widget* sibling) {
  if (sibling == widget || !HasChild(sibling)) return;
  MoveChild(widget, [this, sibling] { return Find(sibling); });
}

void WidgetContainer::PlaceChildAbove(Widget* widget, Widget* sibling) {
  if (sibling == widget || !HasChild(sibling)) return;
  MoveChild(widget, [this, sibling] { return std::next(Find(sibling)); });
}

template <typename HintFn>
void WidgetContainer::MoveChild(Widget* widget, HintFn hint) {
  const auto position = Find(widget);
  if (position == children.end()) return;
  EraseChild(position);
  InsertWithHint(widget, hint());
  widget->OnOrderChanged();
  // The move changes what covers what: spread the mark even if the widget
  // was already dirty, so the siblings now above it are redrawn too.
  if (HasChild(widget)) {
    widget->dirty = false;
    InvalidateChild(widget);
  }
}

WidgetPoint WidgetContainer::GetAbsolutePosition() const {
  WidgetPoint position{x, y};
  if (parent != nullptr) {
    const WidgetPoint above = parent->GetAbsolutePosition();
    position.x += above.x;
    position.y += above.y;
  }
  return position;
}

void WidgetContainer::InvalidateChild(Widget* child) {
  if (child->dirty) return;
  Invalidate();
  child->dirty = true;
  // Only top-level widgets are redrawn on their own; a nested one is redrawn
  // with its top-level ancestor.
  if (parent != nullptr) return;
  if (child->hasAlpha) {
    InvalidateChildFully(child);
    return;
  }
  const auto position = Find(child);
  if (position == children.end()) return;
  for (Widget* above : std::vector<Widget*>(std::next(position), children.end())) {
    if (above->visible && above->Overlaps(*child)) InvalidateChild(above);
  }
}

void WidgetContainer::Invalidate() {
  // Only widgets have parents, so a parent's child is always a Widget.
  if (parent != nullptr) {
    parent->InvalidateChild(static_cast<Widget*>(this));
  } else {
    dirty = true;
  }
}

void WidgetContainer::InvalidateChildFully(Widget* child) {
  InvalidateFully();
  child->dirty = true;
  if (parent != nullptr) return;
  const auto position = Find(child);
  if (position == children.end()) return;
  const std::vector<Widget*> below(children.begin(), position);
  const std::vector<Widget*> above(std::next(position), children.end());
  const Rect area = child->GetBounds().Intersection({0, 0, width, height});
  // Nearest first; an opaque sibling covering the whole changed area hides
  // everything further down.
  for (auto it = below.rbegin(); it != below.rend(); ++it) {
    Widget* const sibling = *it;
    if (!sibling->visible) continue;
    const bool covers = !sibling->hasTransparencies && !sibling->hasAlpha && !area.IsEmpty() &&
                        sibling->ContainsPoint(area.mX, area.mY) &&
                        sibling->ContainsPoint(area.Right() - 1, area.Bottom() - 1);
    if (covers) {
      sibling->Invalidate();
      break;
    }
    if (sibling->Overlaps(*child)) InvalidateChild(sibling);
  }
  for (Widget* sibling : above) {
    if (sibling->visible && sibling->Overlaps(*child)) InvalidateChild(sibling);
  }
}

void WidgetContainer::InvalidateFully() {
  if (parent != nullptr) {
    parent->InvalidateChildFully(static_cast<Widget*>(this));
  } else {
    dirty = true;
  }
}

void WidgetContainer::OnAttached(WidgetManager* newManager) {
  for (Widget* child : Snapshot(children)) {
    child->manager = newManager;
    child->OnAttached(newManager);
  }
  Invalidate();
}

void WidgetContainer::OnDetached(WidgetManager* oldManager) {
  for (Widget* child : Snapshot(children)) {
    if (child->manager == nullptr) continue;
    DetachFromManager(*child, *oldManager);
    child->manager = nullptr;
  }
}

void WidgetContainer::Update() { ++updateCount; }

bool WidgetContainer::IsModalWidget(const Widget* widget) const {
  return manager != nullptr && manager->GetModalWidget() == widget;
}

template <typename Visit>
void WidgetContainer::WalkChildrenForUpdate(FlagsContext& flags, Visit visit) {
  UpdateWalk walk{children.begin()};
  activeWalks.push_back(&walk);
  struct Unregister {
    std::vector<UpdateWalk*>& walks;
    ~Unregister() { walks.pop_back(); }
  } unregister{activeWalks};
  while (walk.cursor != children.end()) {
    walk.cursorMoved = false;
    Widget* const child = *walk.cursor;
    if (IsModalWidget(child)) flags.pastModal = true;
    visit(*child);
    // A child removed during its own update has already moved the cursor.
    if (!walk.cursorMoved) ++walk.cursor;
  }
}

void WidgetContainer::UpdateTree(FlagsContext& flags) {
  const int savedOver = flags.overFlags;
  const int savedUnder = flags.underFlags;
  flags.overFlags = ApplyFlagMasks(flags.overFlags, flagsAdd, flagsRemove);
  flags.underFlags = ApplyFlagMasks(flags.underFlags, flagsAdd, flagsRemove);
  const int effective = flags.Effective();
  if ((effective & WidgetFlagMarkDirty) != 0) Invalidate();
  if (manager != nullptr) {
    // At most one Update per manager update, even when reached twice.
    const int managerCount = manager->GetUpdateCount();
    if ((effective & WidgetFlagUpdate) != 0 && managerCount != lastManagerUpdate) {
      lastManagerUpdate = managerCount;
      Update();
    }
    if (manager != nullptr) {
      WalkChildrenForUpdate(flags, [&flags](Widget& child) { child.UpdateTree(flags); });
    }
  }
  flags.overFlags = savedOver;
  flags.underFlags = savedUnder;
}

void WidgetContainer::UpdateSmooth(double) {}

void WidgetContainer::UpdateSmoothTree(FlagsContext& flags, double fraction) {
  const int savedOver = flags.overFlags;
  const int savedUnder = flags.underFlags;
  flags.overFlags = ApplyFlagMasks(flags.overFlags, flagsAdd, flagsRemove);
  flags.underFlags = ApplyFlagMasks(flags.underFlags, flagsAdd, flagsRemove);
  const int effective = flags.Effective();
  if ((effective & WidgetFlagMarkDirty) != 0) Invalidate();
  if (manager != nullptr) {
    if ((effective & WidgetFlagUpdate) != 0) UpdateSmooth(fraction);
    if (manager != nullptr) {
      WalkChildrenForUpdate(flags, [&flags, fraction](Widget& child) {
        child.UpdateSmoothTree(flags, fraction);
      });
    }
  }
  flags.overFlags = savedOver;
  flags.underFlags = savedUnder;
}

void WidgetContainer::Draw(Graphics&) {}

void WidgetContainer::DrawTree(FlagsContext& flags, Graphics& g) {
  if (manager != nullptr) manager->DrawOverlaysBelow(overlayPriority);
  const int savedOver = flags.overFlags;
  const int savedUnder = flags.underFlags;
  flags.overFlags = ApplyFlagMasks(flags.overFlags, flagsAdd, flagsRemove);
  flags.underFlags = ApplyFlagMasks(flags.underFlags, flagsAdd, flagsRemove);
  const int effective = flags.Effective();
  if (clipChildren && (effective & WidgetFlagClip) != 0) g.IntersectClip(0, 0, width, height);
  if (children.empty()) {
    if ((effective & WidgetFlagDraw) != 0) Draw(g);
  } else {
    if ((effective & WidgetFlagDraw) != 0) {
      g.PushState();
      Draw(g);
      g.PopState();
    }
    for (Widget* child : children) {
      if (!child->visible) {
        // Nothing to draw, and its area was marked when it was hidden; a
        // stale mark would stop the next Invalidate from reaching the parent.
        child->dirty = false;
        continue;
      }
      if (IsModalWidget(child)) flags.pastModal = true;
      Graphics childContext(g);
      childContext.Translate(child->x, child->y);
      child->DrawTree(flags, childContext);
      child->dirty = false;
    }
  }
  flags.overFlags = savedOver;
  flags.underFlags = savedUnder;
}

void WidgetContainer::SystemColorsChangedTree() {
  OnSystemColorsChanged();
  for (Widget* child : Snapshot(children)) child->SystemColorsChangedTree();
}

void WidgetContainer::OnSystemColorsChanged() {}

void WidgetContainer::InsertWithHint(Widget* widget, ChildList::iterator hint) {
  auto position = hint;
  while (position != children.end() && (*position)->zOrder < widget->zOrder) ++position;
  while (position != children.begin() && (*std::prev(position))->zOrder > widget->zOrder) {
    --position;
  }
  children.insert(position, widget);
}

void WidgetContainer::EraseChild(ChildList::iterator position) {
  for (UpdateWalk* walk : activeWalks) {
    if (walk->cursor == position) {
      ++walk->cursor;
      walk->cursorMoved = true;
    }
  }
  children.erase(position);
}

WidgetContainer::ChildList::iterator WidgetContainer::Find(const Widget* widget) {
  for (auto it = children.begin(); it != children.end(); ++it) {
    if (*it == widget) return it;
  }
  return children.end();
}

}  // namespace Kit

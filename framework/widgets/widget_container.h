// Base of every widget and of the widget manager: the child list kept in
// zOrder, the geometry, dirty marking and the recursive update and draw.
//
// Ownership: a container never owns its children unless asked to delete them
// (RemoveAllChildren); parents and managers are plain back references.
// Redrawing is incremental: a changed widget marks itself dirty, the marking
// spreads to the top-level widgets it overlaps, and the manager redraws only
// dirty top-level widgets with their whole subtrees.
#pragma once

#include "framework/graphics/rect.h"
#include "framework/widgets/widget_flags.h"
#include "framework/widgets/widget_geometry.h"

#include <list>
#include <vector>

namespace Kit {

class Graphics;
class Widget;
class WidgetManager;

class WidgetContainer {
 public:
  // Lowest zOrder first; later entries are drawn later (on top).
  using ChildList = std::list<Widget*>;

  WidgetContainer();
  WidgetContainer(const WidgetContainer&) = delete;
  WidgetContainer& operator=(const WidgetContainer&) = delete;
  // Children are not deleted; they are left without a parent.
  virtual ~WidgetContainer();

  // (x, y, width, height) in the parent's coordinates.
  virtual Rect GetBounds() const;
  // The bounds intersect; touching edges do not count.
  virtual bool Overlaps(const WidgetContainer& other) const;
  // Adds on top of the widgets with the same zOrder and attaches the subtree
  // to this container's manager.  Adding a child twice does nothing; a widget
  // that has another parent leaves it first.
  virtual void AddChild(Widget* widget);
  // Detaches (never deletes) a direct child; a non-child is ignored.
  virtual void RemoveChild(Widget* widget);
  virtual bool HasChild(const Widget* widget) const;
  // Drops every reference the manager keeps to the widget; nothing here.
  virtual void ForgetWidget(Widget* widget);
  // Removes the children one by one; `recursive` empties each removed child
  // the same way, `deleteThem` deletes each removed child (the caller hands
  // over ownership).
  virtual void RemoveAllChildren(bool deleteThem, bool recursive);
  // The manager's keyboard focus; nothing here.
  virtual void SetFocusTo(Widget* widget);
  // Depth-first search of the subtree: true when `a` is met before `b`.
  virtual bool IsBelow(const Widget* a, const Widget* b) const;
  // Marks this container and every widget below it dirty.
  virtual void InvalidateAll();
  // Top or bottom of the widget's zOrder band.
  virtual void RaiseChild(Widget* widget);
  virtual void LowerChild(Widget* widget);
  // Directly below or above `sibling`, as far as zOrder allows.
  virtual void PlaceChildBelow(Widget* widget, Widget* sibling);
  virtual void PlaceChildAbove(Widget* widget, Widget* sibling);
  // Own (x, y) plus the parent's absolute position.
  virtual WidgetPoint GetAbsolutePosition() const;
  virtual void InvalidateChild(Widget* child);
  virtual void Invalidate();
  // Like InvalidateChild, but what lies below the child is redrawn as well
  // (the child moved, vanished or is see-through).
  virtual void InvalidateChildFully(Widget* child);
  virtual void InvalidateFully();
  virtual void OnAttached(WidgetManager* newManager);
  virtual void OnDetached(WidgetManager* oldManager);
  // Counts updates.
  virtual void Update();
  virtual void UpdateTree(FlagsContext& flags);
  virtual void UpdateSmooth(double fraction);
  virtual void UpdateSmoothTree(FlagsContext& flags, double fraction);
  virtual void Draw(Graphics& g);
  // The context's origin is at this container's top-left corner.
  virtual void DrawTree(FlagsContext& flags, Graphics& g);
  virtual void SystemColorsChangedTree();
  virtual void OnSystemColorsChanged();

  const ChildList& GetChildren() const { return children; }
  WidgetManager* GetManager() const { return manager; }
  WidgetContainer* GetParent() const { return parent; }
  int GetUpdateCount() const { return updateCount; }

  // Bounds in the parent's coordinates.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // Needs a redraw.
  bool dirty = false;
  // Partly transparent: whatever lies below is redrawn with it.
  bool hasAlpha = false;
  // Clip drawing to the bounds (with WidgetFlagClip).
  bool clipChildren = true;
  // Change the flag words for this widget and its subtree.
  int flagsAdd = 0;
  int flagsRemove = 0;
  // Order of deferred overlay drawing.
  int overlayPriority = 0;
  // Sort key among siblings.
  int zOrder = 0;

 protected:
  // Where a child lands among equal zOrder values: before `hint` as closely
  // as the ordering allows.
  void InsertWithHint(Widget* widget, ChildList::iterator hint);
  // Takes the child out of the list, moving the update cursor past it.
  void EraseChild(ChildList::iterator position);
  ChildList::iterator Find(const Widget* widget);
  // Removes and re-inserts a child at the hint computed after its removal.
  template <typename HintFn>
  void MoveChild(Widget* widget, HintFn hint);
  // Detaches a subtree from its manager: the manager forgets it, it hears
  // OnDetached and loses its manager.
  static void DetachFromManager(Widget& widget, WidgetManager& oldManager);

  ChildList children;
  WidgetManager* manager = nullptr;
  WidgetContainer* parent = nullptr;
  int updateCount = 0;
  int lastManagerUpdate = 0;

 private:
  friend class WidgetManager;

  // Walks the children for UpdateTree and UpdateSmoothTree; survives children
  // being removed or moved by their own update.
  template <typename Visit>
  void WalkChildrenForUpdate(FlagsContext& flags, Visit visit);
  bool IsModalWidget(const Widget* widget) const;

  bool IsSelfOrAncestor(const WidgetContainer* candidate) const;

  // The update cursors of the walks in progress over `children`.
  struct UpdateWalk;
  std::vector<UpdateWalk*> activeWalks;
};

}  // namespace Kit

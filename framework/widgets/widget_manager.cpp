// The widget manager: input routing, focus, modality, the update passes and
// the drawing of dirty top-level widgets.
#include "framework/widgets/widget_manager.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/input_codes.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_host.h"

#include <algorithm>

namespace Kit {

namespace {

constexpr int ButtonBitLeft = 1;
constexpr int ButtonBitRight = 2;
constexpr int ButtonBitMiddle = 4;

// Maps a click code to one bit of the held and delivered masks. Any negative code counts as the
// right button, ClickCode::Middle as the middle one, and every other code as the left one.
int ButtonBit(int clickCode) {
  if (clickCode < 0) return ButtonBitRight;
  if (clickCode == ClickCode::Middle) return ButtonBitMiddle;
  return ButtonBitLeft;
}

// The state of a hit test as it walks from the top down.
struct HitSearch {
  // Set by GetWidgetAt from the manager's modal widget and below-modal masks. The walk shares one
  // HitSearch, so a mark made deep in the recursion also holds for the later, lower siblings of
  // every ancestor.
  const Widget* modal = nullptr;
  int belowAdd = 0;
  int belowRemove = 0;
  // Becomes true once the walk has gone past the modal widget's subtree; from then on the
  // below-modal masks apply.
  bool passedModal = false;
};

// Topmost first; returns true once the search has ended, with `out` holding
// the result (empty when a disabled widget was hit).
bool SearchChildren(const WidgetContainer& container, int px, int py, int flags,
                    HitSearch& search, WidgetHit& out) {
  const auto& children = container.GetChildren();
  // Walks from the last child (topmost) back to the first. With children [A, M, B] and M modal,
  // the order is B, M, A: B and M's subtree keep their own flags, and only A gets the below-modal
  // masks.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Widget* const widget = *it;
    const int own = ApplyFlagMasks(flags, widget->flagsAdd, widget->flagsRemove);
    const int effective =
        search.passedModal ? ApplyFlagMasks(own, search.belowAdd, search.belowRemove) : own;
    if (widget->visible && (effective & WidgetFlagMouse) != 0) {
      const int localX = px - widget->x;
      const int localY = py - widget->y;
      // Children are searched before the widget itself, so a child covering the point wins over
      // its parent. They receive `own`, not `effective`; the below-modal masks still reach them
      // through `search`.
      if (SearchChildren(*widget, localX, localY, own, search, out)) return true;
      if (widget->acceptsMouse && widget->GetInnerRect().Contains(px, py) &&
          widget->HitsPoint(localX, localY)) {
        // A disabled widget that is hit ends the search with an empty result, so it also blocks
        // the widgets beneath it.
        out = widget->disabled ? WidgetHit{} : WidgetHit{widget, localX, localY};
        return true;
      }
    }
    // Set only after the modal widget's subtree has been searched, so the modal widget's own
    // children keep the unmodified flags.
    if (widget == search.modal) search.passedModal = true;
  }
  return false;
}

}  // namespace

// With `manager` pointing at itself, AddChild on the manager attaches each new top-level subtree
// to this manager.
WidgetManager::WidgetManager(WidgetHost& owner) : host(owner) { manager = this; }

WidgetManager::~WidgetManager() {
  while (!children.empty()) {
    Widget* const child = children.front();
    RemoveChild(child);
    // When RemoveChild leaves the child at the front, the child is unlinked directly. This keeps
    // the loop from repeating forever.
    if (!children.empty() && children.front() == child) {
      child->parent = nullptr;
      EraseChild(children.begin());
    }
  }
}

void WidgetManager::ForgetWidget(Widget* widget) {
  if (widget == nullptr) return;
  if (widget == overWidget) ClearOver();
  if (widget == pressedWidget) {
    // The capture is cleared before the MouseUp calls, so the release handlers already see no
    // pressed widget.
    const int buttons = deliveredButtons;
    pressedWidget = nullptr;
    deliveredButtons = 0;
    SendReleases(*widget, buttons);
  }
  if (widget == focusWidget) {
    focusWidget = nullptr;
    widget->OnFocusLost();
  }
  if (widget == modalWidget) modalWidget = nullptr;
}

void WidgetManager::SetFocusTo(Widget* widget) {
  if (widget == focusWidget) return;
  Widget* const previous = focusWidget;
  // Focus is empty while OnFocusLost runs, so a handler that moves focus is not undone here. Only
  // a widget attached to this manager can take focus; any other leaves focus empty. OnFocusGained
  // waits for OnAppFocusGained when the application lacks focus.
  focusWidget = nullptr;
  if (previous != nullptr) previous->OnFocusLost();
  if (widget != nullptr && widget->GetManager() == this) {
    focusWidget = widget;
    if (appHasFocus) widget->OnFocusGained();
  }
}

void WidgetManager::OnMousePosition(int mx, int my) {
  NoteInput();
  // While any button delivered to a widget is still down, movement is a drag, even when no widget
  // was hit by the press.
  if (deliveredButtons != 0) {
    OnMouseDrag(mx, my);
    return;
  }
  mouseInWindow = true;
  OnMouseMove(mx, my);
}

void WidgetManager::OnMouseMove(int mx, int my) {
  const int previousX = lastMouseX;
  const int previousY = lastMouseY;
  lastMouseX = mx;
  lastMouseY = my;
  const WidgetHit hit = GetWidgetAt(mx, my);
  if (hit.widget != overWidget) {
    ClearOver();
    overWidget = hit.widget;
    if (hit.widget != nullptr) {
      EnterTreatment(hit.widget);
      // The enter handler may have changed the hover, so MouseMove goes only to a widget that is
      // still hovered.
      if (overWidget == hit.widget) hit.widget->MouseMove(hit.x, hit.y);
    }
    return;
  }
  // A repeat at the same point (ReplayMouseMove, ReevaluateMouse) changes the hover only; the same
  // widget gets no MouseMove.
  if (hit.widget != nullptr && (mx != previousX || my != previousY)) {
    hit.widget->MouseMove(hit.x, hit.y);
  }
}

void WidgetManager::OnMouseDrag(int mx, int my) {
  mouseInWindow = true;
  lastMouseX = mx;
  lastMouseY = my;
  // During a drag only the pressed widget may be hovered. After a press on empty space, no widget
  // is hovered until the release.
  if (overWidget != nullptr && overWidget != pressedWidget) ClearOver();
  if (pressedWidget == nullptr) return;
  Widget* const pressed = pressedWidget;
  const WidgetPoint local = LocalTo(*pressed, mx, my);
  pressed->MouseDrag(local.x, local.y);
  // The drag handler may have ended the press.
  if (pressedWidget != pressed) return;
  // The pressed widget regains hover when the pointer comes back over it and loses it otherwise.
  if (GetWidgetAt(mx, my).widget == pressed) {
    if (overWidget == nullptr) {
      overWidget = pressed;
      EnterTreatment(pressed);
    }
  } else {
    ClearOver();
  }
}

void WidgetManager::OnMouseDown(int mx, int my, int clickCode) {
  NoteInput();
  const int bit = ButtonBit(clickCode);
  heldButtons |= bit;
  // Updates the hover first, so the press lands on an up-to-date hover state.
  OnMouseMove(mx, my);
  if (popupWidget != nullptr) {
    const WidgetPoint origin = popupWidget->GetAbsolutePosition();
    const Rect area{origin.x, origin.y, popupWidget->width, popupWidget->height};
    // A press outside the popup's absolute area removes the popup from its parent before the press
    // is routed.
    if (!area.Contains(mx, my)) {
      Widget* const popup = popupWidget;
      popupWidget = nullptr;
      if (popup->GetParent() != nullptr) popup->GetParent()->RemoveChild(popup);
    }
  }
  // While a button is held, every further press goes to the widget pressed first.
  Widget* const target = pressedWidget != nullptr ? pressedWidget : GetWidgetAt(mx, my).widget;
  // The bit is recorded even with no target. OnMousePosition then treats movement as a drag until
  // OnMouseUp clears the bit.
  deliveredButtons |= bit;
  // Records the button in its own numbering: right is -1, middle is 2, left is 1.
  lastDownButton = bit == ButtonBitRight ? -1 : (bit == ButtonBitMiddle ? 2 : 1);
  pressedWidget = target;
  if (target == nullptr) return;
  // Focus moves before MouseDown, so the widget already holds focus inside its press handler.
  if (target->AcceptsFocus()) SetFocusTo(target);
  // A focus handler may have removed the target.
  if (pressedWidget != target) return;
  target->isDown = true;
  const WidgetPoint local = LocalTo(*target, mx, my);
  target->MouseDown(local.x, local.y, clickCode);
}

void WidgetManager::OnMouseUp(int mx, int my, int clickCode) {
  NoteInput();
  const int bit = ButtonBit(clickCode);
  heldButtons &= ~bit;
  // A release reaches the widget only for a button that was delivered to it. With two buttons
  // pressed, capture lasts until both are up, and pressedWidget is cleared before the final
  // MouseUp runs.
  if (pressedWidget != nullptr && (deliveredButtons & bit) != 0) {
    deliveredButtons &= ~bit;
    Widget* const released = pressedWidget;
    if (deliveredButtons == 0) pressedWidget = nullptr;
    released->isDown = false;
    const WidgetPoint local = LocalTo(*released, mx, my);
    released->MouseUp(local.x, local.y, clickCode);
  } else {
    deliveredButtons &= ~bit;
  }
  // Hover follows the release.
  OnMouseMove(mx, my);
}

void WidgetManager::OnMouseWheel(int delta) {
  NoteInput();
  // Wheel input goes to the focused widget, not to the widget under the pointer.
  if (focusWidget != nullptr) focusWidget->MouseWheel(delta);
}

void WidgetManager::OnMouseExit() {
  NoteInput();
  mouseInWindow = false;
  ClearOver();
}

bool WidgetManager::IsKeyDown(int keyCode) const {
  // Codes outside [0, KeyCount) are never tracked and read as not down.
  return keyCode >= 0 && keyCode < KeyCount && keyDown[static_cast<size_t>(keyCode)];
}

void WidgetManager::OnKeyDown(int keyCode) {
  NoteInput();
  if (keyCode >= 0 && keyCode < KeyCount) keyDown[static_cast<size_t>(keyCode)] = true;
  if (focusWidget != nullptr) focusWidget->KeyDown(keyCode);
}

void WidgetManager::OnKeyUp(int keyCode) {
  NoteInput();
  if (keyCode >= 0 && keyCode < KeyCount) keyDown[static_cast<size_t>(keyCode)] = false;
  // The Ctrl+Tab key-up is withheld from the focused widget, as OnKeyChar sends that character
  // only to ctrlTabTarget.
  if (keyCode == KeyCode::Tab && IsKeyDown(KeyCode::Control)) return;
  if (focusWidget != nullptr) focusWidget->KeyUp(keyCode);
}

void WidgetManager::OnKeyChar(char ch) {
  NoteInput();
  if (ch == '\t' && IsKeyDown(KeyCode::Control)) {
    if (ctrlTabTarget != nullptr) ctrlTabTarget->KeyChar('\t');
    return;
  }
  if (focusWidget != nullptr) focusWidget->KeyChar(ch);
}

void WidgetManager::OnAppFocusGained() {
  NoteInput();
  if (appHasFocus) return;
  appHasFocus = true;
  if (focusWidget != nullptr) focusWidget->OnFocusGained();
}

void WidgetManager::OnAppFocusLost() {
  NoteInput();
  if (!appHasFocus) return;
  // Only the held-button mask is reset; the capture and delivered buttons remain until their
  // releases arrive or ReleaseMouse is called.
  heldButtons = 0;
  // The key-up events will never come: deliver them now.
  for (int key = 0; key < KeyCount; ++key) {
    if (keyDown[static_cast<size_t>(key)]) OnKeyUp(key);
  }
  if (focusWidget != nullptr) focusWidget->OnFocusLost();
  appHasFocus = false;
}

void WidgetManager::ReleaseMouse() {
  // Does nothing without a widget holding delivered buttons.
  if (pressedWidget == nullptr || deliveredButtons == 0) return;
  Widget* const released = pressedWidget;
  const int buttons = deliveredButtons;
  // Cleared first, so a release handler that removes the widget is not
  // released a second time.
  deliveredButtons = 0;
  pressedWidget = nullptr;
  SendReleases(*released, buttons);
}

void WidgetManager::SendReleases(Widget& widget, int buttons) {
  struct Release {
    int bit;
    int clickCode;
  };
  static constexpr Release Order[] = {
      {.bit = ButtonBitLeft, .clickCode = ClickCode::Left},
      {.bit = ButtonBitRight, .clickCode = ClickCode::Right},
      {.bit = ButtonBitMiddle, .clickCode = ClickCode::Middle},
  };
  // One MouseUp per delivered button, in the order left, right, middle. Each uses the last known
  // pointer position in the widget's own coordinates.
  for (const Release& release : Order) {
    if ((buttons & release.bit) == 0) continue;
    widget.isDown = false;
    const WidgetPoint local = LocalTo(widget, lastMouseX, lastMouseY);
    widget.MouseUp(local.x, local.y, release.clickCode);
  }
}

void WidgetManager::EnterTreatment(Widget* widget) {
  widget->isOver = true;
  widget->MouseEnter();
  // Only widgets with showsHandCursor change the cursor, on entering and on leaving.
  if (widget->showsHandCursor) host.SetCursor(CursorNumber::Hand);
}

void WidgetManager::LeaveTreatment(Widget* widget) {
  widget->isOver = false;
  widget->MouseLeave();
  if (widget->showsHandCursor) host.SetCursor(CursorNumber::Arrow);
}

void WidgetManager::ClearOver() {
  Widget* const previous = overWidget;
  // Cleared before MouseLeave, so a leave handler that sets a new hover keeps it.
  overWidget = nullptr;
  if (previous != nullptr) LeaveTreatment(previous);
}

void WidgetManager::ReevaluateMouse() {
  // While a widget holds the capture, hover may only be dropped, never given to another widget.
  if (pressedWidget != nullptr) {
    if (overWidget != nullptr && GetWidgetAt(lastMouseX, lastMouseY).widget != pressedWidget) {
      ClearOver();
    }
  } else if (mouseInWindow) {
    OnMouseMove(lastMouseX, lastMouseY);
  }
}

void WidgetManager::ReplayMouseMove() { OnMouseMove(lastMouseX, lastMouseY); }

WidgetPoint WidgetManager::LocalTo(const Widget& widget, int mx, int my) const {
  // The pointer minus the widget's absolute origin: at absolute (100, 40), pointer (130, 55) maps
  // to (30, 15).
  const WidgetPoint origin = widget.GetAbsolutePosition();
  return {mx - origin.x, my - origin.y};
}

WidgetHit WidgetManager::GetWidgetAt(int mx, int my) const {
  HitSearch search{.modal = modalWidget,
                   .belowAdd = belowModalFlagsAdd,
                   .belowRemove = belowModalFlagsRemove};
  WidgetHit hit;
  SearchChildren(*this, mx, my, ApplyFlagMasks(GetWidgetFlags(), flagsAdd, flagsRemove), search,
                 hit);
  return hit;
}

int WidgetManager::GetWidgetFlags() const {
  if (appHasFocus) return defaultFlags;
  // Without application focus, the lost-focus masks change the base flags for every pass.
  return ApplyFlagMasks(defaultFlags, lostFocusFlagsAdd, lostFocusFlagsRemove);
}

FlagsContext WidgetManager::MakeFlagsContext() const {
  const int over = GetWidgetFlags();
  // Example: over = Update|Draw|Mouse (21) with Mouse (16) removed below the modal widget gives
  // underFlags 5. With no modal widget, pastModal starts true and every widget gets overFlags.
  return {.overFlags = over,
          .underFlags = ApplyFlagMasks(over, belowModalFlagsAdd, belowModalFlagsRemove),
          .pastModal = modalWidget == nullptr};
}

bool WidgetManager::UpdateFrame() {
  FlagsContext flags = MakeFlagsContext();
  ++updateCount;
  // The manager itself is never updated, only its tree.
  lastManagerUpdate = updateCount;
  UpdateTree(flags);
  // Reports marks made during the update, which tell the caller a DrawScreen is due.
  return dirty;
}

bool WidgetManager::UpdateSmoothFrame(double fraction) {
  FlagsContext flags = MakeFlagsContext();
  UpdateSmoothTree(flags, fraction);
  return dirty;
}

bool WidgetManager::DrawScreen() {
  // With no back buffer nothing is drawn or reset, and the result is false.
  if (backBuffer == nullptr) return false;
  FlagsContext flags = MakeFlagsContext();
  const bool anyDirty =
      std::any_of(children.begin(), children.end(), [](const Widget* w) { return w->dirty; });
  // Overlays are collected afresh during each draw.
  deferredOverlays.clear();
  minOverlayPriority = INT_MAX;
  // Marks made while drawing stay for the next pass.
  dirty = false;
  Graphics context(backBuffer);
  // DeferOverlay and DrawOverlaysBelow work only while this is set, that is, during DrawScreen.
  drawContext = &context;
  bool drewSomething = false;
  if (anyDirty) {
    Graphics screen(context);
    screen.Translate(-mouseDestRect.mX, -mouseDestRect.mY);
    const bool nearest = !host.IsHardwareAccelerated();
    for (Widget* widget : children) {
      // Children are drawn bottom first, so reaching a top-level modal widget switches the rest,
      // that widget included, to overFlags.
      if (widget == modalWidget) flags.pastModal = true;
      if (!widget->dirty) continue;
      if (!widget->visible) {
        // Its area was marked below it when it was hidden.
        widget->dirty = false;
        continue;
      }
      Graphics widgetContext(screen);
      widgetContext.SetNearestStretch(nearest);
      widgetContext.Translate(widget->x, widget->y);
      widget->DrawTree(flags, widgetContext);
      widget->dirty = false;
      drewSomething = true;
    }
  }
  // Draws every overlay still waiting, in priority order, after all dirty widgets.
  DrawOverlaysBelow(INT_MAX, true);
  drawContext = nullptr;
  // Hidden widgets that were only cleared do not count as drawn.
  return drewSomething;
}

void WidgetManager::DeferOverlay(Widget* widget, int priority) {
  if (widget == nullptr || drawContext == nullptr) return;
  deferredOverlays.push_back({.widget = widget, .priority = priority});
  // The lowest waiting priority lets DrawOverlaysBelow return without scanning the list.
  minOverlayPriority = std::min(minOverlayPriority, priority);
}

void WidgetManager::DrawOverlaysBelow(int priority) { DrawOverlaysBelow(priority, false); }

void WidgetManager::DrawOverlaysBelow(int priority, bool inclusive) {
  if (drawContext == nullptr) return;
  const auto waiting = [priority, inclusive](int p) {
    return inclusive ? p <= priority : p < priority;
  };
  // Example: waiting priorities 5, 2, 5 and DrawOverlaysBelow(5): only 2 is drawn and the minimum
  // becomes 5. The final inclusive call then draws both 5s in the order they were asked for.
  if (!waiting(minOverlayPriority)) return;
  for (;;) {
    // Lowest priority first; equal priorities in the order they were asked for.
    auto next = deferredOverlays.end();
    for (auto it = deferredOverlays.begin(); it != deferredOverlays.end(); ++it) {
      // The strict `<` keeps the earliest entry among equal priorities.
      if (waiting(it->priority) && (next == deferredOverlays.end() || it->priority < next->priority)) {
        next = it;
      }
    }
    if (next == deferredOverlays.end()) break;
    // Copied and erased before drawing; each pass rescans, so an overlay deferred by DrawDeferred
    // is drawn in the same call if its priority qualifies.
    const DeferredOverlay overlay = *next;
    deferredOverlays.erase(next);
    DrawOverlay(overlay);
  }
  minOverlayPriority = INT_MAX;
  for (const DeferredOverlay& overlay : deferredOverlays) {
    minOverlayPriority = std::min(minOverlayPriority, overlay.priority);
  }
}

void WidgetManager::DrawOverlay(const DeferredOverlay& overlay) {
  // Starts from the screen context, not from the widget's clipped context, with the same shift as
  // the widget drawing.
  Graphics context(*drawContext);
  context.Translate(-mouseDestRect.mX, -mouseDestRect.mY);
  // Absolute, so an overlay of a nested widget lands on it too.
  const WidgetPoint origin = overlay.widget->GetAbsolutePosition();
  context.Translate(origin.x, origin.y);
  overlay.widget->DrawDeferred(context, overlay.priority);
}

WidgetPoint WidgetManager::MapMouse(int wx, int wy) const {
  const Rect& source = mouseSourceRect;
  const Rect& dest = mouseDestRect;
  // An unset mapping scales nothing rather than dividing by zero.
  if (source.mWidth <= 0 || source.mHeight <= 0) {
    return {wx - source.mX + dest.mX, wy - source.mY + dest.mY};
  }
  // A linear map from source to dest: source (0, 0, 800, 600) and dest (0, 0, 1600, 1200) send
  // (100, 50) to (200, 100). The product is formed in long long, so large coordinates do not
  // overflow int.
  const long long mappedX =
      static_cast<long long>(wx - source.mX) * dest.mWidth / source.mWidth + dest.mX;
  const long long mappedY =
      static_cast<long long>(wy - source.mY) * dest.mHeight / source.mHeight + dest.mY;
  return {static_cast<int>(mappedX), static_cast<int>(mappedY)};
}

void WidgetManager::SetMouseMapping(const Rect& source, const Rect& dest) {
  mouseSourceRect = source;
  mouseDestRect = dest;
  // The dest offset becomes a margin on both sides: dest (10, 20, 800, 600) gives a size of 820 by
  // 640.
  width = dest.mWidth + 2 * dest.mX;
  height = dest.mHeight + 2 * dest.mY;
}

void WidgetManager::PushModal(Widget* widget, int belowFlagsAdd, int belowFlagsRemove) {
  if (widget == nullptr) return;
  // Saves the state that PopModal restores when this widget leaves the stack.
  modalStack.push_back({.widget = widget,
                        .previousModal = modalWidget,
                        .previousFocus = focusWidget,
                        .previousFlagsAdd = belowModalFlagsAdd,
                        .previousFlagsRemove = belowModalFlagsRemove});
  ApplyModal(widget, belowFlagsAdd, belowFlagsRemove);
  // Keys belong to the modal widget when it can take them.
  if (widget->GetManager() == this && widget->AcceptsFocus()) SetFocusTo(widget);
}

void WidgetManager::PushModal(Widget* widget) {
  PushModal(widget, defaultBelowModalFlagsAdd, defaultBelowModalFlagsRemove);
}

void WidgetManager::PopModal(Widget* widget) {
  // Only the topmost modal widget can be popped; any other call does nothing.
  if (modalStack.empty() || modalStack.back().widget != widget) return;
  // The focus the modal widget took goes back to where it was.
  if (focusWidget != nullptr && focusWidget == widget) SetFocusTo(nullptr);
  while (!modalStack.empty()) {
    const ModalRecord record = modalStack.back();
    modalStack.pop_back();
    ApplyModal(record.previousModal, record.previousFlagsAdd, record.previousFlagsRemove);
    // The saved focus comes back only when nothing has taken focus since.
    if (focusWidget == nullptr && record.previousFocus != nullptr) {
      SetFocusTo(record.previousFocus);
    }
    // A restored modal widget that has left the manager meanwhile is no
    // modal widget: fall back to the record below it.
    if (modalWidget != nullptr) break;
  }
}

// When the below-modal masks remove mouse or focus, a hover, capture or focus held by a widget
// below the modal widget is dropped. IsBelow reports such a widget as met before the modal widget.
void WidgetManager::ApplyModal(Widget* widget, int add, int remove) {
  modalWidget = widget;
  belowModalFlagsAdd = add;
  belowModalFlagsRemove = remove;
  if (widget == nullptr) return;
  if ((remove & WidgetFlagMouse) != 0) {
    if (overWidget != nullptr && IsBelow(overWidget, widget)) ClearOver();
    if (pressedWidget != nullptr && IsBelow(pressedWidget, widget)) ReleaseMouse();
  }
  if ((remove & WidgetFlagFocus) != 0 && focusWidget != nullptr && IsBelow(focusWidget, widget)) {
    Widget* const previous = focusWidget;
    focusWidget = nullptr;
    previous->OnFocusLost();
  }
}

// Nulls every stored pointer to the widget, so a later PopModal, popup close, Ctrl+Tab or overlay
// pass cannot reach it.
void WidgetManager::ClearSavedReferences(const Widget* widget) {
  for (ModalRecord& record : modalStack) {
    if (record.previousModal == widget) record.previousModal = nullptr;
    if (record.previousFocus == widget) record.previousFocus = nullptr;
  }
  if (popupWidget == widget) popupWidget = nullptr;
  if (ctrlTabTarget == widget) ctrlTabTarget = nullptr;
  std::erase_if(deferredOverlays,
                [widget](const DeferredOverlay& overlay) { return overlay.widget == widget; });
}

}  // namespace Kit

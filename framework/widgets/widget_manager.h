// Root of the widget tree.  Turns the application's input events into widget
// calls (hover, press, drag, release, keyboard focus, wheel), runs the update
// and smooth update over the tree, draws the dirty top-level widgets into the
// back buffer and implements modality: widgets below a modal widget lose the
// mouse and the focus.
//
// Its widget references (focus, pressed, hover, modal, popup) always point
// into the tree or are empty: disabling or removing a widget makes the
// manager forget it.  Main thread only.
#pragma once

#include "framework/graphics/rect.h"
#include "framework/widgets/widget_container.h"

#include <array>
#include <climits>
#include <cstddef>
#include <vector>

namespace Kit {

class Graphics;
class Image;
class Widget;
class WidgetHost;

// A widget found under a point, with the point in its own coordinates.
struct WidgetHit {
  Widget* widget = nullptr;
  int x = 0;
  int y = 0;
};

class WidgetManager : public WidgetContainer {
 public:
  // WidgetFlagUpdate | Draw | Clip | Mouse | Focus: all but MarkDirty.
  static constexpr int DefaultFlags = 61;
  static constexpr int DefaultBelowModalFlagsRemove = 48;  // Mouse and Focus
  static constexpr int KeyCount = 255;

  explicit WidgetManager(WidgetHost& host);
  // Detaches the remaining children (they are not deleted).
  ~WidgetManager() override;

  // Forgets focus, hover, press and modality of the widget (disabled or
  // leaving the manager).
  void ForgetWidget(Widget* widget) override;
  // Moves the keyboard focus; a widget of another manager, or null, clears it.
  void SetFocusTo(Widget* widget) override;

  // Input entry points; coordinates are in manager space (see MapMouse).
  void OnMousePosition(int mx, int my);
  // Click codes: 1 left, 2 left double, -1 right, -2 right double, 3 middle.
  void OnMouseDown(int mx, int my, int clickCode);
  void OnMouseUp(int mx, int my, int clickCode);
  // In notches, positive away from the user; goes to the focus widget.
  void OnMouseWheel(int delta);
  void OnMouseExit();
  void OnKeyDown(int keyCode);
  void OnKeyUp(int keyCode);
  void OnKeyChar(char ch);
  void OnAppFocusGained();
  void OnAppFocusLost();
  // Ends a press as if every delivered button had been released.
  void ReleaseMouse();

  // One update of the tree (GetUpdateCount() counts them); returns whether
  // the manager is dirty.
  bool UpdateFrame();
  bool UpdateSmoothFrame(double fraction);
  // Draws the dirty top-level widgets into the back buffer; returns whether
  // anything was drawn.  Without a back buffer nothing is drawn and the
  // dirty marks stay.
  bool DrawScreen();

  // Window coordinates to manager coordinates.
  WidgetPoint MapMouse(int wx, int wy) const;
  // Also sizes the manager to dest.width + 2 dest.x by dest.height + 2 dest.y.
  void SetMouseMapping(const Rect& source, const Rect& dest);

  void PushModal(Widget* widget, int belowFlagsAdd, int belowFlagsRemove);
  // With the default below-modal masks: widgets below lose mouse and focus.
  void PushModal(Widget* widget);
  // Only pops when the last modal record belongs to `widget`.
  void PopModal(Widget* widget);

  // The topmost enabled mouse target under the point, or none.
  WidgetHit GetWidgetAt(int mx, int my) const;

  // Widget flags of a pass: defaultFlags, changed by the lost-focus masks
  // while the application lacks the focus.
  int GetWidgetFlags() const;
  FlagsContext MakeFlagsContext() const;

  // Asks for DrawDeferred(context, priority) on the widget during the current
  // draw pass: before any widget whose overlayPriority is above `priority`
  // draws its tree, and otherwise at the end of the pass.
  void DeferOverlay(Widget* widget, int priority);
  // Draws (and removes) the waiting overlays with a priority below `priority`.
  void DrawOverlaysBelow(int priority);

  WidgetHost& GetHost() const { return host; }
  void SetBackBuffer(Image* image) { backBuffer = image; }
  Image* GetBackBuffer() const { return backBuffer; }
  // The context of the draw pass in progress, or null.
  Graphics* GetDrawContext() const { return drawContext; }

  Widget* GetFocusWidget() const { return focusWidget; }
  Widget* GetPressedWidget() const { return pressedWidget; }
  Widget* GetOverWidget() const { return overWidget; }
  Widget* GetModalWidget() const { return modalWidget; }
  // Removed from the manager when a mouse button goes down outside it.
  void SetPopupWidget(Widget* widget) { popupWidget = widget; }
  Widget* GetPopupWidget() const { return popupWidget; }
  // Receives Tab characters typed with Ctrl held.
  void SetCtrlTabTarget(Widget* widget) { ctrlTabTarget = widget; }
  Widget* GetCtrlTabTarget() const { return ctrlTabTarget; }

  bool HasAppFocus() const { return appHasFocus; }
  bool IsMouseInWindow() const { return mouseInWindow; }
  int GetLastMouseX() const { return lastMouseX; }
  int GetLastMouseY() const { return lastMouseY; }
  // Buttons physically held / delivered to the pressed widget: 1 left, 2 right, 4 middle.
  int GetHeldButtons() const { return heldButtons; }
  int GetDeliveredButtons() const { return deliveredButtons; }
  // 1 left, -1 right, 2 middle.
  int GetLastDownButton() const { return lastDownButton; }
  bool IsKeyDown(int keyCode) const;
  int GetLastInputUpdate() const { return lastInputUpdate; }
  int GetBelowModalFlagsAdd() const { return belowModalFlagsAdd; }
  int GetBelowModalFlagsRemove() const { return belowModalFlagsRemove; }
  std::size_t GetModalDepth() const { return modalStack.size(); }

  // A widget leaves the manager: references that must not outlive its
  // membership (modal records, popup, Ctrl+Tab target, waiting overlays)
  // are cleared.  Called by the tree while detaching.
  void ClearSavedReferences(const Widget* widget);
  // Hover follows a widget that was added, shown, hidden, moved or resized.
  void ReevaluateMouse();
  // A mouse move at the last position (a widget under the pointer was enabled).
  void ReplayMouseMove();

  int defaultFlags = DefaultFlags;
  int lostFocusFlagsAdd = 0;
  int lostFocusFlagsRemove = 0;
  int defaultBelowModalFlagsAdd = 0;
  int defaultBelowModalFlagsRemove = DefaultBelowModalFlagsRemove;

 private:
  struct ModalRecord {
    // Kept for identity only, so PopModal still matches after the widget left.
    const Widget* widget = nullptr;
    Widget* previousModal = nullptr;
    Widget* previousFocus = nullptr;
    int previousFlagsAdd = 0;
    int previousFlagsRemove = 0;
  };
  struct DeferredOverlay {
    Widget* widget = nullptr;
    int priority = 0;
  };

  void NoteInput() { lastInputUpdate = updateCount; }
  void OnMouseMove(int mx, int my);
  void OnMouseDrag(int mx, int my);
  void EnterTreatment(Widget* widget);
  void LeaveTreatment(Widget* widget);
  void ClearOver();
  // MouseUp for each button of `buttons` (left, right, middle) at the last
  // mouse position.
  void SendReleases(Widget& widget, int buttons);
  void DrawOverlaysBelow(int priority, bool inclusive);
  // Installs a modal widget and masks, clearing what falls below it.
  void ApplyModal(Widget* widget, int add, int remove);
  WidgetPoint LocalTo(const Widget& widget, int mx, int my) const;
  void DrawOverlay(const DeferredOverlay& overlay);

  WidgetHost& host;
  Image* backBuffer = nullptr;
  Graphics* drawContext = nullptr;
  Widget* focusWidget = nullptr;
  Widget* pressedWidget = nullptr;
  Widget* overWidget = nullptr;
  Widget* modalWidget = nullptr;
  Widget* popupWidget = nullptr;
  Widget* ctrlTabTarget = nullptr;
  bool appHasFocus = true;
  int belowModalFlagsAdd = 0;
  int belowModalFlagsRemove = 0;
  std::vector<ModalRecord> modalStack;
  Rect mouseSourceRect;
  Rect mouseDestRect;
  bool mouseInWindow = false;
  int lastMouseX = 0;
  int lastMouseY = 0;
  int deliveredButtons = 0;
  int heldButtons = 0;
  int lastDownButton = 0;
  std::array<bool, KeyCount> keyDown{};
  int lastInputUpdate = 0;
  std::vector<DeferredOverlay> deferredOverlays;
  int minOverlayPriority = INT_MAX;
};

}  // namespace Kit

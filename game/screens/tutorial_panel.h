// The tutorial's eleven pages, panels 390-400: each shows its message on a
// text panel under a black veil, over the wagon master choice (the first
// pages) or over the map, with a "Continue" button. Any key, or a click on
// "Continue" (with the continue cue), leaves the page for the next one, the
// wagon master choice or the map; leaving page 394 sets the tutorial's first
// step and leaving page 399 ends the tutorial's gates. The later steps move
// on inside the rules (walking, stores, "MANAGE ITEMS", events).
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/panel_view.h"
#include "game/screens/status_bar.h"

namespace Kit {

class TutorialPanel final : public PanelView {
 public:
  static constexpr int kFirstPage = 390;
  static constexpr int kLastPage = 400;

  explicit TutorialPanel(Board& board) : PanelView(board), bar_(board) {}

  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // Where the page's message goes: the text panel less the frame's margins.
  Rect TextArea() const;
  Rect ContinueButton() const;

 private:
  // Leaves the page shown, as its row of the page table says.
  void Leave();
  void DrawBackground(Graphics& g) const;
  void DrawHint(Graphics& g) const;

  StatusBar bar_;
};

}  // namespace Kit

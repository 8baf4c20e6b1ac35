// The ten best scores, with the details of the row under the pointer.
#pragma once

#include <string>

#include "framework/graphics/rect.h"
#include "game/screens/screen_view.h"

namespace Kit {

class BestScoresView final : public ScreenView {
 public:
  explicit BestScoresView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // Under the last pointer position the Board saw: the row (-1 for none)
  // and the back button.
  int HoveredRow() const;
  bool BackHovered() const;
  Rect RowRect(int row) const;
  Rect DetailsArea() const { return details_; }
  Rect BackButton() const { return back_; }
  // "%s - %i" with the slot's name and the score; "0" for an empty row.
  std::string RowText(int row) const;
  // The details of the hovered row, or the invitation to hover one.
  std::string DetailsText() const;

 private:
  int RowAt(int x, int y) const;

  int rowHeight_ = 0;
  int fontAscent_ = 0;
  int fontHeight_ = 0;
  Rect details_;
  Rect back_;
};

}  // namespace Kit

// Panel 37, the wagon master choice that opens every journey: six portraits
// (the locked ones greyed out), the chosen one large with its description,
// the journey's tip and the Back button, over the status bar.
//
// The cursor is the model's wagonMaster: the chosen master follows the
// cursor, and the journey set-up resets both (startJourney makes it Banker
// Ben). Moving the cursor only writes that field; the starting bonus is
// granted once, by chooseWagonMaster, when a master is clicked or Enter is
// pressed. The description shows from the first cursor move or hover of a
// journey; every way out of the panel forgets it.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/panel_view.h"
#include "game/screens/status_bar.h"

namespace Kit {

class WagonMasterPanel final : public PanelView {
 public:
  explicit WagonMasterPanel(Board& board) : PanelView(board), bar_(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;
  bool BackClicked() const override { return backClicked_; }

  // The master under the cursor, 0-5 (always a choosable one).
  int Cursor() const;
  // 2, 4 when medium is unlocked, 6 when hard is unlocked.
  int ChoosableCount() const;
  // True once the cursor moved or a portrait was hovered (message 38 +
  // cursor shows instead of message 44).
  bool Described() const { return described_; }
  // Cursor on Banker Ben, no description: a fresh choice.
  void Reset();

  // The portrait place of master 0-5 (100 x 100); empty for any other number.
  static Rect Place(int master);
  Rect BackButton() const { return bar_.PauseButton(); }

 private:
  // The choosable master at (x, y), or -1.
  int ChoosableAt(int x, int y) const;
  void MoveCursor(int master);
  void Choose(int master);
  void DrawPortraits(Graphics& g) const;
  void DrawTexts(Graphics& g) const;

  StatusBar bar_;
  bool described_ = false;
  bool backHovered_ = false;
  bool backClicked_ = false;
};

}  // namespace Kit

// The main menu: the scroll with its items (New Game or Resume, Help, About,
// Best Scores, Options, Territories, Quit Current Game, Exit), the save slot
// box with its arrows and Reset progress, or the note while a journey is paused.
#pragma once

#include <string>

#include "framework/graphics/rect.h"
#include "game/screens/screen_view.h"

namespace Kit {

class MainMenuView final : public ScreenView {
 public:
  explicit MainMenuView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // Items: 0 New Game/Resume, 1 Help, 2 About, 3 Best Scores, 4 Options,
  // 5 Territories, 6 Quit Current Game, 7 Exit, 8 previous slot, 9 next
  // slot, 10 Reset progress.
  static constexpr int kNewGame = 0, kHelp = 1, kAbout = 2, kBestScores = 3, kOptions = 4, kTerritories = 5,
                       kQuitGame = 6, kExit = 7, kPreviousSlot = 8, kNextSlot = 9, kResetProgress = 10;
  static constexpr int kItemCount = 11;

  int Cursor() const { return cursor_; }
  void SetCursor(int item) { cursor_ = item; }
  void Activate(int item);

  // The hit rectangle of an item (the scroll rows, the two slot arrows, the
  // Reset progress box); empty for a number outside 0-10.
  Rect ItemRect(int item) const;
  // Whether the item can take the cursor and react now.
  bool Exists(int item) const;

  // The save slot box: the label, the slot name with its arrows, Reset
  // progress and the line counting the slot's territories.
  struct SlotBox {
    Rect label, name, reset, line, previous, next;
  };
  const SlotBox& Slots() const { return slots_; }

 private:
  bool JourneyInProgress() const;
  bool SlotHasProgress() const;
  // Moves the cursor by `step` (+1 or -1), wrapping within the items and
  // passing over those that do not exist.
  void Step(int step);
  void ChangeSlot(int step);
  // The scroll row item under (x, y), -1 for none.
  int MenuItemAt(int x, int y) const;
  // The slot arrow or Reset progress under (x, y), -1 for none.
  int SlotItemAt(int x, int y) const;
  std::string SlotName() const;

  void DrawPausedNote(Graphics& g) const;
  void DrawSlotBox(Graphics& g) const;
  void DrawItems(Graphics& g) const;

  int cursor_ = 0;
  SlotBox slots_;
};

}  // namespace Kit

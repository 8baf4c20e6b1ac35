// The two-button event panels over the map: the questions (Yes and No;
// panels 117-128, 133, 142, 147, 148, 151-154) and the hunters' food offers
// (Buy and Return; 145 from natives, 150 from game hunters). Both keep their
// cursor in the model's offerCursor (0 the left button, 1 the right), which
// carries over to the next question.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/panel_view.h"

namespace Kit {

class QuestionPanel final : public PanelView {
 public:
  explicit QuestionPanel(Board& board) : PanelView(board) {}

  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

 private:
  // Plays the yes or no cue and hands the answer (0 Yes, 1 No) to the rules.
  void Answer(int answer);
};

class FoodOfferPanel final : public PanelView {
 public:
  explicit FoodOfferPanel(Board& board) : PanelView(board) {}

  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

 private:
  bool BuyDisabled() const;
  void Buy();
  // Fresh buttons after every key and click while the offer stays open (the
  // rules then keep the cursor off a disabled "Buy").
  void Refresh(int panel);
};

}  // namespace Kit

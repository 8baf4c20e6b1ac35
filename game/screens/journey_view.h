// The journey screen: shows the panel the model's panelState names (the wagon
// master choice, the map, events, stores, the score) and hands it the input;
// backing out of the first panels and the end of a journey leave the screen.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/screens/event_panel_layout.h"
#include "game/screens/panel_view.h"
#include "game/screens/screen_view.h"

namespace Kit {

class JourneyView final : public ScreenView {
 public:
  explicit JourneyView(Board& board);
  ~JourneyView() override;

  void OnBoardAdded() override;
  void Update() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // The view of a panel number; null for a panel no view shows yet.
  PanelView* PanelFor(int panel) const;
  template <class T>
  T& Panel(int panel) const { return static_cast<T&>(*PanelFor(panel)); }
  // Where the panels put their pictures, texts and buttons (computed when
  // the Board is added, once the fonts and pictures are loaded).
  const EventPanelLayout& Layout() const { return layout_; }

 private:
  // Registers `view` for every number in `panels`.
  void Add(std::unique_ptr<PanelView> view, std::initializer_list<int> panels);
  PanelView* Current() const;
  // The wagon master choice and the first two tutorial pages, from which
  // Esc, P or Back leave the journey.
  static bool IsOpeningPanel(int panel);

  std::vector<std::unique_ptr<PanelView>> views_;
  std::map<int, PanelView*> panels_;
  EventPanelLayout layout_;
};

}  // namespace Kit

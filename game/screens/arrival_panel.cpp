/*
 * Draws the arrival screen and drives its score tally. Update advances the sunset animation on the
 * board's update counter and, once the music allows it, steps the tally kept in the GameModel;
 * Enter or a click skips straight to the confirmed score. Drawing is split so that DrawScene
 * (background, wrapped description, sunset) can also be drawn on its own, and DrawTally adds three
 * centred lines along the bottom. All tally state lives in the model, so this panel only keeps the
 * sunset frame.
 */
#include "game/screens/arrival_panel.h"

#include "framework/graphics/graphics.h"
#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/arrival_tally.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "game/screens/menu_style.h"
#include "game/texts/text_format.h"

namespace Kit {

namespace {

constexpr int kSunsetCells = 5;
constexpr int kSceneFrameUpdates = 15;
constexpr int kTextMargin = 32;       // the description's left and right margins
// The background's corner ornaments reach into the description's first
// lines: the text wraps this much narrower inside its area to stay clear.
constexpr int kOrnamentClearance = 36;
constexpr int kTextGapAboveSun = 12;  // the description stops this far above the sunset's height
constexpr int kSunDrop = 6;           // the sunset's top below the text's last baseline
constexpr int kYourScoreMessage = 176;

}  // namespace

void ArrivalPanel::OnBoardAdded() { sceneFrame_ = 0; }

void ArrivalPanel::Update() {
  GameModel& model = board_.Model();
  // Outside the Running state both the sunset and the tally freeze.
  if (model.playState != PlayState::Running) return;
  const int now = board_.GetUpdateCount();
  // Frames advance on multiples of 15 updates and wrap 4 to 0.
  if (now % kSceneFrameUpdates == 0) sceneFrame_ = (sceneFrame_ + 1) % kSunsetCells;
  if (board_.Music().ArrivalTallyMayRun()) StepTally(model, now);
}

void ArrivalPanel::KeyDown(int key) {
  if (key == KeyCode::Enter) SkipTally(board_.Model());
}

void ArrivalPanel::MouseDown(int, int, int) { SkipTally(board_.Model()); }

void ArrivalPanel::Draw(Graphics& g) {
  DrawScene(g);
  DrawTally(g);
}

void ArrivalPanel::DrawScene(Graphics& g) const {
  const GameImages& images = board_.Images();
  const EventPanelLayout& layout = board_.Journey().Layout();
  const std::string& description = board_.Model().eventMessage;
  g.DrawImage(images.Get(ImageId::IDB_INTERBACK), 0, 0);

  MemoryImage* sunset = images.Get(ImageId::IDB_SUNSET);
  const int sunHeight = sunset != nullptr ? sunset->GetCellHeight() : 0;
  // The area starts two font heights down and ends kTextGapAboveSun above the sunset's height
  // measured from the bottom, so the text never runs into the band the sunset needs.
  const Rect area(kTextMargin, 2 * layout.fontHeight, layout.boardWidth - 2 * kTextMargin,
                  layout.boardHeight - sunHeight - kTextGapAboveSun);
  const Rect text(area.mX + kOrnamentClearance, area.mY, area.mWidth - 2 * kOrnamentClearance, area.mHeight);
  DrawPanelText(g, images, text, description, panel_colors::kText);
  if (sunset == nullptr) return;
  Font* font = images.Default();
  // The sunset follows the real wrapped height of the text, so a short description lifts it.
  // Without a font its top falls one ascent plus kSunDrop below the text's top.
  const int textHeight = font != nullptr ? Graphics::MeasureWrappedHeight(font, text.mWidth, description) : 0;
  g.DrawCell(sunset, (layout.boardWidth - sunset->GetCellWidth()) / 2,
             text.mY + textHeight + layout.fontAscent + kSunDrop, sceneFrame_);
}

void ArrivalPanel::DrawTally(Graphics& g) const {
  const EventPanelLayout& layout = board_.Journey().Layout();
  const GameModel& model = board_.Model();
  const TallyTexts texts = CurrentTallyTexts(model, board_.Messages());
  const int centre = layout.boardWidth / 2;
  const int bottom = layout.boardHeight;
  const int fh = layout.fontHeight;
  Graphics writer(g);
  writer.SetFont(board_.Images().Default());
  // The title, the "+n" line and the score sit 4, 3 and 2 font heights above the bottom.
  DrawCentred(writer, texts.title, centre, bottom - 4 * fh, panel_colors::kText);
  DrawCentred(writer, texts.line, centre, bottom - 3 * fh, panel_colors::kText);
  DrawCentred(writer, FormatText(board_.Messages().text(kYourScoreMessage), {model.finalScore}), centre,
              bottom - 2 * fh, panel_colors::kText);
}

}  // namespace Kit

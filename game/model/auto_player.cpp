// The automatic player's journey loop and its answers to every panel, each
// doing what the board and the panel's button would do.
#include "game/model/auto_player.h"

#include <algorithm>
#include <array>

#include "game/model/auto_strategy.h"
#include "game/model/journey_invariants.h"
#include "game/model/score_tables.h"
#include "game/model/scoring_rules.h"
#include "game/model/store_tables.h"

namespace Kit {
namespace {

// Acknowledgement and answer cues the panels play themselves.
constexpr int kCueYes = 46;
constexpr int kCueNo = 47;
constexpr int kCueGoodAcknowledge = 48;

enum class PanelKind {
  Other,
  WagonMaster,
  Map,
  Result,        // a message with "Ok" back to the map
  TooHeavy,      // its "Ok" opens the panel of the wagon's tile
  ItemsWarning,  // its "Ok" restores the panel before "MANAGE ITEMS"
  Legendary,
  Question,
  FoodOffer,
  Store,
  ManageItems,
  River,
  Captured,
  StoreResult,
  Arrival,
  Score,
  Lost,
};

struct PanelKindRange {
  int first, last;
  PanelKind kind;
};

constexpr std::array<PanelKindRange, 26> kPanelKinds = {{
    {.first = 37, .last = 37, .kind = PanelKind::WagonMaster},
    {.first = 53, .last = 53, .kind = PanelKind::Map},
    {.first = 68, .last = 69, .kind = PanelKind::Result},
    {.first = 73, .last = 73, .kind = PanelKind::Arrival},
    {.first = 74, .last = 75, .kind = PanelKind::Store},
    {.first = 81, .last = 81, .kind = PanelKind::TooHeavy},
    {.first = 82, .last = 82, .kind = PanelKind::ManageItems},
    {.first = 87, .last = 87, .kind = PanelKind::River},
    {.first = 88, .last = 88, .kind = PanelKind::Result},
    {.first = 107, .last = 107, .kind = PanelKind::Captured},
    {.first = 117, .last = 128, .kind = PanelKind::Question},
    {.first = 133, .last = 133, .kind = PanelKind::Question},
    {.first = 139, .last = 141, .kind = PanelKind::Legendary},
    {.first = 142, .last = 142, .kind = PanelKind::Question},
    {.first = 144, .last = 144, .kind = PanelKind::Store},
    {.first = 145, .last = 145, .kind = PanelKind::FoodOffer},
    {.first = 147, .last = 148, .kind = PanelKind::Question},
    {.first = 149, .last = 149, .kind = PanelKind::Store},
    {.first = 150, .last = 150, .kind = PanelKind::FoodOffer},
    {.first = 151, .last = 154, .kind = PanelKind::Question},
    {.first = 163, .last = 163, .kind = PanelKind::Result},
    {.first = 171, .last = 173, .kind = PanelKind::Result},
    {.first = 174, .last = 174, .kind = PanelKind::Lost},
    {.first = 175, .last = 175, .kind = PanelKind::Score},
    {.first = 212, .last = 212, .kind = PanelKind::Result},
    {.first = 268, .last = 268, .kind = PanelKind::Result},
}};

PanelKind panelKind(int panel) {
  if (panel == kPanelWinterResult || panel == kPanelRecruitResult) return PanelKind::StoreResult;
  if (panel == kPanelItemsWarning) return PanelKind::ItemsWarning;
  for (const PanelKindRange& range : kPanelKinds) {
    if (panel >= range.first && panel <= range.last) return range.kind;
  }
  return PanelKind::Other;
}

void backToMap(GameModel& m) {
  m.eventActive = false;
  m.showPanel(kPanelMap);
}

// "Ok" on a message: the acknowledgement cue of the news, then the map.
void dismissResult(GameModel& m) {
  m.eventActive = false;
  m.playCue(m.resultIsBad ? kCueBadAcknowledge : kCueGoodAcknowledge);
  m.resultIsBad = false;
  m.showPanel(kPanelMap);
}

void clickStoreButton(GameModel& m, StoreChoice choice) {
  const bool native = m.panelState == kStoreTradingPost;
  switch (choice) {
    case StoreChoice::Leave:
      m.panelCursor = kButtonLeave;
      m.leaveStore();
      break;
    case StoreChoice::BuyFood:
      m.panelCursor = kButtonBuyFood;
      m.buyFood(native);
      break;
    case StoreChoice::SellFood:
      m.panelCursor = kButtonSellFood;
      m.sellFood(native);
      break;
    case StoreChoice::BuyWagon:
      m.panelCursor = kButtonBuyWagon;
      m.buyWagon(native);
      break;
    case StoreChoice::Winter:
      m.panelCursor = kButtonWinter;
      m.winterHere(native);
      break;
    case StoreChoice::Recruit:
      m.panelCursor = kButtonRecruit;
      m.recruit();
      break;
  }
  m.refreshStoreButtons();  // the panel's availability refresh after a click
}

// The rule a violation line breaks: its words before the first number.
std::string ruleOf(const std::string& line) {
  const std::size_t digit = line.find_first_of("-0123456789");
  return line.substr(0, digit);
}

}  // namespace

struct AutoPlayer::State {
  AutoJourney journey;
  AutoStrategy strategy;
  JourneyReport report;
  bool arrived = false;
  bool lost = false;

  // Keeps the first violation of each rule: a broken state that lasts for
  // many updates counts once.
  void note(const std::vector<std::string>& found) {
    for (const std::string& line : found) {
      const std::string rule = ruleOf(line);
      const auto same = [&](const std::string& kept) { return ruleOf(kept) == rule; };
      if (std::none_of(report.violations.begin(), report.violations.end(), same)) report.violations.push_back(line);
    }
  }

  // One answer to the panel shown, as one click or key would give it.
  void answer(GameModel& m);
  void answerArrival(GameModel& m);
  void answerScore(GameModel& m);
  // The checks after every answer and every update.
  void check(GameModel& m);
};

void AutoPlayer::State::answer(GameModel& m) {
  const int panel = m.panelState;
  switch (panelKind(panel)) {
    case PanelKind::WagonMaster:
      m.chooseWagonMaster(journey.master);
      return;
    case PanelKind::Map:
      // Wait for an event about to be served and for the wagon to stop.
      if ((!m.events.empty() && !m.eventActive) || m.moving || !m.aligned()) return;
      // The selector is pointed as by the mouse; Enter confirms it.
      if (strategy.planLeg(m)) m.confirm();
      return;
    case PanelKind::Result:
      dismissResult(m);
      return;
    case PanelKind::TooHeavy:
      m.openWagonPanel();
      m.playCue(kCueGoodAcknowledge);
      m.eventActive = false;
      return;
    case PanelKind::ItemsWarning: {
      m.eventActive = false;
      m.playCue(kCueGoodAcknowledge);
      const int previous = m.popPanel();
      m.showPanel(previous < 0 ? kPanelMap : previous);
      return;
    }
    case PanelKind::Legendary:
      backToMap(m);
      return;
    case PanelKind::Question: {
      const bool yes = strategy.acceptOffer(m, panel);
      m.offerCursor = yes ? 0 : 1;
      m.playCue(yes ? kCueYes : kCueNo);
      m.answerOffer(panel, yes ? GameModel::OfferAnswer::Yes : GameModel::OfferAnswer::No);
      return;
    }
    case PanelKind::FoodOffer:
      if (strategy.buyFromHunters(m)) {
        m.offerCursor = 0;
        m.buyFood(panel == kStoreIndianHunters);
      } else {
        m.offerCursor = 1;
        backToMap(m);  // "Return"
      }
      m.refreshStoreButtons();
      if (m.buttonDisabled[kButtonHuntersBuy]) m.offerCursor = 1;
      return;
    case PanelKind::Store:
      clickStoreButton(m, strategy.storeChoice(m));
      return;
    case PanelKind::ManageItems: {
      const int action = strategy.manageItemsChoice(m);
      m.panelCursor = action;
      if (action == 0) {
        m.leaveManageItems();
      } else {
        m.manageItems(action);
      }
      return;
    }
    case PanelKind::River: {
      const int choice = strategy.fordChoice(m);
      m.fordChoice = choice;
      m.cross(choice);
      m.eventActive = false;
      return;
    }
    case PanelKind::Captured: {
      const int choice = strategy.giftChoice(m);
      m.giftChoice = choice;
      m.giveGift(choice);
      m.eventActive = false;
      return;
    }
    case PanelKind::StoreResult:
      m.continueToStore();
      return;
    case PanelKind::Arrival:
      answerArrival(m);
      return;
    case PanelKind::Score:
      answerScore(m);
      return;
    case PanelKind::Lost:
      m.eventActive = false;
      m.endJourney(true);
      return;
    case PanelKind::Other:
      return;  // not a panel of a journey without the tutorial: the checks report it
  }
}

void AutoPlayer::State::answerArrival(GameModel& m) {
  m.confirmScore();  // Enter skips the tally
}

void AutoPlayer::State::answerScore(GameModel& m) {
  note(checkArrivalScore(m));
  report.score = m.finalScore;
  m.endJourney(true);  // "Main Menu"
}

void AutoPlayer::State::check(GameModel& m) {
  note(checkInvariants(m));
  if (m.panelState == kPanelArrival && !arrived) {
    arrived = true;
    report.scoreParts = m.scoreParts;
    report.score = scoreTotal(m.scoreParts);
    note(checkArrivalScore(m));
  }
  if (m.panelState == kPanelLost) lost = true;
  if (m.playState == PlayState::Ended) return;
  // Once the journey is over only its last panels may show; anything else
  // means an event was served after it, and the journey would go on.
  const bool arrivalShown = m.panelState == kPanelArrival || m.panelState == kPanelScore;
  if ((arrived && !arrivalShown) || (lost && m.panelState != kPanelLost)) {
    note({"panel " + std::to_string(m.panelState) + " replaced the " + (arrived ? "arrival" : "lost journey") +
          " panel"});
    m.endJourney(true);
  }
}

AutoPlayer::AutoPlayer(GameModel& model) : model_(model) {}
AutoPlayer::~AutoPlayer() = default;

JourneyReport AutoPlayer::play(const AutoJourney& journey) {
  state_ = std::make_unique<State>();
  State& s = *state_;
  s.journey = journey;
  GameModel& m = model_;
  const std::int64_t seed = journey.seed;
  m.clockSeconds = [seed] { return seed; };
  m.difficulty = journey.level;
  m.tutorialOn = false;
  m.startJourney();
  m.chooseWagonMaster(journey.master);
  s.strategy.beginJourney(m);
  s.check(m);
  int shown = -1;
  const auto tell = [&] {
    if (!journey.panelShown || m.panelState == shown) return;
    shown = m.panelState;
    journey.panelShown(m, s.report.updates);
  };
  // The player answers once the panel, or its own last answer, has been
  // shown for the reaction time.
  int lastPanel = m.panelState;
  int readingSince = 0;
  while (m.playState != PlayState::Ended && s.report.updates < journey.updateBound) {
    tell();
    if (m.panelState != lastPanel) {
      lastPanel = m.panelState;
      readingSince = s.report.updates;
    }
    if (s.report.updates - readingSince >= journey.reactionUpdates) {
      s.answer(m);
      readingSince = s.report.updates;
      s.check(m);
      if (m.playState == PlayState::Ended) break;
    }
    tell();
    m.update();
    ++s.report.updates;
    s.strategy.noteUpdate(m);
    s.check(m);
  }
  tell();

  if (m.playState != PlayState::Ended) {
    s.report.end = JourneyEnd::Stuck;
    s.note({"the journey did not end within " + std::to_string(journey.updateBound) + " updates"});
  } else if (s.arrived) {
    s.report.end = JourneyEnd::Arrived;
  } else if (s.lost) {
    s.report.end = JourneyEnd::Lost;
  } else {
    s.report.end = JourneyEnd::Stuck;
    s.note({"the journey ended without an arrival or a loss"});
  }
  return s.report;
}

MessageTable builtInMessages() {
  MessageTable table;
  for (std::size_t n = 0; n < kMessageCount; ++n) table.set(static_cast<int>(n), std::string(kDefaultMessages[n]));
  return table;
}

JourneyReport playFreshJourney(const MessageTable& messages, const AutoJourney& journey) {
  SilentCues cues;
  // The map and the route grid make a model too large for the stack.
  const auto model = std::make_unique<GameModel>(messages, cues);
  model->resetProgress();
  AutoPlayer player(*model);
  return player.play(journey);
}

}  // namespace Kit

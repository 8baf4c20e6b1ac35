// Hostile territory: discovering it on the way, the encounters that follow
// in discovered land, and the gift that may free a captured train.
#include <algorithm>

#include "game/model/event_outcome.h"
#include "game/model/game_model.h"
#include "game/model/hostile_tables.h"
#include "game/model/loss_report.h"
#include "game/texts/text_format.h"

namespace Kit {
namespace {

// Discovery happens only well inside a block, never on its border ring.
bool innerTile(int x, int y) {
  // The position within the block is the remainder of the tile coordinate. Only offsets from 1 to
  // kBlockSize - 2 pass, so the first and last row and column of every block are excluded.
  const int bx = x % kBlockSize;
  const int by = y % kBlockSize;
  return bx >= 1 && bx <= kBlockSize - 2 && by >= 1 && by <= kBlockSize - 2;
}

// Draws an amount between the table's least and most. Capping to what the train holds is left to
// the caller or to lose.
std::int32_t draw(GameModel& m, HostileLoss loss) { return m.randRange(loss.least, loss.most); }

int chanceFor(const GameModel& m, int chance) {
  // Integer halving rounds down, so 35 becomes 17 and 50 becomes 25.
  return m.wagonMaster == WagonMaster::LuckyLucy ? chance / 2 : chance;
}

// Every hidden hostile block among the 3 x 3 around (column, row) becomes known.
void revealAround(TerrainMap& map, int column, int row) {
  // The 3 x 3 window is clamped to the map, so an edge or corner block reveals fewer neighbours.
  // Blocks that are already known or not hostile are left unchanged.
  for (int c = std::max(column - 1, 0); c <= std::min(column + 1, kBlockColumns - 1); ++c) {
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, kBlockRows - 1); ++r) {
      Block& block = map.block(c, r);
      if (block.hostile == kHostileHidden) block.hostile = kHostileKnown;
    }
  }
}

}  // namespace

void GameModel::checkHostile(int x, int y) {
  if (!TerrainMap::inside(x, y)) return;
  const int column = x / kBlockSize;
  const int row = y / kBlockSize;
  const std::uint8_t hostile = map.block(column, row).hostile;
  if (hostile == kHostileNone) return;
  // The roll of 0 to 99 is drawn before the border and river tests. Every step on a hostile block
  // therefore uses one draw, and a roll below the chance succeeds: with 50, rolls 0 to 49 succeed.
  const int roll = randBelow(100);
  if (hostile == kHostileHidden) {
    if (!innerTile(x, y) || roll >= chanceFor(*this, kHostileDiscoverChance)) return;
    revealAround(map, column, row);
    // The first discovery of the journey pushes the first-time event and every later one pushes
    // the other. The flag is set only after the push so that this order holds.
    push(hostileAnnounced ? kEventHostileMore : kEventHostileFirst);
    hostileAnnounced = true;
    playCue(kCueHostileFirst + randBelow(2));
    // The step that reveals a block ends here, so it never also rolls an encounter.
    return;
  }
  // Encounters happen only in known blocks and never on river tiles.
  if (isRiverTile(map.tileAt(x, y)) || roll >= chanceFor(*this, kHostileEncounterChance)) return;
  // The encounter is not random: it steps through raid, settlement, captured and chased in turn.
  // After chased (index 3) the index wraps back to the raid.
  push(kHostileEncounterCycle[static_cast<std::size_t>(hostileCycle)]);
  hostileCycle = (hostileCycle + 1) % static_cast<int>(kHostileEncounterCycle.size());
  stopForEvent();
}

void GameModel::serveHostile(int code) {
  switch (code) {
    case kEventHostileFirst:
    case kEventHostileMore:
      // Discovery shows its own panel and plays no bad-news cue.
      eventMessage = message(code);
      showPanel(code);
      return;
    case kEventRaid:
    case kEventHostileSettlement:
    case kEventCaptured:
    case kEventChased:
      break;
    default:
      return;
  }
  playBadNews(*this);
  if (code == kEventCaptured) {
    // The flags record which gifts the train cannot afford at capture time. The preselected choice
    // is the first affordable one, or risk it; for example, food 5 and money 30 preselects money.
    foodGiftRefused = food < kFoodGift;
    moneyGiftRefused = money < kMoneyGift;
    giftChoice = !foodGiftRefused ? kGiftFood : !moneyGiftRefused ? kGiftMoney : kGiftRiskIt;
    eventMessage = message(kEventCaptured);
    showPanel(kEventCaptured);
    return;
  }
  LossReport losses(*this);
  if (code == kEventRaid) {
    // Food is taken only if there is some, and settlers only while more than one remain. A train
    // with no food and a single settler loses 20 turns instead.
    if (food > 0 || settlers > 1) {
      if (food > 0) losses.add(Quantity::Food, lose(Quantity::Food, draw(*this, kRaidFood)));
      if (settlers > 1) losses.add(Quantity::Settlers, loseSettlers(std::min(draw(*this, kRaidSettlers), settlers)));
    } else {
      losses.add(Quantity::Turns, lose(Quantity::Turns, kEncounterTurns));
    }
    eventMessage = message(kEventRaid) + losses.text();
  } else if (code == kEventHostileSettlement) {
    // The message shows what lose actually took, which can be less than 10 turns.
    const std::int32_t lost = lose(Quantity::Turns, kEvadeTurns);
    writeLossLine(*this, Quantity::Turns, lost);
    eventMessage = FormatText(message(kEventHostileSettlement), {lost});
  } else {
    // A chase always costs turns and costs food as well when the train has any.
    losses.add(Quantity::Turns, lose(Quantity::Turns, kEncounterTurns));
    if (food > 0) losses.add(Quantity::Food, lose(Quantity::Food, draw(*this, kChaseFood)));
    eventMessage = message(kEventChased) + losses.text();
  }
  // Recomputes the load after food or settlers change, so it matches the new amounts.
  recomputeLoad();
  resultIsBad = true;
  showPanel(kHostileResultPanel);
}

void GameModel::giveGift(int choice) {
  // The choice is ignored unless the captured panel is showing. An unaffordable gift returns early
  // and leaves that panel up.
  if (panelState != kEventCaptured) return;
  switch (choice) {
    case kGiftFood:
      if (food < kFoodGift) return;
      writeLossLine(*this, Quantity::Food, lose(Quantity::Food, kFoodGift));
      eventMessage = message(kMessageFoodAccepted);
      break;
    case kGiftMoney:
      if (money < kMoneyGift) return;
      writeLossLine(*this, Quantity::Money, lose(Quantity::Money, kMoneyGift));
      eventMessage = message(kMessageMoneyAccepted);
      break;
    case kGiftRiskIt:
      // Results 50 to 100 let the train go (51 of 100 values); 1 to 49 mean a threat.
      if (randRange(1, 100) >= kRiskItSafeFrom) {
        eventMessage = message(kMessageNoThreat);
        break;
      }
      {
        // They think the train a threat: one loss, the first that applies.
        LossReport losses(*this);
        // Only the first branch that applies is taken. For example, 2 settlers, 25 food and 50
        // money lose 10 to 20 money.
        if (settlers >= kThreatSettlersFrom) {
          losses.add(Quantity::Settlers, loseSettlers(draw(*this, kThreatSettlers)));
        } else if (food >= kThreatFoodFrom) {
          losses.add(Quantity::Food, lose(Quantity::Food, draw(*this, kThreatFood)));
        } else if (money < kMoneyGift) {
          losses.add(Quantity::Turns, lose(Quantity::Turns, kEncounterTurns));
        } else {
          losses.add(Quantity::Money, lose(Quantity::Money, draw(*this, kThreatMoney)));
        }
        eventMessage = message(kMessageThreat) + losses.text();
      }
      break;
    default:
      return;
  }
  // Every path that breaks out of the switch, including being let go, is marked bad and shown on
  // the result panel.
  recomputeLoad();
  resultIsBad = true;
  showPanel(kHostileResultPanel);
}

}  // namespace Kit

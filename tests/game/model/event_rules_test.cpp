/*
 * Checks the event tables and the rules behind each icon and encounter code. The table tests need
 * no model: routes and pictures must form ascending, non-overlapping ranges, every code from -1 to
 * 401 must map to its family, and offsets from the wagon must map to the treasure-direction
 * messages. The rule tests run on an EventFixture whose draws follow kPinnedDraws, so the
 * comments' d1, d2 and so on are its draws in order, with d1 being kPinnedDraws[0]. The expected
 * totals show a train of 100 food, 100 dollars, 10 settlers, 300 turns and 3 wagons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/event_tables.h"
#include "game/model/icon_event_rules.h"
#include "tests/game/model/event_test_support.h"

namespace Kit {
namespace {

using testing::EventFixture;
using testing::kPinnedDraws;
using Answer = GameModel::OfferAnswer;

// Codes are looked up by range, so each table's ranges must be ascending and must not overlap; a
// picture entry of None would leave its codes without a picture.
TEST(EventTables, RoutesAndPicturesAreOrderedAndDisjoint) {
  for (std::size_t i = 0; i < kEventRoutes.size(); ++i) {
    EXPECT_LE(kEventRoutes[i].first, kEventRoutes[i].last);
    if (i > 0) {
      EXPECT_LT(kEventRoutes[i - 1].last, kEventRoutes[i].first);
    }
  }
  for (std::size_t i = 0; i < kEventPictures.size(); ++i) {
    EXPECT_LE(kEventPictures[i].first, kEventPictures[i].last);
    EXPECT_NE(kEventPictures[i].picture, EventPicture::None);
    if (i > 0) {
      EXPECT_LT(kEventPictures[i - 1].last, kEventPictures[i].first);
    }
  }
}

TEST(EventTables, EveryCodeGoesToItsRules) {
  struct Case {
    int first, last;
    EventFamily family;
  };
  // The Unknown rows fill every gap between the known ranges, so the whole span from -1 to 401 is
  // checked code by code.
  const Case cases[] = {
      {68, 69, EventFamily::Hostile},        {74, 75, EventFamily::Store},
      {81, 81, EventFamily::Walk},           {82, 82, EventFamily::ManageItems},
      {87, 87, EventFamily::River},          {97, 104, EventFamily::Trouble},
      {105, 108, EventFamily::Hostile},      {109, 113, EventFamily::Trouble},
      {117, 135, EventFamily::TerrainIcon},  {136, 138, EventFamily::TreasureHint},
      {139, 141, EventFamily::TreasureFind}, {142, 143, EventFamily::Encounter},
      {144, 145, EventFamily::Store},        {146, 148, EventFamily::Encounter},
      {149, 150, EventFamily::Store},        {151, 154, EventFamily::Encounter},
      {171, 173, EventFamily::Walk},         {212, 212, EventFamily::Walk},
      {-1, 67, EventFamily::Unknown},        {70, 73, EventFamily::Unknown},
      {76, 80, EventFamily::Unknown},        {83, 86, EventFamily::Unknown},
      {88, 96, EventFamily::Unknown},        {114, 116, EventFamily::Unknown},
      {155, 170, EventFamily::Unknown},      {174, 211, EventFamily::Unknown},
      {213, 401, EventFamily::Unknown},
  };
  for (const Case& c : cases) {
    for (int code = c.first; code <= c.last; ++code) {
      EXPECT_EQ(eventFamily(code), c.family) << code;
      // Every panel that draws the event picture has one.
      const bool drawsPicture = c.family != EventFamily::Unknown && c.family != EventFamily::Store && code != 212;
      if (drawsPicture) {
        EXPECT_NE(eventPictureFor(code), EventPicture::None) << code;
      }
    }
  }
}

TEST(EventTables, DirectionOfTheTreasure) {
  struct Case {
    int dx, dy, message;
  };
  // y grows southward.
  const Case cases[] = {
      {0, -7, 204},   // North
      {5, -1, 205},   // Northeast
      {9, 0, 206},    // East
      {1, 1, 207},    // Southeast
      {0, 3, 208},    // South
      {-2, 12, 209},  // Southwest
      {-30, 0, 210},  // West
      {-1, -1, 211},  // Northwest
      {0, 0, -1},     // standing on it
  };
  // Messages 204 to 211 run clockwise from North. In every case shown, a diagonal is named
  // whenever both offsets are non-zero, however lopsided (5, -1 is Northeast; -2, 12 is
  // Southwest). A zero offset gives -1.
  for (const Case& c : cases) EXPECT_EQ(treasureDirectionMessage(c.dx, c.dy), c.message) << c.dx << "," << c.dy;
}

class EventRulesTest : public EventFixture {
 protected:
  // Checks all five quantities at once; used where a refused or declined offer must leave the
  // train as it was, apart from the turns set by the case.
  void expectQuantities(std::int32_t food, std::int32_t money, std::int32_t settlers, std::int32_t turns,
                        std::int32_t wagons) {
    EXPECT_EQ(model.food, food);
    EXPECT_EQ(model.money, money);
    EXPECT_EQ(model.settlers, settlers);
    EXPECT_EQ(model.turns, turns);
    EXPECT_EQ(model.wagons, wagons);
  }
  // Result lines persist between serves, so each case blanks them first; linesShown then counts
  // only the lines this code filled.
  void clearLines() {
    for (ResultLine& l : model.resultLines) l = ResultLine{};
  }
  int linesShown() const {
    int shown = 0;
    for (const ResultLine& l : model.resultLines) shown += l.gained != kChangeNone ? 1 : 0;
    return shown;
  }
};

TEST_F(EventRulesTest, UnknownCodeDoesNotHoldTheQueue) {
  // 116 and 300 both map to Unknown. Each update takes one queued code. The first two are dropped
  // without raising an event or leaving the map panel, and the third update serves 131.
  model.push(116);
  model.push(300);
  model.push(131);
  pinDraws();
  model.update();
  EXPECT_FALSE(model.eventActive);
  EXPECT_EQ(model.panelState, kPanelMap);
  model.update();
  EXPECT_FALSE(model.eventActive);
  model.update();
  EXPECT_TRUE(model.eventActive);
  EXPECT_EQ(model.eventMessage, "You find a nice cool, clean place to swim, and refresh yourself.  You gain 36 turns.");
}

TEST_F(EventRulesTest, GiftsGainAtOnce) {
  struct Case {
    int code;
    Quantity quantity;
    std::int32_t amount;
    const char* message;
    bool draws;  // an amount drawn from a range (after the cue's draw)
  };
  // Ranges take d2: d2 mod 5 = 2, mod 9 = 6, mod 11 = 3, mod 91 = 14.
  const Case cases[] = {
      {129, Quantity::Turns, 60, "You find swift passage and gain 60 turns.", false},
      {130, Quantity::Turns, 36, "You find a nice green pasture to graze your livestock and rest.  You gain 36 turns.",
       false},
      {131, Quantity::Turns, 36, "You find a nice cool, clean place to swim, and refresh yourself.  You gain 36 turns.",
       false},
      {132, Quantity::Turns, 30,  // 28 + 2
       "You find an abandoned ferry that whisks you across the water and gain 30 turns.", true},
      {134, Quantity::Turns, 54,  // 48 + 6
       "You find a well traveled path, very uncommon in these parts.  You gain 54 turns.", true},
      {135, Quantity::Money, 23,  // 20 + 3
       "You find an abandoned broken wagon! The wagon contains small items worth 23 dollars.", true},
      {143, Quantity::Food, 23, "A friendly Indian hunter gives you 23 food.", true},           // 20 + 3
      {146, Quantity::Money, 24, "A generous shaman gives you gifts worth 24 dollars.", true},  // 10 + 14
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    dismiss();
    model.resultIsBad = true;  // left over from nothing: a gift is good news
    clearLines();
    const std::int32_t before = model.quantity(c.quantity);
    serve(c.code);
    EXPECT_EQ(model.eventMessage, c.message);
    EXPECT_EQ(model.quantity(c.quantity), before + c.amount);
    // Exactly one result line, indexed by the quantity, is filled and marked as a rise.
    EXPECT_EQ(model.resultLines[static_cast<std::size_t>(c.quantity)].amount, std::to_string(c.amount));
    EXPECT_EQ(model.resultLines[static_cast<std::size_t>(c.quantity)].gained, kChangeRose);
    EXPECT_EQ(linesShown(), 1);
    EXPECT_EQ(harness.cues.played, std::vector<int>{4});  // good news: d1 mod 10
    EXPECT_FALSE(model.resultIsBad);
    EXPECT_EQ(model.panelState, kPanelResult);
    EXPECT_EQ(model.eventPicture, pictureId(eventPictureFor(c.code)));
    // The next draw shows how many the rule used. It is d2 if only the cue was drawn and d3 if an
    // amount was drawn too, so a fixed gift must not draw an amount.
    EXPECT_EQ(model.mainRandom.draw(), kPinnedDraws[c.draws ? 2 : 1]);
  }
}

TEST_F(EventRulesTest, TurnOffersAskAndPay) {
  struct Case {
    int code;
    const char* question;
    Quantity reward;
    std::int32_t gained;
    const char* outcome;
  };
  // The question takes the cue (d1); "Yes" draws the reward from d2:
  // d2 mod 21 = 0, mod 11 = 3, mod 31 = 15, mod 16 = 6, mod 6 = 0.
  const Case cases[] = {
      {117, "There's gold in them thar hills! Do you wish to take 50 turns to extract the gold", Quantity::Money, 80,
       "You gain 80 dollars.\nYou use 50 turns.\n"},
      {118, "You find a berry patch! Do you wish to take 20 turns to pick the berries?", Quantity::Food, 13,
       "You add 13 food to your stores.\nYou use 20 turns.\n"},
      {120, "You pick up a game trail! Do you wish to spend 30 turns so you can get some furs to sell?",
       Quantity::Money, 10, "You gain 10 dollars.\nYou use 30 turns.\n"},
      {121, "You find valuable precious herbs! Do you wish to use 10 turns to get them?", Quantity::Money, 5,
       "You gain 5 dollars.\nYou use 10 turns.\n"},
      {123,
       "You find some tall timbers! If you spend 40 turns you can build an extra wagon with them.  Would you like "
       "to do so?",
       Quantity::Wagons, 1, "You add a wagon to your train.\nYou use 40 turns.\n"},
      {125, "You find a good herd of buffalo.  Do you wish to use 30 turns to rustle them up for beef?", Quantity::Food,
       45, "You add 45 food to your stores.\nYou use 30 turns.\n"},
      {128, "This looks like a great fishing spot! Do you wish to spend 10 turns fishing?", Quantity::Food, 16,
       "You add 16 food to your stores.\nYou use 10 turns.\n"},
      {133,
       "You stumble upon an old wagon sunk in the mire. Do you wish to spend 50 turns to salvage, and add it to your "
       "train?",
       Quantity::Wagons, 1, "You add a wagon to your train.\nYou use 50 turns.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    dismiss();
    clearLines();
    model.turns = 200;
    const std::int32_t before = model.quantity(c.reward);
    serve(c.code);
    EXPECT_EQ(model.eventMessage, c.question);
    // While the question is up, the panel is the offer's own code rather than the result panel.
    EXPECT_EQ(model.panelState, c.code);
    EXPECT_EQ(harness.cues.played, std::vector<int>{4});
    EXPECT_EQ(model.turns, 200);  // nothing is paid before the answer
    // The price comes from kTurnOffers, so eventAmount.turns is checked against the table entry
    // and not against a literal.
    const TurnOffer* offer = findByCode(kTurnOffers, c.code);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(model.eventAmount.turns, offer->turnsAsked);

    // Yes pays the asked turns and draws the reward; the outcome text lists the gain before the
    // cost.
    model.answerOffer(c.code, Answer::Yes);
    EXPECT_EQ(model.eventMessage, c.outcome);
    EXPECT_EQ(model.turns, 200 - offer->turnsAsked);
    EXPECT_EQ(model.quantity(c.reward), before + c.gained);
    EXPECT_EQ(line(Quantity::Turns).amount, std::to_string(offer->turnsAsked));
    EXPECT_EQ(line(Quantity::Turns).gained, kChangeFell);
    EXPECT_EQ(line(c.reward).amount, std::to_string(c.gained));
    EXPECT_EQ(line(c.reward).gained, kChangeRose);
    EXPECT_FALSE(model.resultIsBad);
    EXPECT_EQ(model.panelState, kPanelResult);
    // A wagon is not drawn from a range.
    EXPECT_EQ(model.mainRandom.draw(), kPinnedDraws[c.reward == Quantity::Wagons ? 1 : 2]);
  }
}

TEST_F(EventRulesTest, TurnOfferDeclinedOrWithoutTheTurns) {
  struct Case {
    const char* name;
    std::int32_t turns;
    Answer answer;
    const char* outcome;
  };
  // 49 turns is one short of gold's 50. The refusal and the plain No give different messages, but
  // both leave every quantity as it was, fill no line and mark the result bad.
  const Case cases[] = {
      {"declined", 200, Answer::No, "You go away empty handed.\n"},
      {"gold with 49 turns", 49, Answer::Yes, "You don't have the turns.  You go away empty handed.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dismiss();
    clearLines();
    model.turns = c.turns;
    serve(117);
    model.answerOffer(117, c.answer);
    EXPECT_EQ(model.eventMessage, c.outcome);
    expectQuantities(100, 100, 10, c.turns, 3);
    EXPECT_EQ(linesShown(), 0);
    EXPECT_TRUE(model.resultIsBad);
    EXPECT_EQ(model.panelState, kPanelResult);
  }
  // Exactly the turns asked is enough.
  dismiss();
  model.turns = 50;
  serve(117);
  model.answerOffer(117, Answer::Yes);
  EXPECT_EQ(model.turns, 0);
  EXPECT_EQ(model.money, 180);  // 80 + d2 mod 21 = 80
}

TEST_F(EventRulesTest, AnOfferIsAnsweredOnceAndOnlyOnItsPanel) {
  model.turns = 200;
  serve(117);
  model.answerOffer(118, Answer::Yes);  // not the offer shown
  EXPECT_EQ(model.panelState, 117);
  EXPECT_EQ(model.turns, 200);
  model.answerOffer(117, Answer::Yes);
  model.answerOffer(117, Answer::Yes);  // a second press reaches the result panel
  // Paid once only: 200 - 50 turns, and 100 + 80 dollars.
  EXPECT_EQ(model.turns, 150);
  EXPECT_EQ(model.money, 180);
  EXPECT_EQ(model.panelState, kPanelResult);
}

TEST_F(EventRulesTest, PeopleAskToJoin) {
  struct Case {
    int code;
    int skip;
    std::int32_t people;
    const char* question;
  };
  // The cue takes d(skip + 1) and the number d(skip + 2): d2 mod 2 = 0,
  // d2 mod 4 = 2, d6 mod 4 = 3.
  const Case cases[] = {
      {142, 0, 2, "2 friendly native(s) would like to convert and join the wagon train. Let them join?"},
      {148, 0, 2, "You stumble upon 2 abandoned settlers who would like to join your wagon train.  Will you let them?"},
      {152, 0, 2, "2 settlers would like to defect from a rival wagon train.  Should we let them?"},
      {154, 0, 4,
       "You find 4 farmers leaving their homesteads because of unfertile ground.  They want to join your wagon "
       "train.  Do you let them?"},
      {154, 4, 5,
       "You find 5 farmers leaving their homesteads because of unfertile ground.  They want to join your wagon "
       "train.  Do you let them?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    // Both answers are tried for each code from the same draws, so the question and the number
    // must come out alike both times.
    for (const Answer answer : {Answer::Yes, Answer::No}) {
      dismiss();
      clearLines();
      model.settlers = 10;
      // Skipping four draws moves the count onto d6, so the same farmers code offers 5 people
      // instead of 4.
      serve(c.code, c.skip);
      EXPECT_EQ(model.eventMessage, c.question);
      EXPECT_EQ(model.panelState, c.code);
      EXPECT_EQ(model.eventAmount.settlers, c.people);
      // The cue is d(skip + 1) mod 10, so skipping draws changes the cue as well as the number.
      EXPECT_EQ(harness.cues.played, std::vector<int>{static_cast<int>(kPinnedDraws[c.skip] % 10)});
      model.answerOffer(c.code, answer);
      if (answer == Answer::Yes) {
        EXPECT_EQ(model.settlers, 10 + c.people);
        EXPECT_EQ(model.eventMessage, std::to_string(c.people) +
                                          " people have joined your wagon train.  Perhaps now, they too, can start a "
                                          "new life as you intend to do.");
        EXPECT_EQ(line(Quantity::Settlers).amount, std::to_string(c.people));
        EXPECT_EQ(line(Quantity::Settlers).gained, kChangeRose);
        EXPECT_FALSE(model.resultIsBad);
      } else {
        // No leaves settlers at 10, fills no line and marks the result bad.
        EXPECT_EQ(model.settlers, 10);
        EXPECT_EQ(model.eventMessage, "You've decided not to take any more people.");
        EXPECT_EQ(linesShown(), 0);
        EXPECT_TRUE(model.resultIsBad);
      }
      EXPECT_EQ(model.panelState, kPanelResult);
    }
  }
}

TEST_F(EventRulesTest, FarmersCanOverloadTheTrainAndTheNextConfirmSaysSo) {
  model.settlers = 20;
  model.food = 100;
  model.wagons = 2;  // 5 x 20 + 100 = 200, exactly what two wagons carry
  serve(154, 4);     // five farmers
  // Joining does not check the load: 25 settlers at 5 each plus 100 food weigh 225 against a
  // capacity of 200.
  model.answerOffer(154, Answer::Yes);
  EXPECT_EQ(model.settlers, 25);
  EXPECT_EQ(model.weight, 225);
  EXPECT_EQ(model.capacity, 200);
  dismiss();
  model.pointAt(52, 15);
  // Confirming a move while overloaded starts no walk; the next update raises kEventTooHeavy
  // instead.
  model.confirm();
  EXPECT_FALSE(model.moving);
  model.update();
  EXPECT_EQ(model.panelState, kEventTooHeavy);
}

TEST_F(EventRulesTest, FoodForItems) {
  // Cue d1, food gained 30 + d2 mod 11 = 33.
  serve(147);
  EXPECT_EQ(
      model.eventMessage,
      "A stern Indian hunter offers you food in exchange for items worth 15 dollars. Would you like to exchange?");
  EXPECT_EQ(model.panelState, 147);
  EXPECT_EQ(model.eventAmount.money, 15);
  EXPECT_EQ(harness.cues.played, std::vector<int>{4});
  // The money is set only after the offer is shown, and the trade checks it when answered: 20 - 15
  // leaves 5.
  model.money = 20;
  model.answerOffer(147, Answer::Yes);
  EXPECT_EQ(model.eventMessage, "You add 33 food to your stores.\nYou spend 15 dollars.\n");
  EXPECT_EQ(model.money, 5);
  EXPECT_EQ(model.food, 133);
  EXPECT_EQ(line(Quantity::Money).amount, "15");
  EXPECT_EQ(line(Quantity::Money).gained, kChangeFell);
  EXPECT_EQ(line(Quantity::Food).amount, "33");
  EXPECT_EQ(line(Quantity::Food).gained, kChangeRose);
  EXPECT_FALSE(model.resultIsBad);

  struct Case {
    std::int32_t money;
    Answer answer;
    const char* outcome;
  };
  // $14 is one short of the price. Both refusals keep the 133 food from the trade above and fill
  // no line.
  const Case refusals[] = {
      {14, Answer::Yes, "You don't have the money.  You go away empty handed.\n"},
      {100, Answer::No, "You go away empty handed.\n"},
  };
  for (const Case& c : refusals) {
    dismiss();
    clearLines();
    model.money = c.money;
    serve(147);
    model.answerOffer(147, c.answer);
    EXPECT_EQ(model.eventMessage, c.outcome);
    expectQuantities(133, c.money, 10, 300, 3);
    EXPECT_EQ(linesShown(), 0);
    EXPECT_TRUE(model.resultIsBad);
  }
}

TEST_F(EventRulesTest, MilitiaEscortForMoneyOrForFree) {
  // Below the $15 fee, the militia escort for free: 30 turns at once, no question asked.
  model.money = 14;
  serve(151);
  EXPECT_EQ(model.eventMessage, "You run into friendly militia who escort you through the area giving you 30 turns.");
  EXPECT_EQ(model.turns, 330);
  EXPECT_EQ(model.money, 14);
  EXPECT_EQ(line(Quantity::Turns).amount, "30");
  EXPECT_EQ(line(Quantity::Turns).gained, kChangeRose);
  EXPECT_EQ(model.panelState, kPanelResult);
  EXPECT_EQ(harness.cues.played, std::vector<int>{4});
  EXPECT_EQ(model.mainRandom.draw(), kPinnedDraws[1]);  // only the cue was drawn

  dismiss();
  // From exactly $15 the escort becomes an offer, and the turns are drawn only on Yes.
  model.money = 15;
  model.turns = 100;
  serve(151);
  EXPECT_EQ(
      model.eventMessage,
      "You run into friendly militia who offer to escort you through the area giving you turns if you pay them 15 "
      "dollars. Do you accept?");
  EXPECT_EQ(model.panelState, 151);
  model.answerOffer(151, Answer::Yes);  // 30 + d2 mod 11 = 33 turns
  EXPECT_EQ(model.eventMessage, "You spend 15 dollars.\nYou get 33 turns!\n");
  EXPECT_EQ(model.money, 0);
  EXPECT_EQ(model.turns, 133);
  EXPECT_FALSE(model.resultIsBad);

  dismiss();
  model.money = 50;
  serve(151);
  model.answerOffer(151, Answer::No);
  EXPECT_EQ(model.eventMessage, "You decide not to take them up on their offer.");
  EXPECT_EQ(model.money, 50);
  EXPECT_TRUE(model.resultIsBad);
}

TEST_F(EventRulesTest, CavalryEscortForFoodOrForFree) {
  // The cavalry work like the militia but with food. Under 20 food they give 40 turns for free; at
  // 20 or more they ask for 20 food.
  model.food = 19;
  serve(153);
  EXPECT_EQ(model.eventMessage,
            "You meet with friendly cavalry and they escort you a bit through some rough terrain, giving you 40 turns");
  EXPECT_EQ(model.turns, 340);
  EXPECT_EQ(model.food, 19);
  EXPECT_EQ(model.panelState, kPanelResult);

  dismiss();
  model.food = 20;
  model.turns = 100;
  serve(153);
  EXPECT_EQ(
      model.eventMessage,
      "You meet with friendly cavalry. For 20 food they will escort you through tough terrain, giving you turns.  "
      "Do you wish to do so?");
  EXPECT_EQ(model.eventAmount.food, 20);
  model.answerOffer(153, Answer::Yes);  // 40 + d2 mod 11 = 43 turns
  EXPECT_EQ(model.eventMessage, "You give 20 of your food.\nYou get 43 turns!\n");
  EXPECT_EQ(model.food, 0);
  EXPECT_EQ(model.turns, 143);
  EXPECT_EQ(line(Quantity::Food).gained, kChangeFell);
  EXPECT_EQ(line(Quantity::Turns).gained, kChangeRose);

  dismiss();
  model.food = 30;
  serve(153);
  model.food = 10;  // eaten since the offer was made
  // The food is checked again on Yes, so 10 food now refuses, even though 30 was there when asked.
  model.answerOffer(153, Answer::Yes);
  EXPECT_EQ(model.eventMessage, "You don't have the food.  You go away empty handed.\n");
  EXPECT_EQ(model.food, 10);
  EXPECT_TRUE(model.resultIsBad);
  dismiss();
  model.food = 30;
  serve(153);
  model.answerOffer(153, Answer::No);
  EXPECT_EQ(model.eventMessage, "You decide not to take them up on their offer.");
}

TEST_F(EventRulesTest, HintNamesTheDirectionFromTheWagon) {
  struct Case {
    TilePos treasure;
    const char* direction;
  };
  // The wagon stands at (50, 15). Each treasure position gives the direction of its offset from
  // there, and the wagon's own tile leaves the direction empty in the sentence.
  const Case cases[] = {
      {{50, 3}, "North"},      {{60, 10}, "Northeast"}, {{70, 15}, "East"},
      {{51, 16}, "Southeast"}, {{50, 29}, "South"},     {{49, 20}, "Southwest"},
      {{0, 15}, "West"},       {{40, 10}, "Northwest"}, {{50, 15}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    dismiss();
    model.map.treasureX = c.treasure.x;
    model.map.treasureY = c.treasure.y;
    model.map.treasureCode = 139;
    model.map.treasureHintKnown = false;
    serve(136);
    EXPECT_EQ(model.eventMessage, std::string("You hear some stories of a lost Indian temple somewhere to the ") +
                                      c.direction + ".\nYou mark it on your map.");
    EXPECT_TRUE(model.map.treasureHintKnown);
    EXPECT_EQ(harness.cues.played, std::vector<int>{4});
    EXPECT_FALSE(model.resultIsBad);
    EXPECT_EQ(model.panelState, kPanelResult);
    EXPECT_EQ(model.eventPicture, pictureId(EventPicture::IDB_EVT_HINT));
  }
  dismiss();
  model.map.treasureX = 10;
  model.map.treasureY = 5;
  // 137 and 138 word the hint differently. (10, 5) lies up and to the left of the wagon, so both
  // name Northwest.
  serve(137);
  EXPECT_EQ(model.eventMessage,
            "Some natives tell you of a legendary game trail to your Northwest.\nYou mark it on your map.");
  dismiss();
  serve(138);
  EXPECT_EQ(model.eventMessage,
            "You hear rumors of the mother lode located in the Northwest.\nYou mark it on your map.");
}

TEST_F(EventRulesTest, TreasureFindsAndLuckyLucy) {
  struct Case {
    int code;
    WagonMaster master;
    int skip;
    Quantity quantity;
    std::int32_t amount;
    int cue;
    const char* message;
  };
  // The cue is 33 + the parity of d(skip + 1): d1 even, d4 odd. 141 draws its
  // money from d(skip + 2): d5 mod 51 = 4.
  const Case cases[] = {
      {139, WagonMaster::BankerBen, 0, Quantity::Money, 200, 33,
       "You find a lost native temple and gain 200 dollars for the find."},
      {139, WagonMaster::LuckyLucy, 0, Quantity::Money, 400, 33,
       "You find a lost native temple and gain 400 dollars for the find."},
      {140, WagonMaster::BankerBen, 3, Quantity::Food, 150, 34,
       "You find a legendary game trail and add 150 to your food stores."},
      {140, WagonMaster::LuckyLucy, 0, Quantity::Food, 300, 33,
       "You find a legendary game trail and add 300 to your food stores."},
      {141, WagonMaster::BankerBen, 3, Quantity::Money, 254, 34, "You find a lost gold mine worth 254 dollars!"},
      {141, WagonMaster::LuckyLucy, 3, Quantity::Money, 508, 34, "You find a lost gold mine worth 508 dollars!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    dismiss();
    clearLines();
    model.wagonMaster = c.master;
    model.legendaryFound = false;
    const std::int32_t before = model.quantity(c.quantity);
    // Lucky Lucy doubles each find: 200 to 400, 150 to 300 and 254 to 508. The gold mine is 250
    // plus d(skip + 2) mod 51.
    serve(c.code, c.skip);
    EXPECT_EQ(model.eventMessage, c.message);
    EXPECT_EQ(model.quantity(c.quantity), before + c.amount);
    EXPECT_EQ(model.resultLines[static_cast<std::size_t>(c.quantity)].amount, std::to_string(c.amount));
    EXPECT_EQ(model.resultLines[static_cast<std::size_t>(c.quantity)].gained, kChangeRose);
    EXPECT_TRUE(model.legendaryFound);
    EXPECT_EQ(harness.cues.played, std::vector<int>{c.cue});
    // A find keeps its own code as the panel instead of moving to the result panel.
    EXPECT_EQ(model.panelState, c.code);
    EXPECT_FALSE(model.resultIsBad);
  }
}

TEST_F(EventRulesTest, TheTreasureIsFoundOnlyOnceTheHintIsKnown) {
  model.map.treasureX = 51;
  model.map.treasureY = 15;
  model.map.treasureCode = 141;
  model.map.treasureHintKnown = false;
  // Without the hint, stepping onto the treasure tile raises nothing and finds nothing.
  harness.enter(51, 15);
  EXPECT_EQ(model.panelState, kPanelMap);
  EXPECT_FALSE(model.legendaryFound);

  harness.standAt(50, 15);
  // The mark left by the first entry is cleared so that the second entry starts from the same map.
  model.map.cell(51, 15).occupied = 0;
  serve(138);  // heard from (50, 15): the treasure lies east
  EXPECT_EQ(model.eventMessage, "You hear rumors of the mother lode located in the East.\nYou mark it on your map.");
  dismiss();
  const std::int32_t money = model.money;
  // With the hint known, the same tile yields the gold mine and clears the hint. The money added
  // is 250 plus a draw of at most 50, hence the bounds.
  harness.enter(51, 15);
  EXPECT_EQ(model.panelState, 141);
  EXPECT_TRUE(model.legendaryFound);
  EXPECT_FALSE(model.map.treasureHintKnown);
  EXPECT_GE(model.money, money + 250);
  EXPECT_LE(model.money, money + 300);
}

TEST_F(EventRulesTest, IconOfferReachedOnTheMap) {
  // The icon at (52, 15) carries offer 119; walking onto it and then updating serves that offer.
  harness.putIcon(52, 15, 40, 119);
  harness.walkTo(52, 15);
  model.update();
  EXPECT_EQ(model.panelState, 119);
  EXPECT_EQ(model.eventMessage, "You find a game trail! Do you wish to spend 40 turns and hunt some food?");
  EXPECT_EQ(model.map.cell(52, 15).feature, kNoFeature);  // used up whatever the answer
  EXPECT_EQ(model.eventPicture, pictureId(EventPicture::IDB_EVT_TRAIL));
}

}  // namespace
}  // namespace Kit

// Checks the tune notation parser: pitches, durations, chords, repeats,
// phrases and the bar-line check that catches miscounted bars.
#include "tools/game_data/music_notation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace GameData {
namespace {

TEST(MusicNotation, NoteNamesMapToMidiKeys) {
  const struct {
    const char* name;
    int key;
  } cases[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb5", 82}, {"C0", 12}, {"G9", 127}, {"B#4", 72}, {"Cb4", 59},
               {"H4", -1}, {"C", -1},  {"C#", -1},  {"c4", -1}, {"C44", -1}};
  for (const auto& c : cases) EXPECT_EQ(NoteNameToKey(c.name), c.key) << c.name;
}

TEST(MusicNotation, DurationsStickDotsAddAndBarsRoundUp) {
  const auto scores = ParseNotation(
      "piece Tune\n"
      "tempo 120\n"
      "part lead program=110 vol=90 pan=-10 rev=20\n"
      "G4:q. A4:e B4 C5:q. | r:hq D5:q |\n",
      "test");
  ASSERT_EQ(scores.size(), 1u);
  const Score& score = scores[0];
  EXPECT_EQ(score.name, "Tune");
  EXPECT_DOUBLE_EQ(score.length, 8.0);
  const ScorePart& lead = score.parts.at(0);
  EXPECT_EQ(lead.program, 110);
  EXPECT_EQ(lead.volume, 90);
  EXPECT_EQ(lead.pan, -10);
  ASSERT_EQ(lead.notes.size(), 5u);
  const double starts[] = {0.0, 1.5, 2.0, 2.5, 7.0};
  const int keys[] = {67, 69, 71, 72, 74};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(lead.notes[i].start, starts[i]);
    EXPECT_EQ(lead.notes[i].pitch, keys[i]);
  }
  // B4 keeps the eighth of A4; the rest's half-plus-quarter puts D5 on beat 7.
  // Notes sound slightly detached.
  EXPECT_NEAR(lead.notes[2].length, 0.5 * 0.92, 1e-9);
  EXPECT_NEAR(lead.notes[3].length, 1.5 * 0.92, 1e-9);
  EXPECT_NEAR(lead.notes[4].length, 1.0 * 0.92, 1e-9);
}

TEST(MusicNotation, ChordsRepeatsPhrasesAndDynamics) {
  const auto scores = ParseNotation(
      "let riff = D4:e E4   # a phrase\n"
      "piece P\n"
      "tempo 60\n"
      "part gtr program=25 shift=12\n"
      "ff [C3 E3 G3]~:h ( $riff )x2 pp F#3:q'\n"
      "part kit drums\n"
      "kick:q snare:q n49:h\n",
      "test");
  const ScorePart& guitar = scores.at(0).parts.at(0);
  ASSERT_EQ(guitar.notes.size(), 8u);
  EXPECT_EQ(guitar.notes[0].pitch, 60);                // shifted an octave
  EXPECT_NEAR(guitar.notes[1].start, 0.018, 1e-9);     // strummed: 18 ms apart at 60 bpm
  EXPECT_EQ(guitar.notes[0].velocity, 112);
  EXPECT_EQ(guitar.notes[3].pitch, 74);                // D4 + 12 from the phrase
  EXPECT_DOUBLE_EQ(guitar.notes[6].start, 3.5);        // second time through the repeat
  EXPECT_EQ(guitar.notes[7].velocity, 42);
  EXPECT_NEAR(guitar.notes[7].length, 0.5, 1e-9);      // staccato
  const ScorePart& kit = scores.at(0).parts.at(1);
  ASSERT_TRUE(kit.drums);
  EXPECT_EQ(kit.notes.at(0).pitch, 36);
  EXPECT_EQ(kit.notes.at(1).pitch, 38);
  EXPECT_EQ(kit.notes.at(2).pitch, 49);
}

TEST(MusicNotation, MistakesNameTheLine) {
  const struct {
    const char* text;
    const char* where;
  } cases[] = {
      {"piece A\npart x\nG4:q G4 G4 |\n", "test:3"},                  // three beats in a 4/4 bar
      {"piece A\npart x drums\nbongo:q\n", "test:3"},                  // unknown drum
      {"piece A\npart x fx=wind\nsplash:q\n", "test:3"},               // effect not listed
      {"piece A\npart x\n( G4:q\n", "test:3"},                         // unclosed repeat
      {"piece A\npart x\n$nothing\n", "test:3"},                       // unknown phrase
      {"piece A\npart x volume=3\n", "test:2"},                        // unknown option
      {"G4:q\n", "test:1"},                                            // notes before a piece
      {"piece A\n\ntempo 500\npart x\nG4\n", "test:3"},                // tempo out of range
  };
  for (const auto& c : cases) {
    try {
      ParseNotation(c.text, "test");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.where, 0), 0u) << error.what();
    }
  }
}

}  // namespace
}  // namespace GameData

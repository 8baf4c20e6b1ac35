// A parsed piece of music: timed notes per part, in beats, ready to be
// played by the synthesiser or the effect generator.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace GameData {

// One sounding event. Times are in quarter-note beats from the start of the
// piece, before swing and humanising are applied.
struct ScoreNote {
  double start = 0;
  double length = 0;    // sounding length (already shortened by articulation)
  int pitch = 60;       // MIDI key; for effect parts an index into the part's effect names
  int velocity = 90;    // 1..127
  double bend = 0;      // semitones reached by the end of the note (0 = no bend)
};

struct ScorePart {
  std::string name;
  int program = 0;        // General MIDI program 0..127 (ignored for drums and effects)
  bool drums = false;     // plays on the percussion channel
  bool effects = false;   // synthesised by our own effect generator, not the soundfont
  int volume = 100;       // channel volume 0..127
  int pan = 0;            // -64 (left) .. +63 (right)
  int reverb = 40;        // reverb send 0..127
  std::vector<std::string> effectNames;  // for effect parts: ScoreNote::pitch indexes this
  std::vector<ScoreNote> notes;
};

struct Score {
  std::string name;            // the file it becomes, without extension
  double tempo = 100;          // quarter notes per minute
  double beatsPerBar = 4;      // in quarter notes
  double swing = 0.5;          // where an off-beat eighth falls inside the beat (0.5 = straight)
  double humanize = 1;         // scale of the small timing/velocity variation
  double length = 0;           // beats, a whole number of bars
  std::vector<ScorePart> parts;

  double SecondsPerBeat() const { return 60.0 / tempo; }
  double LengthSeconds() const { return length * SecondsPerBeat(); }

  // Time of a beat position with swing applied: the first half of each beat
  // is stretched to `swing`, the second squeezed, so beats stay in place.
  double Seconds(double beat) const {
    const double whole = std::floor(beat);
    const double fraction = beat - whole;
    const double swung = fraction < 0.5 ? fraction * swing / 0.5 : swing + (fraction - 0.5) * (1 - swing) / 0.5;
    return (whole + swung) * SecondsPerBeat();
  }
};

}  // namespace GameData

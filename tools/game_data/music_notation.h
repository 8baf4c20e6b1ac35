// Reads our compact text notation for music (described at the top of
// music_notation.cpp) into Scores. Errors throw std::runtime_error naming the
// source and line, so a typo in a tune stops the data build where it is.
#pragma once

#include <string_view>
#include <vector>

#include "tools/game_data/music_score.h"

namespace GameData {

// Every piece in one notation text (a file may hold several pieces).
std::vector<Score> ParseNotation(std::string_view text, std::string_view sourceName);

// MIDI key of a note name such as "C4" (60), "F#3" or "Bb5"; -1 if it is not one.
int NoteNameToKey(std::string_view name);

}  // namespace GameData

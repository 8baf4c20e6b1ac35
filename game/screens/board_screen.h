// The Board's screens: every screen after the loading screen is one of these.
#pragma once

namespace Kit {

enum class BoardScreen : int {
  None = -1,  // before the Board is first added: black, deaf to input
  ExitConfirm = 0,
  MainMenu = 1,
  Journey = 2,
  HowToPlay = 3,
  About = 4,
  Options = 5,
  Territories = 6,
  BestScores = 7,
  QuitConfirm = 8,
  ResetProgressConfirm = 9,
  ClearScoresConfirm = 10,
  SkillLevel = 11,
};

inline constexpr int kBoardScreenCount = 12;

}  // namespace Kit

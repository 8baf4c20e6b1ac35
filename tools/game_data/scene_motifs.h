// Parametric pieces the animated scenes share: people in poses, a waving
// flag, curling smoke, gliding birds, grass that sways. Each returns SVG
// elements in the caller's coordinates; animated ones take a loop phase
// 0..1 and look the same at phase 1 as at phase 0.
#pragma once

#include <string>
#include <string_view>

namespace GameData::SceneKit {

struct Figure {
  double x = 0, y = 0;     // between the feet, on the ground
  double scale = 1.0;      // 1 = 24 px tall
  std::string_view clothes = "#4f6f8c";
  std::string_view dark = "#26384a";  // outline of the clothes' hue
  bool woman = false;
  double leftArm = 20, rightArm = 20;  // degrees from hanging straight down, outwards
  bool flip = false;
};
std::string Person(const Figure& f);

std::string WavingFlag(double poleX, double groundY, double poleHeight, double phase, double scale = 1.0);
std::string Smoke(double x, double y, double height, double phase, std::string_view color, double scale = 1.0);
std::string Bird(double x, double y, double span, double flap, std::string_view color);
// Dry grass blades leaning with the wind; `lean` in pixels at the tip.
std::string GrassTuft(double x, double y, double height, double lean, std::string_view color, int seed);

// An 800x600 parchment page with a double ruled border; uses the gradient
// `kParchmentPageDefs` defines.
extern const char* const kParchmentPageDefs;
std::string ParchmentPage();

// A sine over `cycles` whole periods of the loop, so phase 1 matches phase 0.
double Wave(double phase, int cycles, double offset = 0.0);

}  // namespace GameData::SceneKit

// The program: the game application, from start-up to exit. Init makes the
// executable's folder, where the data folder is, the working directory.
#include <memory>
#include <string>
#include <vector>

#include "game/screens/game_app.h"

int main(int argc, char** argv) {
  auto app = std::make_unique<Kit::GameApp>();
  app->SetCommandLine(std::vector<std::string>(argv, argv + argc));
  app->Init();
  app->Run();
  // The player file is written as the application goes.
  app.reset();
  return 0;
}

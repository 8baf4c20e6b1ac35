// What the Board and the loading screen need of the game application. The
// application implements it; tests may give their own.
#pragma once

namespace Kit {

class GameAudio;
class GameImages;
class GameModel;
class MessageTable;

class GameHost {
 public:
  virtual ~GameHost() = default;
  virtual GameModel& Model() = 0;
  virtual const MessageTable& Messages() const = 0;
  virtual const GameImages& Images() const = 0;
  virtual GameAudio& Audio() = 0;
  // 0 the arrow, 1 the hand.
  virtual void SetGameCursor(int cursor) = 0;
  // Windowed or full screen, 3-D acceleration requested but not forced.
  virtual void SwitchDisplayMode(bool windowed) = 0;
  // The player answered Yes to the exit question: end the program.
  virtual void ConfirmExit() = 0;
  // The application window lost the focus or is minimised.
  virtual bool IsAppInactive() const = 0;
};

}  // namespace Kit

// The game's application object: fixes the game's identity and window, owns
// the rules (GameModel), the message texts, the image and font table, the
// audio, the loading screen and the Board; loads the resources on the loading
// thread; and lets a close of the window end the program only once the player
// has confirmed it (during the loading screen a close ends it at once). A
// request from the system to end (SIGTERM, SIGINT) ends it without asking.
// Destruction writes the player file.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "framework/app/app_base.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/game_audio.h"
#include "framework/app/data_folder.h"
#include "game/screens/rule_cue_player.h"
#include "game/screens/game_host.h"
#include "game/screens/game_images.h"
#include "game/screens/title_screen.h"
#include "game/texts/message_table.h"

namespace Kit {

// Where the application finds its platform and keeps its files; every field
// may stay empty for the defaults.
struct GameAppSetup {
  std::unique_ptr<Platform> platform;  // null: chosen from OXTREKKA_PLATFORM
  // The folder of "game.dat"; by default the current directory at start,
  // or, for an installed game, $XDG_DATA_HOME/OxtrekkaPC.
  std::optional<std::filesystem::path> textFolder;
  // The folder of the player file and the log; by default the user's
  // documents folder's "OxtrekkaPC".
  std::optional<std::filesystem::path> playerFolder;
};

class GameApp : public AppBase, public GameHost {
 public:
  static constexpr int kScreenWidth = 800;
  static constexpr int kScreenHeight = 600;

  explicit GameApp(GameAppSetup setup = {});
  ~GameApp() override;

  // ---- AppBase ---------------------------------------------------------
  // The shell's start-up, then the manifest, the fonts, the loading screen,
  // the screen mode, vertical sync and the title theme. A missing manifest
  // or font ends the program after the error box.
  void OnBeforeWindowCreated() override;
  void Init() override;
  // On the loading thread: the group "Game", the image table, the 60 cues.
  void LoadResources() override;
  void OnLoadingFinished() override;
  // A close of the window opens the exit question; nothing ends the program
  // until the exit is confirmed.
  void Shutdown() override;
  // Every parameter is reported on the debug output. The framework's own
  // options (-changedir, -screensaver, ...) still apply; any other name is
  // ignored instead of ending the program.
  void OnCommandLineParam(const std::string& name, const std::string& value) override;
  // The game keeps its options in the player file, not in the settings.
  void SaveSettings() override {}
  using AppBase::SwitchScreenMode;
  // optFullScreen follows the mode asked for, also when the framework
  // switched by itself (Alt+Enter, F11).
  void SwitchScreenMode(bool windowed, bool accelerated, bool force) override;
  void OnAppFocusGained() override { appInactive_ = false; }
  void OnAppFocusLost() override { appInactive_ = true; }
  void OnTerminationRequested() override { ConfirmExit(); }
  // The data folder becomes the working directory, found beside the program
  // or under its installation prefix; without one the program ends saying
  // where it looked. A folder named by -changedir is taken as it is.
  bool OverrideWorkingDirectory(const std::string& directory) override;

  // ---- GameHost ----------------------------------------------------------
  GameModel& Model() override { return *model_; }
  const MessageTable& Messages() const override { return messages_; }
  const GameImages& Images() const override { return images_; }
  GameAudio& Audio() override { return audio_; }
  void SetGameCursor(int cursor) override;
  void SwitchDisplayMode(bool windowed) override { SwitchScreenMode(windowed, true, false); }
  void ConfirmExit() override;
  bool IsAppInactive() const override { return appInactive_; }

  // ---- The loading screen's side -----------------------------------------
  // The player leaves the loading screen: it goes, the Board comes.
  void TitleScreenDone();
  // A close of the window arrived (the loading screen then exits at once).
  bool CloseRequestSeen() const { return closeRequestSeen_; }
  bool ExitConfirmed() const { return exitConfirmed_; }
  // Null once the player has left the loading screen.
  TitleScreen* GetTitleScreen() const { return titleScreen_.get(); }
  Board& GetBoard() { return *board_; }
  // The Board has replaced the loading screen.
  bool IsBoardShown() const { return boardShown_; }
  // Asks a loading thread that still runs to stop, and joins it. An owner
  // that destroys the application without Run having ended calls this
  // before the object's destruction begins; Run joins the thread itself.
  void StopLoadingThread();

 private:
  bool StopLoading() const { return loadingStop_.load() || IsShuttingDown(); }
  void AdvanceLoading();

  DataFolderSearch dataSearch_;
  MessageTable messages_;
  GameImages images_;
  GameAudio audio_;
  RuleCuePlayer ruleCues_{audio_};
  std::unique_ptr<GameModel> model_;
  std::unique_ptr<Board> board_;
  std::unique_ptr<TitleScreen> titleScreen_;
  std::atomic<bool> loadingStop_{false};
  bool appInactive_ = false;
  bool closeRequestSeen_ = false;
  bool exitConfirmed_ = false;
  bool boardShown_ = false;
};

}  // namespace Kit

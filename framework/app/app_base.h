// The application object: owns the platform, the main window and its back
// buffer, the widget manager, the resource manager, the shared-image cache,
// the framework's sound manager and music player, the dialogs and the text
// table, and runs the main loop. One exists at a time. A game derives from
// it: its constructor sets the identity and options, its Init calls the base
// Init first, LoadResources runs on the loading thread, and Run is never
// overridden. Platform messages are queued by the window procedure and
// handed to the widget manager one per loop step, on the main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/app/frame_host.h"
#include "framework/app/frame_scheduler.h"
#include "framework/app/framework_options.h"
#include "framework/app/loading_thread.h"
#include "framework/app/loop_flags.h"
#include "framework/app/message_queue.h"
#include "framework/app/music_player.h"
#include "framework/app/screenshot_writer.h"
#include "framework/app/settings_store.h"
#include "framework/app/sound_manager.h"
#include "framework/app/text_table.h"
#include "framework/graphics/dd_image.h"
#include "framework/graphics/rect.h"
#include "framework/platform/platform.h"
#include "framework/platform/termination_signals.h"
#include "framework/files/package_interface.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/widgets/button_listener.h"
#include "framework/widgets/dialog.h"
#include "framework/widgets/dialog_host.h"
#include "framework/widgets/dialog_listener.h"
#include "framework/widgets/widget_delete_queue.h"
#include "framework/widgets/widget_manager.h"

namespace Kit {

class ErrorLog;
class FatalErrors;

class AppBase : public ButtonListener, public DialogListener, public DialogHost {
 public:
  // The timer that drives mouse-in-window detection, every frame time.
  static constexpr std::uintptr_t kFrameTimerId = 100;
  // Dialog button events reach OnButtonPressed/OnButtonClicked with these
  // ids plus the dialog id (first button, second button).
  static constexpr int kDialogFirstButtonBase = 2000;
  static constexpr int kDialogSecondButtonBase = 3000;

  // Null chooses the back end from OXTREKKA_PLATFORM (SDL unless "headless").
  explicit AppBase(std::unique_ptr<Platform> platform = nullptr);
  ~AppBase() override;
  AppBase(const AppBase&) = delete;
  AppBase& operator=(const AppBase&) = delete;

  // The application that exists now, or null.
  static AppBase* Instance();

  // ---- Lifecycle --------------------------------------------------------
  // Settings, command line, working directory, package file, single-instance
  // check, window and display, sound; fatal problems end the process.
  virtual void Init();
  // Shows the window and runs the loop until Shutdown; then waits for the
  // loading thread and saves the settings.
  void Run();
  // Ends the loop (idempotent). From another thread it is only requested
  // and runs on the main thread at the next frame. A game may override it
  // to ask first and call the base only when the player confirms.
  virtual void Shutdown();
  // Asks the main loop to run Shutdown at its next frame; safe from any
  // thread (the loading thread uses it after a failure).
  void RequestShutdownOffThread() { loop_.shutdownRequestedOffThread = true; }
  // Starts LoadResources on a new thread once; later calls do nothing.
  void StartLoadingThread();
  // Waits for the loading thread to end; nothing when none runs. The thread
  // calls LoadResources, a virtual function, so an application destroyed
  // without Run having ended must be joined here before any of its
  // destructors begins (a destructor rewrites the object's virtual table).
  void JoinLoadingThread() { loadingThread_.Join(); }
  // 1.0 once loading completed; 0.0 before it started or without a total;
  // else loadingDone / loadingTotal, never above 1.0.
  virtual double GetLoadingProgress() const;
  // Hides the main window for the rest of the run: mouse messages are
  // ignored and nothing is presented to it.
  virtual void HideApp();

  // ---- Hooks (empty unless noted) ---------------------------------------
  virtual void OnBeforeInit() {}
  virtual void OnInitDone() {}
  virtual void OnShutdown() {}
  virtual void OnBeforeExit() {}
  virtual void OnBeforeWindowCreated() {}
  virtual void OnBeforeDisplayInit() {}
  virtual void OnDisplayReady() {}
  // Runs on the loading thread; advance loadingDone as resources arrive.
  virtual void LoadResources() {}
  // Runs on the main thread once, after the loading thread finished.
  virtual void OnLoadingFinished() {}
  virtual void OnModalOpened() {}
  virtual void OnModalClosed() {}
  virtual void OnAppFocusGained() {}
  virtual void OnAppFocusLost() {}
  // The window's close button was used (called as the close is queued).
  virtual void OnCloseRequested() {}
  // The system asked the program to end (SIGTERM, SIGINT); runs on the main
  // thread from the loop. Unlike a close request nothing is asked: the
  // default ends the loop at once.
  virtual void OnTerminationRequested();
  // True when the hook changed the working directory itself.
  virtual bool OverrideWorkingDirectory(const std::string& directory);
  // True swallows the key before it is queued.
  virtual bool KeyDownHook(int key, bool ctrl, bool alt);
  // Alt+character combinations that must not reach the system (Enter, r, R).
  virtual bool IsSystemCharHandled(int ch) const;
  // A second start asked this one to come forward (wParam 0: restore and raise).
  virtual void OnInstanceNotify(std::uintptr_t wParam, std::intptr_t lParam);
  // This program runs already: with singleInstance set, exits with code 0.
  virtual void OnAlreadyRunning();

  // ---- Settings ----------------------------------------------------------
  virtual void LoadSettings();
  virtual void SaveSettings();
  bool ReadSettingInt(std::string_view name, int& out) const { return settingsStore_.ReadSettingInt(name, out); }
  bool ReadSettingBool(std::string_view name, bool& out) const { return settingsStore_.ReadSettingBool(name, out); }
  bool ReadSettingString(std::string_view name, std::string& out) const {
    return settingsStore_.ReadSettingString(name, out);
  }
  bool WriteSettingInt(std::string_view name, int value) { return settingsStore_.WriteSettingInt(name, value); }
  bool WriteSettingBool(std::string_view name, bool value) { return settingsStore_.WriteSettingBool(name, value); }
  bool WriteSettingString(std::string_view name, std::string_view text) {
    return settingsStore_.WriteSettingString(name, text);
  }
  void EraseSetting(std::string_view name) { settingsStore_.EraseSetting(name); }
  SettingsStore& GetSettingsStore() { return settingsStore_; }

  // ---- Command line, errors, messages -----------------------------------
  // Uses these arguments (the program first, as main receives them) instead
  // of the process's own command line.
  void SetCommandLine(std::vector<std::string> arguments);
  virtual void ReadCommandLine();
  virtual void SplitCommandLine(std::string_view text);
  // The framework's options; an unknown name ends the program (exit code 0).
  virtual void OnCommandLineParam(const std::string& name, const std::string& value);
  // Applies one of the framework's own options; false, changing nothing, for
  // a name the framework does not know (a game's handler may keep them).
  bool ApplyKnownFrameworkOption(const std::string& name, const std::string& value);
  const FrameworkOptions& GetOptions() const { return options_; }
  // The "FATAL ERROR" box (or the error log in screensaver mode); the
  // program goes on unless the caller exits.
  virtual void ShowErrorBox(std::string_view text);
  virtual void ShowMessageBox(std::string_view text, std::string_view caption, MessageBoxKind kind);
  virtual bool AskYesNo(std::string_view text, std::string_view caption, bool answerWithoutDisplay);
  virtual void AppendErrorLog(std::string_view text);
  // Ends the process at once, without Shutdown or SaveSettings.
  [[noreturn]] virtual void ExitProgram(int code);
  // Loads "properties\resources.xml"; on failure ShowResourceError(true).
  virtual void LoadResourceManifest();
  // Shows the resource manager's error; exits with code 0 when asked.
  virtual void ShowResourceError(bool exitAfter);
  // The version compiled into the program (the path is not read).
  virtual std::string GetProductVersion(const std::string& path) const;
  // Opens an http(s) address in the browser; false when it cannot be opened.
  virtual bool OpenUrl(const std::string& url, bool shutdownAfter);
  virtual void OnUrlOpenFailed(const std::string& url);
  virtual void OnUrlOpened(const std::string& url);
  // Bracket a system message box (the loop's clock and keys restart after
  // it). Boxes shown from another thread (the loading thread) are not
  // bracketed: the loop's state belongs to the main thread.
  virtual void EnterSystemPopup();
  virtual void LeaveSystemPopup();

  // ---- Texts ---------------------------------------------------------------
  TextTable& GetTextTable() { return textTable_; }
  std::string LookupText(std::string_view id, std::string_view fallback) const override;

  // ---- Audio (the framework's own sounds; the game plays its audio itself)
  virtual void PlaySample(int id, int pan);
  virtual void PlaySample(int id);
  virtual void StopAllSamples();
  virtual double GetMusicVolume() const { return musicVolume; }
  virtual double GetSfxVolume() const { return sfxVolume; }
  virtual bool IsMuted() const { return muteCount > 0; }
  virtual void SetMusicVolume(double volume);
  virtual void SetSfxVolume(double volume);
  // Scales the music and the effects volume alike (0..1; 1 at start).
  virtual void SetMasterVolume(double volume);
  double GetMasterVolume() const { return masterVolume_; }
  // Counted; automatic mutes (focus loss, minimise) are counted separately
  // so an automatic unmute never lifts the user's mute.
  virtual void Mute(bool automatic);
  virtual void Unmute(bool automatic);
  SoundManager& GetSoundManager() { return soundManager_; }
  MusicPlayer* GetMusicPlayer() { return musicPlayer_.get(); }

  // ---- Images ----------------------------------------------------------------
  // The shared image for (name, variant), case-insensitive; "!" names give a
  // blank image to fill. `created` tells whether this call made the entry.
  virtual SharedImageRef GetSharedImage(const std::string& name, const std::string& variant = "",
                                        bool* created = nullptr);
  // A new image from an image file (alpha files searched); null on failure.
  virtual std::shared_ptr<MemoryImage> LoadImageForDisplay(const std::string& path, bool commit);
  SharedImageCache& GetSharedImageCache() { return sharedImages_; }

  // ---- Window and display ------------------------------------------------
  // (Re)creates the main window for windowedRequested and starts the display.
  virtual void CreateMainWindow();
  // Forced full screen wins; the same mode without `force` only changes the
  // acceleration.
  virtual void SwitchScreenMode(bool windowed, bool accelerated, bool force);
  void SwitchScreenMode(bool windowed);
  void ReapplyScreenMode();
  void SetAccelerated(bool on, bool reinitialise);
  bool IsAccelerated() const { return accelerated_; }
  bool IsWindowed() const { return loop_.windowedActual; }
  // Images reach the screen without partial transparency (each pixel is
  // drawn whole or not at all); everything is redrawn when this changes.
  virtual void SetAlphaDisabled(bool disabled);
  bool IsAlphaDisabled() const { return backBuffer_.IsAlphaDisabled(); }

  // ---- Cursors -------------------------------------------------------------
  void SetCursor(int cursor) override;
  int GetCursor() const { return cursorNumber_; }
  void SetCustomCursors(bool on);
  virtual void ApplyCursor();

  // ---- Input -------------------------------------------------------------
  // The window procedure: bookkeeping and queueing of one platform message.
  void HandleWindowMessage(const PlatformMessage& message);
  // Handles the oldest queued message; returns whether more are queued.
  bool ProcessQueuedMessage();
  const MessageQueue& GetMessageQueue() const { return queue_; }

  // ---- Main loop -------------------------------------------------------------
  bool StepUntilUpdated() { return scheduler_.StepUntilUpdated(); }
  bool Step(bool& updated) { return scheduler_.Step(updated); }
  bool Step() override;
  bool DrawFrame() { return scheduler_.DrawFrame(); }
  bool Present(const Rect* clip = nullptr) { return scheduler_.Present(clip); }
  FrameSettings& GetFrameSettings() { return scheduler_.settings; }
  // Changes the schedule's settings; the display's part of them (whether
  // presents wait for the vertical blank) reaches it at once. Changes made
  // through GetFrameSettings reach it before the next present.
  void SetFrameSettings(const FrameSettings& settings);
  void SetWaitForVSync(bool on);
  const FrameScheduler& GetScheduler() const { return scheduler_; }

  // ---- Widgets and dialogs ---------------------------------------------------
  WidgetManager& GetWidgetManager() { return *widgetManager_; }
  ResourceManager& GetResourceManager() { return *resourceManager_; }
  Platform& GetPlatform() { return *platform_; }
  DDImage& GetBackBuffer() { return backBuffer_; }
  // F12: the back buffer as a PNG in <pictures folder>/<screenshotFolder>/,
  // written off the main thread. Returns the file, empty when there is no
  // frame yet.
  std::filesystem::path TakeScreenshot();
  // Waits for the screenshots being written; the errors met, if any.
  std::vector<std::string> FinishScreenshots();
  bool IsHardwareAccelerated() const override { return accelerated_; }
  std::unique_ptr<Font> CreateSystemFont(std::string_view face, int pointSize) override;
  // Deleted once the loop is back at the current step depth or shallower.
  void DeleteWidgetLater(std::unique_ptr<Widget> widget) override;
  DialogListener& GetDefaultDialogListener() override { return *this; }

  virtual std::unique_ptr<Dialog> CreateDialog(int id, bool modal, const std::string& header,
                                               const std::string& lines, const std::string& footer,
                                               int buttonMode);
  // Replaces any dialog with the id; returns the new dialog (owned here).
  virtual Dialog* ShowDialog(int id, bool modal, const std::string& header, const std::string& lines,
                             const std::string& footer, int buttonMode);
  Dialog* GetDialog(int id) const;
  Dialog* AddDialog(std::unique_ptr<Dialog> dialog);
  Dialog* AddDialog(int id, std::unique_ptr<Dialog> dialog);
  bool KillDialog(int id) override;
  bool KillDialog(const Dialog& dialog);
  // Forgets the dialog (removing it from the manager when asked) and hands
  // it back instead of deleting it; null for an unknown id.
  std::unique_ptr<Dialog> ReleaseDialog(int id, bool removeWidget);
  int GetDialogCount() const { return static_cast<int>(dialogOrder_.size()); }
  void OnDialogButtonPressed(int dialogId, int buttonId) override;
  void OnDialogButtonClicked(int dialogId, int buttonId) override;

  // ---- State, read by the game and the tests --------------------------------
  bool IsInitialised() const { return initialised_; }
  bool IsRunning() const { return running_; }
  bool IsShuttingDown() const { return loop_.shutdown; }
  bool IsMinimised() const { return loop_.minimised; }
  bool HasFocus() const { return hasFocus_; }
  bool IsActive() const { return active_; }
  bool IsMouseInWindow() const { return mouseInWindow_; }
  bool IsHidden() const { return hidden_; }
  bool IsDisplayLost() const { return loop_.displayLost; }
  // When input last reached the widgets (platform clock, milliseconds).
  std::uint32_t GetLastInputTick() const { return lastInputTick_; }
  bool IsLoadingCompleted() const { return loop_.loadingCompleted; }
  bool IsLoadingThreadStarted() const { return loop_.loadingThreadStarted; }
  bool IsLoadingThreadDone() const { return loop_.loadingThreadDone; }
  bool IsShutdownRequestedOffThread() const { return loop_.shutdownRequestedOffThread; }
  bool IsForcedFullScreen() const { return forcedFullScreen_; }
  bool IsFullScreenFailed() const { return fullScreenFailed_; }
  bool IsWindowedRequested() const { return windowedRequested; }
  const Rect& GetScreenRect() const { return screenRect_; }

  // ---- Identity and options: set by the subclass constructor ---------------
  std::string publisherName;
  std::string publisherCaption;
  std::string productName = "Product";
  std::string windowTitle = "App";
  std::string settingsKey;  // empty: no settings store
  std::string programDirectory;
  std::string productVersion;
  int width = 640;   // logical screen size
  int height = 480;
  int fullScreenDepth = 16;
  // Image file of the window icon, relative to the working directory; every
  // window gets it. Empty: the system's default icon.
  std::string windowIconPath;
  // The screenshots' folder under the pictures folder and their file names'
  // start; empty: the product name.
  std::string screenshotName;
  bool windowedRequested = true;
  int preferredX = -1;  // last windowed position (outer top-left); -1 centres
  int preferredY = -1;
  double musicVolume = 0.85;
  double sfxVolume = 0.85;
  int muteCount = 0;
  int autoMuteCount = 0;
  bool muteOnFocusLoss = true;
  bool noSound = false;             // silent sound manager and music player
  bool useAltMusicLibrary = false;  // kept for settings compatibility; no music library exists here
  bool loadingThreadAutoStart = true;
  bool singleInstance = true;
  bool autoAcceleration = false;    // without a stored choice, accelerate when the system can
  bool customCursors = false;
  // The window's close button was used; a game that declines the close clears it.
  bool closeRequested = false;
  // Advanced by LoadResources on the loading thread.
  std::atomic<int> loadingTotal{0};
  std::atomic<int> loadingDone{0};

 protected:
  // Creates the music player for Init; the silent one (see MusicPlayer).
  virtual std::unique_ptr<MusicPlayer> CreateMusicPlayer();
  // The display's present failed (the display was lost).
  virtual void OnPresentFailed();
  // Deletes the widgets queued for deletion at the current depth or deeper.
  void FlushDeletedWidgets();
  // Shows the "FATAL ERROR" box (standard error without a display) and ends
  // the process at once with `code`.
  [[noreturn]] void FatalExit(std::string_view text, int code);

  LoopFlags loop_;

 private:
  // The scheduler's view of the application.
  class LoopHost final : public FrameHost {
   public:
    explicit LoopHost(AppBase& app) : app_(app) {}
    bool PumpPlatformMessage() override;
    bool ProcessQueuedMessage() override;
    void Shutdown() override;
    void OnLoadingFinished() override;
    void FlushDeletedWidgets() override;
    void PurgeSharedImages() override;
    void UpdateWidgets() override;
    void SmoothUpdateWidgets(double fraction) override;
    void UpdateMusic() override;
    bool DrawDirtyWidgets() override;
    bool PresentBackBuffer(const Rect* clip) override;
    std::uint32_t RefreshPeriodMs() override;
    bool CursorNeedsRedraw() override { return false; }
    void RunIdleCheck() override {}

   private:
    AppBase& app_;
  };

  struct PendingUrl {
    std::string url;
    bool shutdownAfter = false;
    std::uint32_t requestTick = 0;
  };

  // Lifecycle helpers.
  bool OnMainThread() const { return std::this_thread::get_id() == primaryThreadId_; }
  void ChangeWorkingDirectory();
  void CheckSingleInstance();
  void CreateAudio();
  void CompleteLoading();
  void CheckTerminationRequest();
  void WriteRunStatistics() const;
  ErrorLog& GetErrorLog();
  FatalErrors& GetFatalErrors();

  // Window and display helpers.
  void ChooseScreenMode();
  void DecideAcceleration();
  void SettleAcceleration();
  DisplayConfig MainWindowConfig() const;
  DisplayStatus InitDisplay();
  bool HandleDisplayFailure(const DisplayStatus& status);
  void FinishMainWindow();
  void ShowMainWindow();
  void AttachBackBuffer();
  void LoadWindowIcon();
  // Tells the display whether presents wait for the vertical blank, when
  // that differs from what it was last told.
  void ApplyDisplayVSync();
  void RecoverDisplay();
  std::string DisplayFailureText(const DisplayStatus& status) const;

  // Focus and input helpers.
  void ReevaluateFocus();
  void ApplyVolumes();
  void ReleaseHeldKeys();
  void NoteInput();
  bool PumpPlatformMessages();
  void HandleQueuedMessage(const PlatformMessage& message);
  void TrackModifier(int key, bool down);
  void HandleTimer();
  void HandleKeyDown(const PlatformMessage& message);
  void HandleMouse(const PlatformMessage& message);
  void HandleSize(const PlatformMessage& message);
  void HandleActivate();
  void CheckPendingUrl(std::uint32_t now);

  // Declared in destruction order, last first: the platform outlives
  // everything, the widgets go before their manager.
  std::unique_ptr<Platform> platform_;
  TerminationSignals terminationSignals_;
  PakInterface packages_;
  TextTable textTable_;
  SettingsStore settingsStore_;
  std::unique_ptr<ErrorLog> errorLog_;
  std::unique_ptr<FatalErrors> fatalErrors_;
  SharedImageCache sharedImages_;
  SoundManager soundManager_;
  std::unique_ptr<MusicPlayer> musicPlayer_;
  std::unique_ptr<ResourceManager> resourceManager_;
  DDImage backBuffer_;
  std::unique_ptr<ScreenshotWriter> screenshots_;
  std::unique_ptr<WidgetManager> widgetManager_;
  std::map<int, std::unique_ptr<Dialog>> dialogs_;
  std::vector<Dialog*> dialogOrder_;
  WidgetDeleteQueue deleteQueue_;
  LoopHost loopHost_{*this};
  FrameScheduler scheduler_;
  MessageQueue queue_;
  LoadingThread loadingThread_;

  FrameworkOptions options_;
  std::optional<std::vector<std::string>> commandLine_;
  bool commandLineRead_ = false;
  bool settingsLoaded_ = false;
  std::thread::id primaryThreadId_;
  std::uint32_t constructionTick_ = 0;
  std::uint32_t runStartTick_ = 0;
  std::uint32_t lastInputTick_ = 0;

  bool initialised_ = false;
  bool running_ = false;
  bool active_ = false;
  bool hasFocus_ = true;
  bool mouseInWindow_ = false;
  bool hidden_ = false;
  bool forcedFullScreen_ = false;
  bool fullScreenFailed_ = false;
  Rect screenRect_;

  bool windowCreated_ = false;
  bool accelerated_ = false;
  bool accelerationDecided_ = false;
  bool accelerationChanged_ = false;
  std::optional<bool> displayVSync_;  // what the open display was told
  double masterVolume_ = 1.0;
  int cursorNumber_ = 0;

  // Window procedure state.
  bool ctrlDown_ = false;
  bool altDown_ = false;
  bool timerRunning_ = false;
  std::uint32_t lastTimerTick_ = 0;       // when the last timer message was made
  std::uint32_t lastTimerSeenTick_ = 0;   // when the last one was handled
  std::uint32_t timerRunStartTick_ = 0;   // since when they arrive without a gap
  std::optional<PendingUrl> pendingUrl_;
  std::uint32_t lostSinceTick_ = 0;
  std::uint32_t lastRecoveryTick_ = 0;
};

}  // namespace Kit

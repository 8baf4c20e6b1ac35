// The game application's lifecycle: construction, Init, the loading thread's
// work, leaving the loading screen, the close question and destruction.
#include "game/screens/game_app.h"

#include <array>
#include <chrono>
#include <thread>

#include "framework/app/fatal_error.h"
#include "framework/platform/debug_output.h"
#include "framework/platform/user_folders.h"

namespace Kit {
namespace {

constexpr std::string_view kManifestGroupInit = "Init";
constexpr std::string_view kManifestGroupTitle = "TitleScreen";
constexpr std::string_view kManifestGroupGame = "Game";
// Beyond the group "Game": one step for the image table, one per cue.
constexpr int kLoadingStepsAfterGroup = 1 + kCueCount;
constexpr std::string_view kPlayerFolderName = "OxtrekkaPC";
// Where installed data is, from the installed program's folder.
#ifndef OXTREKKA_DATA_FROM_PROGRAM
#define OXTREKKA_DATA_FROM_PROGRAM "../share/oxtrekka"
#endif
constexpr std::string_view kInstalledData = OXTREKKA_DATA_FROM_PROGRAM;
// Files of which one tells the data folder: the manifest or the package file.
constexpr std::array<std::string_view, 2> kDataMarkers = {"properties/resources.xml", "main.pak"};

std::filesystem::path DefaultTextFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::filesystem::path(".") : folder;
}

// Installed, the program's folder is shared and read-only, and the folder it
// was started in belongs to whoever started it: the texts live with the
// user's data. Run from a build tree or a portable folder, they live in the
// folder it was started in.
std::filesystem::path DefaultTextFolder(const DataFolderSearch& data) {
  if (!data.installed) return DefaultTextFolder();
  std::filesystem::path folder = DataHome(ProcessEnvironment()) / std::string(kPlayerFolderName);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) DebugOutput("cannot create " + folder.string() + ": " + error.message());
  return folder;
}

std::filesystem::path DefaultPlayerFolder() {
  return DocumentsFolder(ProcessEnvironment()) / std::string(kPlayerFolderName);
}

}  // namespace

GameApp::GameApp(GameAppSetup setup)
    : AppBase(std::move(setup.platform)),
      audio_([this] { return model_ != nullptr && model_->options.optSound != 0; }),
      model_(std::make_unique<GameModel>(messages_, ruleCues_)) {
  productName = "Oxtrekka!";
  windowTitle = productName;
  settingsKey = "OxtrekkaPC";
  // The generated icon, from the data folder (the working directory).
  windowIconPath = "icons/oxtrekka_64.png";
  screenshotName = "Oxtrekka";
  width = kScreenWidth;
  height = kScreenHeight;
  noSound = true;  // the game plays its own audio (GameAudio)
  loadingThreadAutoStart = false;  // the loading screen starts it after the logos
  autoAcceleration = true;
  GetFrameSettings().vsyncPacedUpdates = true;

  dataSearch_ = FindDataFolder(programDirectory, kInstalledData, kDataMarkers);
  if (setup.textFolder) {
    messages_.LoadFromDirectory(*setup.textFolder);
  } else if (dataSearch_.folder) {
    messages_.LoadFromDirectory(DefaultTextFolder(dataSearch_));
  } else {
    // Init ends the program saying where it looked; nothing is written meanwhile.
    messages_.UseDefaults();
  }

  GameModel& model = *model_;
  model.resetProgress();
  model.forgetNewlyUnlocked();
  model.endChoiceViewTerritories = false;
  model.mediumUnlocked = false;
  model.hardUnlocked = false;
  model.playerFolder = setup.playerFolder.value_or(DefaultPlayerFolder());
  // A file that cannot be read leaves every option on and fresh slots.
  model.loadPlayerFile();

  board_ = std::make_unique<Board>(*this);
  ruleCues_.SetMusic(&board_->Music());
  board_->SetBounds(0, 0, kScreenWidth, kScreenHeight);
}

GameApp::~GameApp() {
  StopLoadingThread();
  model_->savePlayerFile();
  // The Board closes the log as it leaves the manager.
  GetWidgetManager().RemoveAllChildren(false, false);
  ruleCues_.SetMusic(nullptr);
  board_.reset();
  ResourceManager& resources = GetResourceManager();
  resources.UnloadGroup(std::string(kManifestGroupInit));
  resources.UnloadGroup(std::string(kManifestGroupGame));
  titleScreen_.reset();
  // Sounds must go before the platform that plays them.
  audio_.CloseAll();
}

void GameApp::StopLoadingThread() {
  loadingStop_ = true;
  JoinLoadingThread();
}

// The music decodes on a thread of its own from here on (the working folder
// is the data folder now), while the window opens, the logos show and the
// pictures load; the loading thread collects the cues at its end.
bool GameApp::OverrideWorkingDirectory(const std::string& directory) {
  if (directory != programDirectory) return false;
  if (!dataSearch_.folder) {
    FatalExit(DescribeMissingData(dataSearch_, kDataMarkers), static_cast<int>(ExitCode::MissingData));
  }
  std::error_code error;
  std::filesystem::current_path(*dataSearch_.folder, error);
  if (error) DebugOutput("cannot change to " + dataSearch_.folder->string() + ": " + error.message());
  return true;
}

void GameApp::OnBeforeWindowCreated() { audio_.StartOpening(GetPlatform().OpenAudioDevice()); }

void GameApp::Init() {
  AppBase::Init();
  if (IsShuttingDown()) return;
  LoadResourceManifest();
  ResourceManager& resources = GetResourceManager();
  if (!resources.LoadGroup(std::string(kManifestGroupInit)) || !images_.ExtractFonts(resources)) {
    RequestShutdownOffThread();
    ShowResourceError(true);
  }

  titleScreen_ = std::make_unique<TitleScreen>(*this);
  titleScreen_->SetBounds(0, 0, kScreenWidth, kScreenHeight);
  titleScreen_->Initialise();
  SwitchScreenMode(model_->options.optFullScreen == 0, true, false);
  WidgetManager& widgets = GetWidgetManager();
  widgets.AddChild(titleScreen_.get());
  widgets.SetFocusTo(titleScreen_.get());

  loadingTotal = resources.GroupSize(std::string(kManifestGroupGame)) + kLoadingStepsAfterGroup;
  FrameSettings frames = GetFrameSettings();
  frames.waitForVSync = true;
  frames.softVSyncInWindow = false;
  SetFrameSettings(frames);
}

void GameApp::AdvanceLoading() {
  ++loadingDone;
  // The loading screen may be gone only after this thread ended.
  if (titleScreen_) titleScreen_->RequestRedraw();
}

// Loading thread: touches only the resource manager, the progress counters,
// the image table, the cue slots and the loading screen's redraw request.
void GameApp::LoadResources() {
  ResourceManager& resources = GetResourceManager();
  resources.StartGroupLoad(std::string(kManifestGroupGame));
  while (!StopLoading() && resources.LoadNext()) AdvanceLoading();
  if (StopLoading()) return;
  if (resources.Failed() || !images_.ExtractImages(resources)) {
    // The loading screen stays without a way on; only a close ends it.
    ShowResourceError(false);
    RequestShutdownOffThread();
    return;
  }
  AdvanceLoading();
  audio_.AwaitCues([this] { AdvanceLoading(); }, [this] { return StopLoading(); });
}

void GameApp::OnLoadingFinished() {
  if (IsShutdownRequestedOffThread() || !titleScreen_) return;
  titleScreen_->LoadingFinished();
  loadingDone = loadingTotal.load();
}

void GameApp::TitleScreenDone() {
  if (!titleScreen_) return;
  WidgetManager& widgets = GetWidgetManager();
  widgets.RemoveChild(titleScreen_.get());
  DeleteWidgetLater(std::move(titleScreen_));
  GetResourceManager().UnloadGroup(std::string(kManifestGroupTitle));
  audio_.SetCueMasterVolume(model_->options.optSound != 0 ? 1.0 : 0.0);
  widgets.AddChild(board_.get());
  widgets.SetFocusTo(board_.get());
  boardShown_ = true;
}

void GameApp::Shutdown() {
  if (closeRequested) {
    closeRequested = false;
    closeRequestSeen_ = true;
    // During the loading screen the close needs no question (the screen
    // sees closeRequestSeen); a second close leaves the open question as it is.
    if (boardShown_ && board_->Screen() != BoardScreen::ExitConfirm) board_->OnCloseRequest();
  }
  if (exitConfirmed_) AppBase::Shutdown();
}

void GameApp::ConfirmExit() {
  exitConfirmed_ = true;
  Shutdown();
}

void GameApp::OnCommandLineParam(const std::string& name, const std::string& value) {
  DebugOutput("theParamName = \"" + name + "\", theParamValue = \"" + value + "\"");
  ApplyKnownFrameworkOption(name, value);
}

void GameApp::SwitchScreenMode(bool windowed, bool accelerated, bool force) {
  AppBase::SwitchScreenMode(windowed, accelerated, force);
  model_->options.optFullScreen = IsWindowedRequested() ? 0 : 1;
}

void GameApp::SetGameCursor(int cursor) { SetCursor(cursor == 1 ? CURSOR_HAND : CURSOR_ARROW); }

}  // namespace Kit

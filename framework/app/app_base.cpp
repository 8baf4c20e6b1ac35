// The application object's lifecycle: construction, Init, Run, Shutdown and
// destruction, the loading thread, settings, command line, errors, audio
// and the shared images.
#include "framework/app/app_base.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "framework/app/command_line.h"
#include "framework/app/error_log.h"
#include "framework/app/fatal_error.h"
#include "framework/app/framework_settings.h"
#include "framework/graphics/image_loader.h"
#include "framework/graphics/sys_font.h"
#include "framework/platform/debug_output.h"
#include "framework/platform/user_folders.h"

#ifndef OXTREKKA_VERSION
// A build that defines no OXTREKKA_VERSION gets an empty string here, and GetProductVersion then
// returns it.
#define OXTREKKA_VERSION ""
#endif

namespace Kit {
namespace {

// Each constructor sets the pointer to the newest object. The destructor clears it only while it
// still points at that object, so Instance never returns a destroyed application that a later one
// replaced.
std::atomic<AppBase*> gInstance{nullptr};

// A platform passed in is kept as it is. A null one makes the back end named by the environment.
std::unique_ptr<Platform> PlatformOrDefault(std::unique_ptr<Platform> platform) {
  return platform ? std::move(platform) : CreatePlatform(PlatformKindFromEnvironment());
}

// The process's arguments as main received them (NUL-separated in procfs).
std::vector<std::string> ProcessArguments() {
  // The whole file is read at once, because procfs holds the arguments back to back with a NUL
  // after each.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> arguments;
  std::size_t start = 0;
  // For "game\0-x\0" the loop yields "game" and "-x". The final NUL moves start to the size, so no
  // empty last entry appears. Text without a final NUL hits npos, takes the rest and stops. An
  // empty or unreadable file gives no arguments.
  while (start < all.size()) {
    const std::size_t end = all.find('\0', start);
    arguments.push_back(all.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return arguments;
}

// snprintf writes at most 95 characters plus the NUL, so a longer line is cut short. The pattern's
// conversion must match the type of value.
std::string Format(const char* pattern, auto value) {
  char line[96];
  std::snprintf(line, sizeof line, pattern, value);
  return line;
}

}  // namespace

// platform_ and loop_ are constructed before scheduler_, so the clock reference and the host are
// valid when the scheduler receives them.
AppBase::AppBase(std::unique_ptr<Platform> platform)
    : platform_(PlatformOrDefault(std::move(platform))), scheduler_(loopHost_, loop_, platform_->GetClock()) {
  gInstance = this;
  // Set again by Init, whose thread becomes the main thread if it differs from this one.
  primaryThreadId_ = std::this_thread::get_id();
  programDirectory = ProgramDirectory().string();
  productVersion = GetProductVersion(ProgramPath().string());
  constructionTick_ = platform_->GetClock().Ticks();
  widgetManager_ = std::make_unique<WidgetManager>(*this);
  resourceManager_ = std::make_unique<ResourceManager>(sharedImages_, soundManager_);
  // Glyph sheets of bitmap fonts share images with everything else.
  resourceManager_->SetFontLoadContext(FontLoadContext{.imageSource = sharedImages_.FontSource()});
}

AppBase::~AppBase() {
  // LoadResources belongs to the subclass, which is gone by now; Run waits
  // for the thread, this only covers an application that never ran.
  loadingThread_.Join();
  // Calls the base version directly. It does nothing when the loop already shut down, so a run
  // that ended normally is not saved twice through OnShutdown.
  AppBase::Shutdown();
  SettleAcceleration();
  while (!dialogOrder_.empty()) KillDialog(dialogOrder_.back()->dialogId);
  widgetManager_->RemoveAllChildren(false, false);
  // Depth 0 flushes every queued widget, whatever depth it was queued at.
  deleteQueue_.Flush(0);
  AppBase* self = this;
  // The pointer is cleared only if it is still this object, because a newer application may have
  // replaced it.
  gInstance.compare_exchange_strong(self, nullptr);
}

AppBase* AppBase::Instance() { return gInstance.load(); }

void AppBase::Init() {
  primaryThreadId_ = std::this_thread::get_id();
  // An application already shut down, for example through an off-thread request before Init, skips
  // everything.
  if (loop_.shutdown) return;
  OnBeforeInit();
  LoadSettings();
  // Made now, with the final settings key, before any other thread may report.
  GetFatalErrors();
  // A command line already read, for example through a subclass call, is not read a second time.
  if (!commandLineRead_) ReadCommandLine();
  // Screensaver mode turns off the single-instance check before CheckSingleInstance runs.
  if (options_.screensaverMode) singleInstance = false;
  ChangeWorkingDirectory();
  // A package interface published elsewhere takes the package in place of this object's own
  // packages_. The working directory was changed just before, so "main.pak" is looked up relative
  // to it.
  PakInterface* packages = PakInterface::Published();
  (packages != nullptr ? *packages : packages_).AddPackage("main.pak");  // optional: absent is fine
  CheckSingleInstance();
  // Seeds the C random generator with the platform clock, so rand differs between runs.
  std::srand(platform_->GetClock().Ticks());
  OnBeforeWindowCreated();
  ChooseScreenMode();
  LoadWindowIcon();
  CreateMainWindow();
  CreateAudio();
  if (options_.screensaverMode) SetCursor(CURSOR_NONE);
  OnInitDone();
  initialised_ = true;
}

void AppBase::ChangeWorkingDirectory() {
  // The changeDirectory option wins over the program's folder. The override hook can take the
  // change itself; otherwise a failure is only logged and startup goes on.
  const std::string directory = options_.changeDirectory.value_or(programDirectory);
  if (OverrideWorkingDirectory(directory)) return;
  std::error_code error;
  std::filesystem::current_path(directory, error);
  if (error) DebugOutput("cannot change to " + directory + ": " + error.message());
}

bool AppBase::OverrideWorkingDirectory(const std::string&) { return false; }

void AppBase::CheckSingleInstance() {
  if (!singleInstance) return;
  if (platform_->CheckSingleInstance(productName) == InstanceStatus::AlreadyRunning) OnAlreadyRunning();
}

void AppBase::OnAlreadyRunning() {
  // The platform has already told the running copy to come forward.
  if (singleInstance) ExitProgram(static_cast<int>(ExitCode::StartupRefused));
}

void AppBase::OnInstanceNotify(std::uintptr_t wParam, std::intptr_t) {
  // Only wParam 0 restores and raises the window. Other values are ignored here.
  if (wParam != 0) return;
  Display& display = platform_->GetDisplay();
  if (display.State().minimised) display.Restore();
  display.Raise();
}

void AppBase::CreateAudio() {
  // With noSound the sound manager gets no device, but a music player is still made, so
  // musicPlayer_ is non-null after Init.
  if (!noSound) soundManager_.AttachDevice(platform_->OpenAudioDevice());
  musicPlayer_ = CreateMusicPlayer();
  ApplyVolumes();
}

std::unique_ptr<MusicPlayer> AppBase::CreateMusicPlayer() { return std::make_unique<MusicPlayer>(); }

void AppBase::Run() {
  if (loop_.shutdown) return;
  if (loadingThreadAutoStart) StartLoadingThread();
  ShowMainWindow();
  running_ = true;
  runStartTick_ = platform_->GetClock().Ticks();
  while (!loop_.shutdown) {
    // Cleared before each step, so an exit request ends one StepUntilUpdated and not the next.
    // Only loop_.shutdown ends Run.
    loop_.exitLoopRequest = false;
    scheduler_.StepUntilUpdated();
  }
  FlushDeletedWidgets();
  running_ = false;
  // The loading thread is joined before OnBeforeExit and SaveSettings, so neither runs while
  // LoadResources may still be changing state.
  loadingThread_.Join();
  WriteRunStatistics();
  OnBeforeExit();
  SaveSettings();
}

void AppBase::WriteRunStatistics() const {
  const FrameCounters& counters = scheduler_.counters();
  // The ticks are milliseconds. Elapsed ticks divided by 1000 gives seconds since Run began, not
  // since construction.
  const double seconds = (platform_->GetClock().Ticks() - runStartTick_) / 1000.0;
  DebugOutput(Format("Seconds       = %g\r\n", seconds));
  DebugOutput(Format("Sleep Count   = %d\r\n", counters.sleeps));
  DebugOutput(Format("Update Count  = %d\r\n", counters.updates));
  DebugOutput(Format("Draw Count    = %d\r\n", counters.draws));
  DebugOutput(Format("Draw Time     = %d\r\n", counters.drawTimeMs));
  DebugOutput(Format("Screen Blt    = %d\r\n", counters.lastPresentMs));
  const int busy = counters.drawTimeMs + counters.lastPresentMs;
  // Integer frames per busy second: 600 draws over 4000 ms drawing plus 1000 ms presenting gives
  // 600 * 1000 / 5000 = 120. The busy > 0 check avoids dividing by zero when nothing was drawn.
  if (busy > 0) DebugOutput(Format("Avg FPS       = %d\r\n", counters.draws * 1000 / busy));
}

void AppBase::Shutdown() {
  if (!OnMainThread()) {
    // Off the main thread only the flag is set, and the main loop performs the shutdown later.
    loop_.shutdownRequestedOffThread = true;
    return;
  }
  if (loop_.shutdown) return;
  // Both flags are set before OnShutdown, so a hook that calls Shutdown again returns early and
  // the loop ends after the current step.
  loop_.exitLoopRequest = true;
  loop_.shutdown = true;
  OnShutdown();
  if (musicPlayer_) musicPlayer_->Stop();
  timerRunning_ = false;
  platform_->GetDisplay().Hide();
  // Settings are written only after LoadSettings ran, so a shutdown before Init writes nothing.
  if (settingsLoaded_) SaveSettings();
}

void AppBase::OnTerminationRequested() { AppBase::Shutdown(); }

// The request is taken once: a game that declines it hears the next signal.
void AppBase::CheckTerminationRequest() {
  if (!terminationSignals_.Requested()) return;
  // Cleared before the hook runs, so a signal that arrives while the hook runs is seen at the next
  // check.
  terminationSignals_.Clear();
  OnTerminationRequested();
}

void AppBase::HideApp() {
  hidden_ = true;
  platform_->GetDisplay().Hide();
  ApplyCursor();
}

void AppBase::StartLoadingThread() {
  if (loop_.loadingThreadStarted) return;
  // loadingThreadStarted is set before the thread starts, so a second call returns at the first
  // line.
  loop_.loadingThrottle = true;
  loop_.loadingThreadStarted = true;
  loadingThread_.Start([this] { LoadResources(); },
                       [this] {
                         // Unsigned subtraction stays right across a wrap of the tick counter. The
                         // time is measured from construction, not from the thread's start.
                         const std::uint32_t elapsed = platform_->GetClock().Ticks() - constructionTick_;
                         DebugOutput(Format("Resource Loading Time: %d\r\n", static_cast<int>(elapsed)));
                         loop_.loadingThreadDone = true;
                       });
}

double AppBase::GetLoadingProgress() const {
  return LoadingProgress(loop_.loadingThreadStarted, loop_.loadingCompleted, loadingDone, loadingTotal);
}

// On the main thread, once the loading thread finished.
void AppBase::CompleteLoading() {
  loadingThread_.Join();
  // A failed load shows the error and shuts down. OnLoadingFinished is then never called.
  if (const std::optional<std::string> failure = loadingThread_.Failure()) {
    ShowErrorBox(*failure);
    Shutdown();
    return;
  }
  OnLoadingFinished();
}

void AppBase::LoadSettings() {
  // Set first, so Shutdown also saves when the store turns out disabled; SaveSettings itself
  // returns for a disabled store.
  settingsLoaded_ = true;
  // A "RegistryKey" text replaces the settingsKey the subclass set.
  if (const std::string* key = textTable_.FindText("RegistryKey")) settingsKey = *key;
  settingsStore_ = SettingsStore::ForKey(settingsKey);
  if (!settingsStore_.enabled()) return;
  // The current values are passed in as defaults, so a value missing from the store keeps what the
  // constructor set.
  FrameworkSettings values{.musicVolume = musicVolume,
                           .sfxVolume = sfxVolume,
                           .muteCount = muteCount,
                           .autoMuteCount = autoMuteCount,
                           .windowedRequested = windowedRequested,
                           .preferredX = preferredX,
                           .preferredY = preferredY,
                           .customCursors = customCursors,
                           .waitForVSync = scheduler_.settings.waitForVSync};
  LoadFrameworkSettings(settingsStore_, values, options_.screensaverMode);
  musicVolume = values.musicVolume;
  sfxVolume = values.sfxVolume;
  muteCount = values.muteCount;
  windowedRequested = values.windowedRequested;
  preferredX = values.preferredX;
  preferredY = values.preferredY;
  scheduler_.settings.waitForVSync = values.waitForVSync;
  // Applied through SetCustomCursors rather than by assignment, so the cursor change takes effect.
  SetCustomCursors(values.customCursors);
}

void AppBase::SaveSettings() {
  if (!settingsStore_.enabled()) return;
  SaveFrameworkSettings(settingsStore_, FrameworkSettings{.musicVolume = musicVolume,
                                                          .sfxVolume = sfxVolume,
                                                          .muteCount = muteCount,
                                                          .autoMuteCount = autoMuteCount,
                                                          .windowedRequested = windowedRequested,
                                                          .preferredX = preferredX,
                                                          .preferredY = preferredY,
                                                          .customCursors = customCursors,
                                                          .waitForVSync = scheduler_.settings.waitForVSync});
}

void AppBase::SetCommandLine(std::vector<std::string> arguments) { commandLine_ = std::move(arguments); }

void AppBase::ReadCommandLine() {
  commandLineRead_ = true;
  // Arguments given to SetCommandLine win over the process's own. Each parsed pair goes to the
  // virtual OnCommandLineParam.
  const std::vector<std::string> arguments = commandLine_ ? *commandLine_ : ProcessArguments();
  Kit::ReadCommandLine(arguments,
                       [this](const std::string& name, const std::string& value) { OnCommandLineParam(name, value); });
}

void AppBase::SplitCommandLine(std::string_view text) {
  Kit::SplitCommandLine(text,
                        [this](const std::string& name, const std::string& value) { OnCommandLineParam(name, value); });
}

bool AppBase::ApplyKnownFrameworkOption(const std::string& name, const std::string& value) {
  // Error texts here keep their fallback wording. Only the absence of an error counts, so the
  // message is thrown away.
  const TextLookup lookup = [](std::string_view, std::string_view fallback) { return std::string(fallback); };
  return !ApplyFrameworkOption(name, value, options_, lookup).has_value();
}

void AppBase::OnCommandLineParam(const std::string& name, const std::string& value) {
  const TextLookup lookup = [this](std::string_view id, std::string_view fallback) { return LookupText(id, fallback); };
  // Any error from the framework's parser, including an unknown name, ends the process with the
  // translated message.
  if (const std::optional<std::string> error = ApplyFrameworkOption(name, value, options_, lookup)) {
    FatalExit(*error, static_cast<int>(ExitCode::StartupRefused));
  }
}

ErrorLog& AppBase::GetErrorLog() {
  if (!errorLog_) {
    // Without a settings key, the product name names the fallback folder.
    const std::string folderName = settingsKey.empty() ? productName : settingsKey;
    errorLog_ = std::make_unique<ErrorLog>(std::filesystem::path(), ErrorLog::DefaultFallbackFolder(folderName));
  }
  return *errorLog_;
}

FatalErrors& AppBase::GetFatalErrors() {
  if (!fatalErrors_) {
    fatalErrors_ = std::make_unique<FatalErrors>(
        &platform_->GetMessageBoxes(), GetErrorLog(),
        [this](std::string_view id, std::string_view fallback) { return LookupText(id, fallback); });
    // Popups raised from another thread are not bracketed, since the loop's state belongs to the
    // main thread.
    fatalErrors_->enterSystemPopup = [this] {
      if (OnMainThread()) EnterSystemPopup();
    };
    fatalErrors_->leaveSystemPopup = [this] {
      if (OnMainThread()) LeaveSystemPopup();
    };
  }
  return *fatalErrors_;
}

void AppBase::ShowErrorBox(std::string_view text) {
  FatalErrors& errors = GetFatalErrors();
  // Both values are refreshed on every call, because they can change after the object is first
  // made.
  errors.screensaverMode = options_.screensaverMode;
  errors.shuttingDown = loop_.shutdown;
  errors.ShowErrorBox(text);
}

void AppBase::ShowMessageBox(std::string_view text, std::string_view caption, MessageBoxKind kind) {
  // Screensaver mode writes the text to the error log instead of showing a box.
  if (options_.screensaverMode) {
    AppendErrorLog(text);
    return;
  }
  const bool bracket = OnMainThread();
  if (bracket) EnterSystemPopup();
  platform_->GetMessageBoxes().Show(kind, caption, text);
  if (bracket) LeaveSystemPopup();
}

bool AppBase::AskYesNo(std::string_view text, std::string_view caption, bool answerWithoutDisplay) {
  const bool bracket = OnMainThread();
  if (bracket) EnterSystemPopup();
  const bool yes = platform_->GetMessageBoxes().AskYesNo(caption, text, answerWithoutDisplay);
  if (bracket) LeaveSystemPopup();
  return yes;
}

void AppBase::AppendErrorLog(std::string_view text) { GetErrorLog().AppendErrorLog(text); }

void AppBase::ExitProgram(int code) { Kit::ExitProgram(code); }

void AppBase::FatalExit(std::string_view text, int code) {
  ShowErrorBox(text);
  ExitProgram(code);
  std::abort();  // an ExitProgram override must not return
}

void AppBase::LoadResourceManifest() {
  if (!resourceManager_->LoadManifest("properties\\resources.xml")) ShowResourceError(true);
}

void AppBase::ShowResourceError(bool exitAfter) {
  // With exitAfter, FatalExit does not return, so the box below is shown only when exitAfter is
  // false.
  if (exitAfter) FatalExit(resourceManager_->ErrorText(), static_cast<int>(ExitCode::ResourceError));
  ShowErrorBox(resourceManager_->ErrorText());
}

std::string AppBase::GetProductVersion(const std::string&) const { return OXTREKKA_VERSION; }

std::string AppBase::LookupText(std::string_view id, std::string_view fallback) const {
  return textTable_.LookupText(id, fallback);
}

void AppBase::ApplyVolumes() {
  const bool muted = muteCount > 0;
  // Any mute silences both channels. Otherwise each volume is scaled by the master: effects 0.85
  // with master 0.5 plays at 0.425.
  soundManager_.SetVolume(muted ? 0.0 : sfxVolume * masterVolume_);
  if (musicPlayer_) musicPlayer_->SetVolume(muted ? 0.0 : musicVolume * masterVolume_);
}

void AppBase::PlaySample(int id, int pan) { soundManager_.Play(id, pan); }

void AppBase::PlaySample(int id) { soundManager_.Play(id); }

void AppBase::StopAllSamples() { soundManager_.StopAll(); }

void AppBase::SetMusicVolume(double volume) {
  musicVolume = ClampVolume(volume);
  ApplyVolumes();
}

void AppBase::SetSfxVolume(double volume) {
  sfxVolume = ClampVolume(volume);
  ApplyVolumes();
}

void AppBase::SetMasterVolume(double volume) {
  masterVolume_ = ClampVolume(volume);
  ApplyVolumes();
}

void AppBase::Mute(bool automatic) {
  ++muteCount;
  if (automatic) ++autoMuteCount;
  ApplyVolumes();
}

void AppBase::Unmute(bool automatic) {
  // Each kind only lifts its own mutes: regaining the focus must not undo
  // the player's mute, nor the player's unmute a focus loss.
  if (automatic ? autoMuteCount <= 0 : muteCount - autoMuteCount <= 0) return;
  if (automatic) --autoMuteCount;
  --muteCount;
  ApplyVolumes();
}

SharedImageRef AppBase::GetSharedImage(const std::string& name, const std::string& variant, bool* created) {
  return sharedImages_.GetSharedImage(name, variant, created);
}

std::shared_ptr<MemoryImage> AppBase::LoadImageForDisplay(const std::string& path, bool commit) {
  // Returns null when the picture cannot be decoded. commit is passed straight to SetBits.
  const std::optional<DecodedPicture> picture = LoadPicture(path, true);
  if (!picture) return nullptr;
  auto image = std::make_shared<MemoryImage>();
  image->SetFilePath(path);
  image->SetBits(picture->pixels.data(), picture->width, picture->height, commit);
  return image;
}

std::unique_ptr<Font> AppBase::CreateSystemFont(std::string_view face, int pointSize) {
  auto font = std::make_unique<SysFont>(face, pointSize);
  // A font that failed to open gives null rather than an unusable object.
  if (!font->IsValid()) return nullptr;
  return font;
}

void AppBase::DeleteWidgetLater(std::unique_ptr<Widget> widget) {
  // The widget is tagged with the scheduler's current step depth, so a nested step's flush does
  // not delete a widget queued further out.
  deleteQueue_.Add(std::move(widget), scheduler_.stepDepth());
}

void AppBase::FlushDeletedWidgets() { deleteQueue_.Flush(scheduler_.stepDepth()); }

bool AppBase::Step() {
  // The scheduler's updated flag is dropped; only whether to go on is returned.
  bool updated = false;
  return scheduler_.Step(updated);
}

}  // namespace Kit

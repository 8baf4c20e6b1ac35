// The application's lifecycle on the headless platform: the run loop end to
// end, Shutdown, the loading thread, shared images, deferred deletion,
// dialogs, the text table and the command line.
#include "framework/app/app_base.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "app_test_support.h"
#include "temp_folder.h"
#include "framework/graphics/graphics.h"
#include "framework/widgets/button_widget.h"

namespace Kit::testing {
namespace {

// Fills its bounds with one colour; after `clickAfter` updates it makes the
// platform report a click at (clickX, clickY).
class Panel : public Widget {
 public:
  Panel(HeadlessPlatform& platform, Color color) : platform_(platform), color_(color) {}
  void Draw(Graphics& g) override {
    g.SetColor(color_);
    g.FillRect(0, 0, width, height);
  }
  void Update() override {
    Widget::Update();
    // Every update is counted, but the click fires only on exactly the clickAfter-th one; the
    // default -1 never matches because the count starts at 1.
    if (++updates != clickAfter) return;
    // The screen's mouse is placed first, then move, press and release are queued, so the widgets
    // see one whole click at that point.
    platform_.Screen().SetMouse({clickX, clickY}, true);
    platform_.Input().InjectMouse(WM_MOUSEMOVE, clickX, clickY);
    platform_.Input().InjectMouse(WM_LBUTTONDOWN, clickX, clickY);
    platform_.Input().InjectMouse(WM_LBUTTONUP, clickX, clickY);
  }
  int updates = 0;
  int clickAfter = -1;
  int clickX = 0;
  int clickY = 0;

 private:
  HeadlessPlatform& platform_;
  Color color_;
};

// Records the clicked button's id and asks for shutdown, which is what ends Run in the first test.
class QuitListener : public ButtonListener {
 public:
  explicit QuitListener(AppBase& app) : app_(app) {}
  void OnButtonClicked(int id) override {
    clicked = id;
    app_.Shutdown();
  }
  int clicked = 0;

 private:
  AppBase& app_;
};

TEST(AppBase, RunDrawsPresentsAndEndsWhenAButtonAsksForShutdown) {
  TestApp app;
  app.Init();
  Panel panel(app.headless, Color(200, 30, 40));
  panel.SetBounds(0, 0, 800, 500);
  QuitListener listener(app);
  ButtonWidget quit(7, listener);
  quit.label = "Quit";
  quit.SetBounds(350, 530, 100, 40);
  // On the 50th update the click lands at (400, 550), inside the Quit button's 350..450 by
  // 530..570.
  panel.clickAfter = 50;
  panel.clickX = 400;
  panel.clickY = 550;
  app.GetWidgetManager().AddChild(&panel);
  app.GetWidgetManager().AddChild(&quit);

  app.Run();

  EXPECT_EQ(listener.clicked, 7);
  EXPECT_TRUE(app.IsShuttingDown());
  EXPECT_FALSE(app.IsRunning());
  // Run drove at least as many updates as the click needed before it could end.
  EXPECT_GE(panel.updates, 50);
  HeadlessDisplay& screen = app.headless.Screen();
  EXPECT_GT(screen.PresentCount(), 0);
  // The frame is 800 by 600 although the two widgets cover less of it.
  EXPECT_EQ(screen.FrameSize(), (PlatformSize{800, 600}));
  EXPECT_EQ(screen.PixelAt(100, 100), 0xFFC81E28u);  // the panel's (200, 30, 40), opaque
  EXPECT_FALSE(screen.State().shown);                // Shutdown hid the window
}

TEST(AppBase, ShutdownRunsOnceAndIgnoresLaterCalls) {
  struct CountingApp : TestApp {
    void OnShutdown() override { ++count; }
    int count = 0;
  } app;
  app.Init();
  app.Shutdown();
  app.Shutdown();
  EXPECT_EQ(app.count, 1);
  EXPECT_TRUE(app.IsShuttingDown());
  app.Run();  // returns at once
  EXPECT_FALSE(app.IsRunning());
}

// A loading job the test releases step by step.
class GatedLoadingApp : public TestApp {
 public:
  // The thread is not started by Init or Run here, so the test can call StartLoadingThread itself
  // and look at the state before it.
  GatedLoadingApp() { loadingThreadAutoStart = false; }
  void LoadResources() override {
    ++jobs;
    // One step of four done gives the 0.25 progress the test expects while the job is held.
    loadingTotal = 4;
    loadingDone = 1;
    std::unique_lock lock(mutex_);
    // Holds the loading thread until Release; the flag is set under the same mutex before
    // notify_all, so the wait cannot miss it.
    gate_.wait(lock, [this] { return released_; });
    loadingDone = 3;  // short of the total: completion still shows 1.0
  }
  void OnLoadingFinished() override {
    ++finished;
    // Taken inside the callback to show that progress already reads 1.0 when completion is
    // reported.
    progressWhenFinished = GetLoadingProgress();
    finishedOnThread = std::this_thread::get_id();
  }
  void Release() {
    {
      const std::lock_guard lock(mutex_);
      released_ = true;
    }
    gate_.notify_all();
  }

  // Atomic because the loading thread writes it while the main thread reads it.
  std::atomic<int> jobs{0};
  int finished = 0;
  double progressWhenFinished = 0.0;
  std::thread::id finishedOnThread;

 private:
  std::mutex mutex_;
  std::condition_variable gate_;
  bool released_ = false;
};

// Polls `done`, yielding between calls, and returns false after 10 seconds so an ASSERT fails
// instead of the test hanging.
template <typename Done>
bool WaitFor(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

TEST(AppBase, LoadingThreadReportsProgressAndCompletesOnTheMainThread) {
  GatedLoadingApp app;
  app.Init();
  EXPECT_DOUBLE_EQ(app.GetLoadingProgress(), 0.0);  // not started
  app.StartLoadingThread();
  ASSERT_TRUE(WaitFor([&] { return app.loadingDone == 1; }));
  EXPECT_DOUBLE_EQ(app.GetLoadingProgress(), 0.25);
  EXPECT_TRUE(app.IsLoadingThreadStarted());
  EXPECT_FALSE(app.IsLoadingCompleted());
  // A second start must not run a second job; jobs == 1 below checks this.
  app.StartLoadingThread();  // once only

  app.Release();
  // Step runs inside the poll because completion is reported through the main loop, which is why
  // OnLoadingFinished runs on the test's own thread.
  ASSERT_TRUE(WaitFor([&] {
    app.Step();
    return app.IsLoadingCompleted();
  }));
  EXPECT_EQ(app.jobs, 1);
  EXPECT_EQ(app.finished, 1);
  EXPECT_DOUBLE_EQ(app.progressWhenFinished, 1.0);
  EXPECT_DOUBLE_EQ(app.GetLoadingProgress(), 1.0);
  EXPECT_EQ(app.finishedOnThread, std::this_thread::get_id());
}

TEST(AppBase, ShutdownFromTheLoadingThreadEndsTheLoopOnTheMainThread) {
  struct QuittingApp : TestApp {
    // Shutdown is called on the loading thread; the test expects OnShutdown to run on the main
    // thread and the off-thread request to be recorded.
    void LoadResources() override { Shutdown(); }
    void OnShutdown() override { shutdownOn = std::this_thread::get_id(); }
    std::thread::id shutdownOn;
  } app;
  app.Init();
  app.Run();  // the loading thread starts by itself
  EXPECT_TRUE(app.IsShuttingDown());
  EXPECT_TRUE(app.IsShutdownRequestedOffThread());
  EXPECT_EQ(app.shutdownOn, std::this_thread::get_id());
  EXPECT_TRUE(app.IsLoadingThreadDone());
}

TEST(AppBase, AnErrorEscapingTheLoadingThreadIsShownAndEndsTheRun) {
  struct FailingApp : TestApp {
    // The exception's text becomes the one message box, the run ends, and OnLoadingFinished is
    // never called.
    void LoadResources() override { throw std::runtime_error("Image resource not found: IDB_WAGON"); }
    void OnLoadingFinished() override { ++finished; }
    int finished = 0;
  } app;
  app.Init();
  app.Run();
  EXPECT_TRUE(app.IsShuttingDown());
  EXPECT_EQ(app.finished, 0);
  const auto& boxes = app.headless.BoxLog().Shown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Image resource not found: IDB_WAGON");
}

TEST(AppBase, SharedImagesAreCountedAndPurgedOnceUnused) {
  TestApp app;
  app.Init();
  SharedImageCache& cache = app.GetSharedImageCache();
  bool created = false;
  // `created` tells whether this call made the cache entry; the second lookup finds it and sets it
  // false.
  SharedImageRef first = app.GetSharedImage("!Scratch", "v", &created);
  ASSERT_TRUE(first);
  EXPECT_TRUE(created);
  // Path and variant are both matched without regard to case, and each live reference adds one to
  // the count.
  SharedImageRef second = app.GetSharedImage("!SCRATCH", "V", &created);  // case does not matter
  EXPECT_FALSE(created);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(cache.ReferenceCount("!scratch", "v"), 2);

  first.reset();
  EXPECT_EQ(cache.ReferenceCount("!scratch", "v"), 1);
  // One reference is still held, so the update leaves the entry in place.
  app.StepUntilUpdated();
  EXPECT_EQ(cache.EntryCount(), 1u);  // still held
  second.reset();
  app.StepUntilUpdated();             // every update purges what nobody holds
  EXPECT_EQ(cache.EntryCount(), 0u);

  // A missing file gives an empty reference but still counts as created on the first lookup.
  EXPECT_FALSE(app.GetSharedImage("no/such/picture.png", "", &created));
  EXPECT_TRUE(created);
  EXPECT_FALSE(app.GetSharedImage("NO/SUCH/PICTURE.PNG", "", &created));  // the failure is remembered
  EXPECT_FALSE(created);
  app.StepUntilUpdated();
  // The remembered failure does not remain among the entries after an update.
  EXPECT_EQ(cache.EntryCount(), 0u);
}

TEST(AppBase, AWidgetDeletingItselfFromItsHandlerGoesAfterTheHandler) {
  TestApp app;
  app.Init();
  app.Activate(true);
  bool destroyed = false;
  // The test owns the widget until the handler hands that ownership to DeleteWidgetLater.
  auto owned = std::make_unique<InputLog>();
  InputLog* widget = owned.get();
  widget->destroyed = &destroyed;
  widget->SetBounds(0, 0, 800, 600);
  app.GetWidgetManager().AddChild(widget);
  // Starts true, so the check below fails if the handler never ran.
  bool destroyedInHandler = true;
  widget->onMouseDown = [&] {
    app.DeleteWidgetLater(std::move(owned));
    destroyedInHandler = destroyed;
  };
  app.headless.Input().InjectMouse(WM_LBUTTONDOWN, 10, 10);
  bool updated = false;
  // A single step; the handler runs during it but the widget must still be alive afterwards.
  app.Step(updated);  // the message step runs the handler
  EXPECT_FALSE(destroyedInHandler);
  EXPECT_FALSE(destroyed);
  // By the next update the widget is destroyed and has also left the manager's children.
  app.StepUntilUpdated();
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(app.GetWidgetManager().GetChildren().empty());
}

TEST(AppBase, DialogsAreKeptByIdAndReplaced) {
  TestApp app;
  app.Init();
  WidgetManager& widgets = app.GetWidgetManager();
  Dialog* first = app.ShowDialog(5, true, "Header", "Body text", "", Dialog::ButtonsOkCancel);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(app.GetDialogCount(), 1);
  EXPECT_EQ(app.GetDialog(5), first);
  EXPECT_EQ(widgets.GetModalWidget(), first);
  // Half the screen wide, centred, a fifth of the way down: (800 - 400) / 2, 600 / 5.
  EXPECT_EQ(first->x, 200);
  EXPECT_EQ(first->y, 120);
  EXPECT_EQ(first->width, 400);
  EXPECT_EQ(first->height, first->GetPreferredHeight(400));

  // Showing under an id already in use replaces the dialog: the old one leaves the widgets, and
  // because the new one is not modal, no modal widget remains.
  Dialog* second = app.ShowDialog(5, false, "Again", "", "", Dialog::ButtonsNone);
  EXPECT_EQ(app.GetDialogCount(), 1);
  EXPECT_EQ(app.GetDialog(5), second);
  EXPECT_FALSE(widgets.HasChild(first));
  EXPECT_EQ(widgets.GetModalWidget(), nullptr);

  // CreateDialog builds a dialog without showing it; AddDialog registers it under its id.
  app.AddDialog(app.CreateDialog(9, false, "Nine", "", "", Dialog::ButtonsNone));
  EXPECT_EQ(app.GetDialogCount(), 2);
  // ReleaseDialog gives the dialog back to the caller and removes it from the widgets.
  std::unique_ptr<Dialog> released = app.ReleaseDialog(9, true);
  ASSERT_NE(released, nullptr);
  EXPECT_FALSE(widgets.HasChild(released.get()));
  // KillDialog reports true only while a dialog with that id exists.
  EXPECT_TRUE(app.KillDialog(5));
  EXPECT_FALSE(app.KillDialog(5));
  EXPECT_EQ(app.GetDialog(5), nullptr);
  EXPECT_EQ(app.GetDialogCount(), 0);
  // The non-modal dialogs and the kills add no hooks beyond these three.
  EXPECT_EQ(app.hooks, (std::vector<std::string>{"focus lost", "modal opened", "modal closed"}));
}

TEST(AppBase, DialogButtonsBecomeApplicationButtonIds) {
  TestApp app;
  app.Init();
  app.Activate(true);
  // Hooks from activation are cleared so only the button mapping is compared.
  app.hooks.clear();
  app.OnDialogButtonPressed(7, Dialog::FirstButtonId);
  app.OnDialogButtonClicked(7, Dialog::FirstButtonId);
  app.OnDialogButtonClicked(7, Dialog::SecondButtonId);
  app.OnDialogButtonClicked(7, 5);  // not a dialog button id: ignored
  // The first button maps to 2000 plus the dialog id and the second to 3000 plus it, so dialog 7
  // gives 2007 and 3007.
  EXPECT_EQ(app.hooks, (std::vector<std::string>{"pressed 2007", "clicked 2007", "clicked 3007"}));

  // A click on the OK button of a shown dialog arrives the same way. Two
  // buttons in 400 pixels: each (400 - 48 - 8) / 2 = 172 wide, the first at
  // x = 200 + 24, y = bottom - 24 - 24.
  Dialog* dialog = app.ShowDialog(4, true, "Question", "Go on?", "", Dialog::ButtonsOkCancel);
  app.hooks.clear();
  // Twelve pixels below the top of the button row, which lies 48 pixels above the dialog's bottom.
  const int buttonY = dialog->y + dialog->height - 48 + 12;
  for (const std::uint32_t message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) {
    // x = 224 + 86 = 310, the middle of the 172-pixel first button.
    app.Deliver({message, 0, MakeLParam(224 + 86, buttonY)});
  }
  EXPECT_EQ(app.hooks, (std::vector<std::string>{"pressed 2004", "clicked 2004"}));
  EXPECT_EQ(dialog->result, Dialog::FirstButtonId);
}

TEST(AppBase, TextTableHasTheShellsDefaults) {
  TestApp app;
  // A key found in the table returns its text; the second argument is returned only for a missing
  // key, as FATAL_ERROR shows.
  EXPECT_EQ(app.LookupText("DIALOG_BUTTON_OK", "x"), "OK");
  EXPECT_EQ(app.LookupText("DIALOG_BUTTON_CANCEL", "x"), "CANCEL");
  EXPECT_EQ(app.LookupText("UP_TO_DATE_TITLE", "x"), "Up to Date");
  EXPECT_EQ(app.LookupText("NEW_VERSION_BODY", "x"),
            "There is an update available for this product.  Would you like to visit the web site to download it?");
  // The shell's defaults are exactly eight entries.
  EXPECT_EQ(app.GetTextTable().size(), 8u);
  EXPECT_EQ(app.LookupText("FATAL_ERROR", "FATAL ERROR"), "FATAL ERROR");
  app.GetTextTable().SetText("DIALOG_BUTTON_OK", "Fine");
  EXPECT_EQ(app.LookupText("DIALOG_BUTTON_OK", "x"), "Fine");
}

TEST(AppBase, AnUnknownCommandLineParameterEndsTheProgramWithZero) {
  // Init shows one box naming the parameter without its value, then throws ProgramExit with code
  // 0.
  TestApp app(TestMonitor(), {"test", "-changedir=/nowhere", "-bogus=1"});
  try {
    app.Init();
    FAIL() << "Init returned";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  const auto& boxes = app.headless.BoxLog().Shown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Invalid command line parameter: -bogus");
  // The parameter before the invalid one has already taken effect.
  EXPECT_EQ(app.GetOptions().changeDirectory, "/nowhere");
}

TEST(AppBase, ScreensaverModeSkipsTheInstanceCheckAndHidesTheCursor) {
  // Init still completes in this mode, with single-instance off and no cursor.
  TestApp app(TestMonitor(), {"test", "-screensaver"});
  app.Init();
  EXPECT_TRUE(app.GetOptions().screensaverMode);
  EXPECT_FALSE(app.singleInstance);
  EXPECT_EQ(app.GetCursor(), CURSOR_NONE);
  EXPECT_TRUE(app.IsInitialised());
}

TEST(AppBase, SettingsAreReadBeforeTheWindowAndWrittenAtShutdown) {
  TempFolder folder;
  // Settings are read from XDG_CONFIG_HOME joined with settingsKey, so this file is the one Init
  // reads.
  const ScopedEnvironment config("XDG_CONFIG_HOME", folder.path().string());
  WriteWholeFile(folder.path() / "KitTest" / "settings.ini",
                 "ScreenMode=0\nPreferredX=300\nPreferredY=200\nMusicVolume=40\nMuted=1\n");
  {
    TestApp app;
    app.settingsKey = "KitTest";
    app.Init();
    EXPECT_EQ(app.headless.Screen().Position(), (PlatformPoint{300, 200}));
    // Volumes are stored as whole percentages: 40 reads as 0.4, and 0.5 is saved as 50.
    EXPECT_DOUBLE_EQ(app.GetMusicVolume(), 0.4);
    EXPECT_TRUE(app.IsMuted());
    int inProgress = 0;
    // InProgress reads 1 while the app runs, although the file held none, and Shutdown writes it
    // back as 0.
    EXPECT_TRUE(app.ReadSettingInt("InProgress", inProgress));
    EXPECT_EQ(inProgress, 1);
    app.SetSfxVolume(0.5);
    app.Shutdown();
  }
  const std::string saved = ReadWholeFile(folder.path() / "KitTest" / "settings.ini");
  EXPECT_NE(saved.find("SfxVolume=50"), std::string::npos) << saved;
  EXPECT_NE(saved.find("InProgress=0"), std::string::npos) << saved;
  // Values loaded at start and left unchanged are written again at shutdown.
  EXPECT_NE(saved.find("Muted=1"), std::string::npos) << saved;
}

}  // namespace
}  // namespace Kit::testing

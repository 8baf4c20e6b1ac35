// A small program on the application framework (not the game): a window
// with a big panel and three buttons. "Paint" fills the panel with the next
// colour, "Dialog" opens a modal dialog whose OK paints too, "Quit" (or the
// window's close button) ends it with exit code 0.
//
//   kit_demo [-autoexit=N] [-runtime=MS] [-gamevsync]
//     -autoexit=N   N > 0 ends the program by itself after N updates
//     -runtime=MS   MS > 0 ends it once MS milliseconds passed since the first update
//     -gamevsync    the game's frame settings: updates paced by the display's
//                   refresh, and Init (after the window exists) turns the
//                   wait for the vertical blank on; the panel redraws every update
//
// Prints one line when it ends: "kit_demo: <updates> updates, <paints> paints",
// and with -runtime a second one: "kit_demo: <ms> ms".

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/app_base.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/sys_font.h"
#include "framework/widgets/button_widget.h"

namespace Kit {
namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kDialogId = 1;

enum ButtonId : int { PaintButton = 1, DialogButton = 2, QuitButton = 3 };

struct ButtonPlace {
  ButtonId id;
  const char* label;
  Rect bounds;
};

constexpr std::array<ButtonPlace, 3> kButtons{{
    {.id = PaintButton, .label = "Paint", .bounds = {20, 400, 180, 50}},
    {.id = DialogButton, .label = "Dialog", .bounds = {230, 400, 180, 50}},
    {.id = QuitButton, .label = "Quit", .bounds = {440, 400, 180, 50}},
}};

// The panel's colours: the start colour, then the paints in turn.
constexpr Rect kPanelBounds{20, 20, 600, 360};
const Color kStartColor(48, 48, 48);
const std::array<Color, 3> kPaintColors{Color(220, 40, 40), Color(40, 200, 60), Color(40, 80, 220)};

// The big panel: one colour and a line of text. It also counts the updates
// for the automatic exit.
class ColorPanel : public Widget {
 public:
  explicit ColorPanel(const Font& font) : font_(font.Duplicate()) {}

  void Draw(Graphics& g) override {
    g.SetColor(color_);
    g.FillRect(0, 0, width, height);
    g.SetFont(font_.get());
    g.SetColor(Color(255, 255, 255));
    g.DrawString("Paints: " + std::to_string(paints_), 16, 16 + font_->GetAscent());
  }
  void Update() override {
    Widget::Update();
    ++updates;
    if (animated) Invalidate();
    if (onUpdate) onUpdate(updates);
  }
  void Paint() {
    color_ = kPaintColors[static_cast<std::size_t>(paints_) % kPaintColors.size()];
    ++paints_;
    Invalidate();
  }
  int paints() const { return paints_; }

  int updates = 0;
  bool animated = false;  // redraws after every update
  std::function<void(int)> onUpdate;

 private:
  std::unique_ptr<Font> font_;
  Color color_ = kStartColor;
  int paints_ = 0;
};

class KitDemo final : public AppBase {
 public:
  KitDemo() : font_("DejaVu Sans", 14), panel_(font_) {
    productName = "KitDemo";
    windowTitle = "Kit Demo";
    width = kScreenWidth;
    height = kScreenHeight;
    noSound = true;
    autoAcceleration = true;
    // Several demos may run side by side (the window tests do).
    singleInstance = false;
  }

  void Init() override {
    AppBase::Init();  // reads the command line
    if (gameVSync_) {
      // As the game does: the window exists already when the wait is asked for.
      FrameSettings& frames = GetFrameSettings();
      frames.vsyncPacedUpdates = true;
      frames.waitForVSync = true;
      frames.softVSyncInWindow = false;
      panel_.animated = true;
    }
    panel_.SetBounds(kPanelBounds);
    panel_.onUpdate = [this](int updates) {
      if (autoExitAfter_ > 0 && updates >= autoExitAfter_) Shutdown();
      const std::uint32_t now = GetPlatform().GetClock().Ticks();
      if (updates == 1) firstUpdateTick_ = now;
      ranMs_ = now - firstUpdateTick_;
      if (runtimeMs_ > 0 && ranMs_ >= static_cast<std::uint32_t>(runtimeMs_)) Shutdown();
    };
    GetWidgetManager().AddChild(&panel_);
    for (const ButtonPlace& place : kButtons) {
      auto button = std::make_unique<ButtonWidget>(place.id, *this);
      button->label = place.label;
      button->SetButtonFont(font_);
      button->SetBounds(place.bounds);
      GetWidgetManager().AddChild(button.get());
      buttons_.push_back(std::move(button));
    }
  }

  void OnButtonClicked(int id) override {
    switch (id) {
      case PaintButton:
        panel_.Paint();
        break;
      case DialogButton:
        ShowDialog(kDialogId, true, "Kit Demo", "A dialog of the shell. OK paints the panel, CANCEL only closes.",
                   "", Dialog::ButtonsOkCancel);
        break;
      case QuitButton:
        Shutdown();
        break;
      case kDialogFirstButtonBase + kDialogId:
        panel_.Paint();
        KillDialog(kDialogId);
        break;
      case kDialogSecondButtonBase + kDialogId:
        KillDialog(kDialogId);
        break;
      default:
        break;
    }
  }

  void OnCommandLineParam(const std::string& name, const std::string& value) override {
    if (name == "-autoexit") {
      autoExitAfter_ = PositiveNumber(name, value);
    } else if (name == "-runtime") {
      runtimeMs_ = PositiveNumber(name, value);
    } else if (name == "-gamevsync") {
      gameVSync_ = true;
    } else {
      AppBase::OnCommandLineParam(name, value);
    }
  }

  void Report() const {
    std::printf("kit_demo: %d updates, %d paints\n", panel_.updates, panel_.paints());
    if (runtimeMs_ > 0) std::printf("kit_demo: %u ms\n", static_cast<unsigned>(ranMs_));
  }

 private:
  SysFont font_;
  ColorPanel panel_;
  std::vector<std::unique_ptr<ButtonWidget>> buttons_;
  int autoExitAfter_ = 0;
  int runtimeMs_ = 0;
  bool gameVSync_ = false;
  std::uint32_t firstUpdateTick_ = 0;
  std::uint32_t ranMs_ = 0;

  int PositiveNumber(const std::string& name, const std::string& value) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number <= 0) {
      ShowErrorBox(name + " needs a positive number, not \"" + value + "\"");
      ExitProgram(2);
    }
    return number;
  }
};

}  // namespace
}  // namespace Kit

int main() {
  auto demo = std::make_unique<Kit::KitDemo>();
  demo->Init();
  demo->Run();
  demo->Report();
  demo.reset();
  return 0;
}

// Fakes shared by the widget toolkit tests: a tiny font that draws solid glyph
// boxes, an application host that records what it is asked, listeners that
// log their calls and widgets that log their hooks or fill their bounds.
#pragma once

#include "framework/graphics/dd_image.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/widgets/button_listener.h"
#include "framework/widgets/dialog_host.h"
#include "framework/widgets/dialog_listener.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_delete_queue.h"
#include "framework/widgets/widget_manager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kit::test {

// Every character is a solid box `charWidth` - 1 wide from the baseline up to
// the ascent, one pixel gap to the next; draws are also logged (in
// destination coordinates).
class FakeFont : public Font {
 public:
  struct DrawCall {
    std::string text;
    int x = 0;
    int y = 0;
    Color color;
  };

  FakeFont(int ascent, int ascentPadding, int height, int lineSpacingOffset, int charWidth)
      : charWidth(charWidth), calls(std::make_shared<std::vector<DrawCall>>()) {
    mAscent = ascent;
    mAscentPadding = ascentPadding;
    mHeight = height;
    mLineSpacingOffset = lineSpacingOffset;
  }
  // What the fake host makes for a system font of `pointSize`: ascent p,
  // padding 1, height p + 4, no extra line spacing, characters p / 2 wide.
  static std::unique_ptr<FakeFont> ForPointSize(int pointSize) {
    return std::make_unique<FakeFont>(pointSize, 1, pointSize + 4, 0, pointSize / 2);
  }

  int TextWidth(std::string_view text) const override {
    return charWidth * static_cast<int>(text.size());
  }
  void DrawText(Graphics& g, int x, int y, std::string_view text, const Color& color,
                const Rect&) const override {
    calls->push_back({std::string(text), x + static_cast<int>(g.GetOriginX()),
                      y + static_cast<int>(g.GetOriginY()), color});
    Graphics glyphs(g);
    glyphs.SetColor(color);
    for (size_t i = 0; i < text.size(); ++i) {
      glyphs.FillRect(x + static_cast<int>(i) * charWidth, y - mAscent, charWidth - 1, mAscent);
    }
  }
  std::unique_ptr<Font> Duplicate() const override { return std::make_unique<FakeFont>(*this); }

  int charWidth;
  // Shared by duplicates, so a test can read what a widget's copy drew.
  std::shared_ptr<std::vector<DrawCall>> calls;
};

class RecordingDialogListener : public DialogListener {
 public:
  void OnDialogButtonPressed(int dialogId, int buttonId) override {
    log.push_back("pressed " + std::to_string(dialogId) + " " + std::to_string(buttonId));
  }
  void OnDialogButtonClicked(int dialogId, int buttonId) override {
    log.push_back("clicked " + std::to_string(dialogId) + " " + std::to_string(buttonId));
  }
  std::vector<std::string> log;
};

// The application side as the toolkit sees it.
class FakeHost : public DialogHost {
 public:
  void SetCursor(int cursor) override { cursors.push_back(cursor); }
  bool IsHardwareAccelerated() const override { return accelerated; }
  std::unique_ptr<Font> CreateSystemFont(std::string_view face, int pointSize) override {
    fontRequests.push_back(std::string(face) + " " + std::to_string(pointSize));
    if (!fontsAvailable) return nullptr;
    auto font = FakeFont::ForPointSize(pointSize);
    fontCalls = font->calls;
    return font;
  }
  void DeleteWidgetLater(std::unique_ptr<Widget> widget) override {
    deleteQueue.Add(std::move(widget), stepDepth);
  }
  std::string LookupText(std::string_view id, std::string_view fallback) const override {
    const auto found = texts.find(std::string(id));
    return found != texts.end() ? found->second : std::string(fallback);
  }
  DialogListener& GetDefaultDialogListener() override { return dialogListener; }
  bool Step() override {
    ++steps;
    return onStep ? onStep() : false;
  }
  bool KillDialog(int dialogId) override {
    killed.push_back(dialogId);
    return onKill ? onKill(dialogId) : false;
  }

  bool accelerated = false;
  bool fontsAvailable = true;
  std::vector<int> cursors;
  std::vector<std::string> fontRequests;
  std::shared_ptr<std::vector<FakeFont::DrawCall>> fontCalls;
  WidgetDeleteQueue deleteQueue;
  int stepDepth = 0;
  std::map<std::string, std::string> texts;
  RecordingDialogListener dialogListener;
  int steps = 0;
  std::function<bool()> onStep;
  std::vector<int> killed;
  std::function<bool(int)> onKill;
};

// Logs every hook with its arguments; optional actions run inside hooks.
class RecordingWidget : public Widget {
 public:
  explicit RecordingWidget(std::string widgetName = "w") : name(std::move(widgetName)) {}

  void Update() override {
    Widget::Update();
    log.push_back("update");
    if (onUpdate) onUpdate();
  }
  void MouseEnter() override { log.push_back("enter"); }
  void MouseLeave() override { log.push_back("leave"); }
  void MouseMove(int x, int y) override { Log("move", x, y); }
  using Widget::MouseDown;
  using Widget::MouseUp;
  void MouseDown(int x, int y, int button, int count) override {
    Log("down", x, y, button, count);
    if (onMouseDown) onMouseDown();
  }
  void MouseUp(int x, int y, int button, int count) override { Log("up", x, y, button, count); }
  void MouseDrag(int x, int y) override { Log("drag", x, y); }
  void MouseWheel(int delta) override { log.push_back("wheel " + std::to_string(delta)); }
  void KeyDown(int key) override {
    log.push_back("keydown " + std::to_string(key));
    Widget::KeyDown(key);
  }
  void KeyUp(int key) override { log.push_back("keyup " + std::to_string(key)); }
  void KeyChar(char ch) override { log.push_back(std::string("char ") + ch); }
  void OnFocusGained() override {
    Widget::OnFocusGained();
    log.push_back("focus gained");
  }
  void OnFocusLost() override {
    Widget::OnFocusLost();
    log.push_back("focus lost");
  }
  void OnOrderChanged() override { log.push_back("order changed"); }

  // Log entries with the given prefix.
  int Count(std::string_view prefix) const {
    int n = 0;
    for (const auto& entry : log) n += entry.starts_with(prefix) ? 1 : 0;
    return n;
  }

  std::string name;
  std::vector<std::string> log;
  std::function<void()> onUpdate;
  std::function<void()> onMouseDown;

 private:
  void Log(const char* what, int a, int b) {
    log.push_back(std::string(what) + " " + std::to_string(a) + "," + std::to_string(b));
  }
  void Log(const char* what, int a, int b, int c, int d) {
    log.push_back(std::string(what) + " " + std::to_string(a) + "," + std::to_string(b) + "," +
                  std::to_string(c) + "," + std::to_string(d));
  }
};

// Fills its bounds with one colour and counts its draws.
class SolidWidget : public Widget {
 public:
  explicit SolidWidget(Color color = Color::White) : fill(color) {}
  void Draw(Graphics& g) override {
    ++draws;
    g.SetColor(fill);
    g.FillRect(0, 0, width, height);
  }
  Color fill;
  int draws = 0;
};

// A manager on a fake host with a screen (100 x 80 unless given) mapped one
// to one and an opaque black back buffer of that size.
struct ManagerFixture {
  explicit ManagerFixture(int screenWidth = 100, int screenHeight = 80)
      : manager(host), backBuffer(screenWidth, screenHeight) {
    manager.SetMouseMapping({0, 0, screenWidth, screenHeight}, {0, 0, screenWidth, screenHeight});
    manager.SetBackBuffer(&backBuffer);
  }
  uint32_t Pixel(int x, int y) const { return backBuffer.GetPixel(x, y); }

  FakeHost host;
  WidgetManager manager;
  DDImage backBuffer;
};

inline uint32_t Packed(const Color& color) { return color.ToInt(); }

}  // namespace Kit::test

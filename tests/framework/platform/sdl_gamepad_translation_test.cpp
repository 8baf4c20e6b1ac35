// SDL's controller events to key messages, fed with synthetic events, and
// the headless back end giving the same messages for the same play.
#include <gtest/gtest.h>

#include <variant>

#include "framework/platform/headless_platform.h"
#include "framework/platform/sdl_event_translation.h"
#include "gamepad_test_support.h"

namespace Kit {
namespace {

using namespace gamepad_testing;

// This is the controller id announced to the translator. Events from any other id are ignored, as
// ControllersNotAnnouncedAreIgnored shows.
constexpr GamepadId kPad = 4;

SDL_Event ControllerButton(bool down, SDL_GameControllerButton button, GamepadId pad = kPad) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.which = pad;
  event.cbutton.button = static_cast<Uint8>(button);
  event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return event;
}

SDL_Event ControllerAxis(SDL_GameControllerAxis axis, int value, GamepadId pad = kPad) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = pad;
  event.caxis.axis = static_cast<Uint8>(axis);
  // The value is cast to Sint16, so callers keep it within -32768 to 32767.
  event.caxis.value = static_cast<Sint16>(value);
  return event;
}

SDL_Event ControllerRemoved(GamepadId pad = kPad) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERDEVICEREMOVED;
  event.cdevice.which = pad;
  return event;
}

class GamepadTranslatorTest : public ::testing::Test {
 protected:
  // Events count only from a pad the translator was told about, so the fixture announces kPad
  // before any test translates.
  GamepadTranslatorTest() { translator.GamepadConnected(kPad); }
  Messages Translate(const SDL_Event& event) {
    Messages out;
    translator.Translate(event, out);
    return out;
  }
  SdlEventTranslator translator;
};

TEST_F(GamepadTranslatorTest, SdlButtonsReachTheirKeys) {
  const struct {
    SDL_GameControllerButton button;
    int vk;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_A, VK_RETURN},         {SDL_CONTROLLER_BUTTON_B, VK_ESCAPE},
      {SDL_CONTROLLER_BUTTON_START, 'P'},           {SDL_CONTROLLER_BUTTON_BACK, VK_TAB},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, VK_UP},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, VK_DOWN},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VK_LEFT},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VK_RIGHT},
      {SDL_CONTROLLER_BUTTON_X, 0},                 {SDL_CONTROLLER_BUTTON_GUIDE, 0},
      {SDL_CONTROLLER_BUTTON_PADDLE1, 0},           {SDL_CONTROLLER_BUTTON_TOUCHPAD, 0},
  };
  // Each button is pressed and then released. A vk of 0 marks a button mapped to nothing, which
  // must give no message either way.
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    const Messages down = Translate(ControllerButton(true, c.button));
    const Messages up = Translate(ControllerButton(false, c.button));
    if (c.vk == 0) {
      EXPECT_TRUE(down.empty());
      EXPECT_TRUE(up.empty());
      continue;
    }
    ASSERT_FALSE(down.empty());
    // Only the first down message is compared, because keys such as Return, Escape and Tab also
    // send a Char after the press. The release must be exactly one Up.
    EXPECT_EQ(Described({down[0]}), Described({Down(c.vk)}));
    EXPECT_EQ(Described(up), Described({Up(c.vk)}));
  }
}

TEST_F(GamepadTranslatorTest, TheLeftStickIsTheArrowsAndTheRestIsIgnored) {
  // The stick uses two limits. A value exactly at minus the press threshold already presses Up. A
  // value just outside the release threshold keeps it held without a message, and 0 releases it.
  EXPECT_EQ(Described(Translate(ControllerAxis(SDL_CONTROLLER_AXIS_LEFTY, -kStickPressThreshold))),
            Described({Down(VK_UP)}));
  EXPECT_TRUE(Translate(ControllerAxis(SDL_CONTROLLER_AXIS_LEFTY, -kStickReleaseThreshold - 1)).empty());
  EXPECT_EQ(Described(Translate(ControllerAxis(SDL_CONTROLLER_AXIS_LEFTY, 0))), Described({Up(VK_UP)}));
  // Positive X is right, and full deflection presses Right.
  EXPECT_EQ(Described(Translate(ControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767))), Described({Down(VK_RIGHT)}));
  // The right stick and the triggers are mapped to nothing.
  EXPECT_TRUE(Translate(ControllerAxis(SDL_CONTROLLER_AXIS_RIGHTY, 32767)).empty());
  EXPECT_TRUE(Translate(ControllerAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767)).empty());
}

TEST_F(GamepadTranslatorTest, RemovalReleasesHeldKeysAndLaterEventsAreIgnored) {
  Translate(ControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000));
  Translate(ControllerButton(true, SDL_CONTROLLER_BUTTON_A));
  // The removal releases every key the pad still holds. The test expects the button's Return
  // before the stick's Left.
  EXPECT_EQ(Described(Translate(ControllerRemoved())), Described({Up(VK_RETURN), Up(VK_LEFT)}));
  // After the removal the pad is forgotten, so even the release of the held button produces
  // nothing.
  EXPECT_TRUE(Translate(ControllerButton(false, SDL_CONTROLLER_BUTTON_A)).empty());
  EXPECT_TRUE(Translate(ControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000)).empty());
}

TEST_F(GamepadTranslatorTest, ControllersNotAnnouncedAreIgnored) {
  EXPECT_TRUE(Translate(ControllerButton(true, SDL_CONTROLLER_BUTTON_A, kPad + 1)).empty());
  EXPECT_TRUE(Translate(ControllerRemoved(kPad + 1)).empty());
}

TEST_F(GamepadTranslatorTest, AResetForgetsHeldKeysButKeepsTheController) {
  Translate(ControllerButton(true, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  // Reset forgets the held Down key without sending its Up, so the later release has nothing to
  // release. The pad stays announced, so B still plays and gives Escape with its Char.
  translator.Reset();
  EXPECT_TRUE(Translate(ControllerButton(false, SDL_CONTROLLER_BUTTON_DPAD_DOWN)).empty());
  EXPECT_EQ(Described(Translate(ControllerButton(true, SDL_CONTROLLER_BUTTON_B))),
            Described({Down(VK_ESCAPE), Char(VK_ESCAPE)}));
}

// One step of play, as both back ends are given it.
struct PlayStep {
  // The variant lets one play list drive both button and axis injection in the same order.
  std::variant<GamepadButton, GamepadAxis> control;
  int value;  // button: 1 down, 0 up; axis: its value
};

TEST(GamepadBackEnds, HeadlessInjectionGivesTheSameMessagesAsSdl) {
  // Traced through the translator: A gives Down, Char and Up Return. LeftX 20000 presses Right,
  // and the d-pad Right adds nothing while the stick holds it. LeftX 12000 still holds Right, and
  // only LeftX 3000 releases it once both have let go. LeftY -32768 presses Up, and LeftY 32767
  // releases Up and presses Down.
  const PlayStep play[] = {
      {GamepadButton::A, 1},         {GamepadButton::A, 0},         {GamepadAxis::LeftX, 20000},
      {GamepadButton::DpadRight, 1}, {GamepadAxis::LeftX, 12000},   {GamepadButton::DpadRight, 0},
      {GamepadAxis::LeftX, 3000},    {GamepadAxis::LeftY, -32768},  {GamepadButton::Start, 1},
      {GamepadButton::Back, 1},      {GamepadButton::Back, 0},      {GamepadButton::B, 1},
      {GamepadAxis::LeftY, 32767},
  };
  const auto sdlButton = [](GamepadButton b) {
    switch (b) {
      case GamepadButton::A: return SDL_CONTROLLER_BUTTON_A;
      case GamepadButton::B: return SDL_CONTROLLER_BUTTON_B;
      case GamepadButton::Back: return SDL_CONTROLLER_BUTTON_BACK;
      case GamepadButton::Start: return SDL_CONTROLLER_BUTTON_START;
      // Every other button maps to the d-pad's Right, and only DpadRight reaches this branch in
      // the play.
      default: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    }
  };
  const auto sdlAxis = [](GamepadAxis a) {
    // Only the left stick's two axes appear in the play.
    return a == GamepadAxis::LeftX ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
  };

  SdlEventTranslator translator;
  translator.GamepadConnected(kPad);
  Messages fromSdl;
  HeadlessPlatform platform;
  HeadlessEventPump& input = platform.Input();
  // The headless pump queues what is injected until Pump, while the SDL translator writes into
  // fromSdl at once. Both ends are fed the same steps in the same order.
  input.InjectGamepadAdded(kPad);
  for (const PlayStep& step : play) {
    if (const auto* button = std::get_if<GamepadButton>(&step.control)) {
      translator.Translate(ControllerButton(step.value != 0, sdlButton(*button)), fromSdl);
      input.InjectGamepadButton(kPad, *button, step.value != 0);
    } else {
      const GamepadAxis axis = std::get<GamepadAxis>(step.control);
      translator.Translate(ControllerAxis(sdlAxis(axis), step.value), fromSdl);
      input.InjectGamepadAxis(kPad, axis, step.value);
    }
  }
  // The removal comes last so that it releases the Escape, P and Down keys still held.
  translator.Translate(ControllerRemoved(), fromSdl);
  input.InjectGamepadRemoved(kPad);

  Messages fromHeadless;
  platform.GetEvents().Pump([&](const PlatformMessage& m) { fromHeadless.push_back(m); });
  // The two lists are compared in described form, one entry per message in order, so any
  // difference in kind, key or order fails.
  EXPECT_EQ(Described(fromHeadless), Described(fromSdl));
  // The play itself: Enter, Right (held by the stick and the d-pad), Up,
  // then the rest let go by the removal.
  EXPECT_EQ(Described(fromSdl),
            Described({Down(VK_RETURN), Char(VK_RETURN), Up(VK_RETURN), Down(VK_RIGHT), Up(VK_RIGHT), Down(VK_UP),
                       Down('P'), Down(VK_TAB), Char(VK_TAB), Up(VK_TAB), Down(VK_ESCAPE), Char(VK_ESCAPE),
                       Up(VK_UP), Down(VK_DOWN), Up(VK_ESCAPE), Up('P'), Up(VK_DOWN)}));
}

}  // namespace
}  // namespace Kit

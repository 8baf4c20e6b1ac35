// Mouse click codes, the virtual-key codes the toolkit reacts to and the
// cursor numbers it asks the application for.
#pragma once

namespace Kit {

namespace ClickCode {
inline constexpr int Left = 1;
inline constexpr int LeftDouble = 2;
inline constexpr int Right = -1;
inline constexpr int RightDouble = -2;
inline constexpr int Middle = 3;
}  // namespace ClickCode

// The platform's virtual-key codes (the values the platform layer translates to).
namespace KeyCode {
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Escape = 27;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
}  // namespace KeyCode

namespace CursorNumber {
inline constexpr int Arrow = 0;
inline constexpr int Hand = 1;
inline constexpr int DraggingHand = 2;
}  // namespace CursorNumber

}  // namespace Kit

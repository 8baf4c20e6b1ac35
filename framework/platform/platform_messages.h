// The queued messages the platform hands to the shell, in the Windows-like
// form the shell's message handler reads: a message number and two
// parameters packed as the table below says. Shared by every back end.
//
// Packing:
//   key down/up (WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP):
//     wParam = virtual key code (VK_*); lParam = repeat count 1 in bits 0-15,
//     bit 29 Alt held, bit 30 key was already down (auto-repeat), bit 31 key up.
//   WM_CHAR: wParam = the character as a Unicode code point (equal to the
//     Latin-1 byte below 256); Backspace, Tab, Enter and Esc also give one.
//   mouse messages (WM_MOUSEMOVE .. WM_MBUTTONDBLCLK): lParam = logical x and y
//     in the signed low and high words; wParam = MK_* flags of held buttons/keys.
//   WM_MOUSEWHEEL: high word of wParam = signed delta, 120 per notch, positive
//     away from the user; low word = MK_* flags; lParam = logical x, y.
//   WM_ACTIVATEAPP: wParam 1 gained, 0 lost.
//   WM_SIZE: wParam SIZE_MINIMIZED, SIZE_RESTORED or SIZE_MAXIMIZED; lParam 0.
//   WM_MOVE: lParam = client area's screen x, y (signed low, high words).
//   WM_CLOSE, WM_PAINT, WM_DISPLAYCHANGE: no parameters.
//   WM_INSTANCE_NOTIFY: a second start asked this one to come forward;
//     wParam, lParam as that start sent them (both 0).
#pragma once

#include <cstdint>
#include <string_view>

namespace Kit {

struct PlatformMessage {
  std::uint32_t message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  friend bool operator==(const PlatformMessage&, const PlatformMessage&) = default;
};

// Message numbers (the values the Windows API uses, so tables read alike).
inline constexpr std::uint32_t WM_MOVE = 0x0003;
inline constexpr std::uint32_t WM_SIZE = 0x0005;
inline constexpr std::uint32_t WM_PAINT = 0x000F;
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_SYSCOLORCHANGE = 0x0015;
inline constexpr std::uint32_t WM_ENDSESSION = 0x0016;
inline constexpr std::uint32_t WM_ACTIVATEAPP = 0x001C;
inline constexpr std::uint32_t WM_DISPLAYCHANGE = 0x007E;
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_KEYUP = 0x0101;
inline constexpr std::uint32_t WM_CHAR = 0x0102;
inline constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr std::uint32_t WM_SYSKEYUP = 0x0105;
inline constexpr std::uint32_t WM_SYSCHAR = 0x0106;
inline constexpr std::uint32_t WM_TIMER = 0x0113;
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr std::uint32_t WM_RBUTTONDBLCLK = 0x0206;
inline constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
inline constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
inline constexpr std::uint32_t WM_MBUTTONDBLCLK = 0x0209;
inline constexpr std::uint32_t WM_MOUSEWHEEL = 0x020A;
inline constexpr std::uint32_t WM_APP = 0x8000;
// The "<productName>Notify" message of the single-instance check.
inline constexpr std::uint32_t WM_INSTANCE_NOTIFY = WM_APP + 1;

inline constexpr std::uintptr_t SIZE_RESTORED = 0;
inline constexpr std::uintptr_t SIZE_MINIMIZED = 1;
inline constexpr std::uintptr_t SIZE_MAXIMIZED = 2;

inline constexpr std::uintptr_t MK_LBUTTON = 0x0001;
inline constexpr std::uintptr_t MK_RBUTTON = 0x0002;
inline constexpr std::uintptr_t MK_SHIFT = 0x0004;
inline constexpr std::uintptr_t MK_CONTROL = 0x0008;
inline constexpr std::uintptr_t MK_MBUTTON = 0x0010;

inline constexpr int WHEEL_DELTA = 120;

// Key-message lParam bits.
inline constexpr std::intptr_t KEY_ALT_HELD = std::intptr_t{1} << 29;
inline constexpr std::intptr_t KEY_WAS_DOWN = std::intptr_t{1} << 30;
inline constexpr std::intptr_t KEY_RELEASED = std::intptr_t{1} << 31;

// Virtual key codes. Letters are 'A'..'Z' (65-90), digits '0'..'9' (48-57).
inline constexpr int VK_BACK = 8;
inline constexpr int VK_TAB = 9;
inline constexpr int VK_CLEAR = 12;
inline constexpr int VK_RETURN = 13;
inline constexpr int VK_SHIFT = 16;
inline constexpr int VK_CONTROL = 17;
inline constexpr int VK_MENU = 18;  // Alt
inline constexpr int VK_PAUSE = 19;
inline constexpr int VK_CAPITAL = 20;
inline constexpr int VK_ESCAPE = 27;
inline constexpr int VK_SPACE = 32;
inline constexpr int VK_PRIOR = 33;  // Page Up
inline constexpr int VK_NEXT = 34;   // Page Down
inline constexpr int VK_END = 35;
inline constexpr int VK_HOME = 36;
inline constexpr int VK_LEFT = 37;
inline constexpr int VK_UP = 38;
inline constexpr int VK_RIGHT = 39;
inline constexpr int VK_DOWN = 40;
inline constexpr int VK_SNAPSHOT = 44;  // Print Screen
inline constexpr int VK_INSERT = 45;
inline constexpr int VK_DELETE = 46;
inline constexpr int VK_LWIN = 91;
inline constexpr int VK_RWIN = 92;
inline constexpr int VK_APPS = 93;
inline constexpr int VK_NUMPAD0 = 96;  // .. VK_NUMPAD9 = 105
inline constexpr int VK_MULTIPLY = 106;
inline constexpr int VK_ADD = 107;
inline constexpr int VK_SUBTRACT = 109;
inline constexpr int VK_DECIMAL = 110;
inline constexpr int VK_DIVIDE = 111;
inline constexpr int VK_F1 = 112;  // .. VK_F24 = 135
inline constexpr int VK_F4 = 115;
inline constexpr int VK_F10 = 121;
inline constexpr int VK_NUMLOCK = 144;
inline constexpr int VK_SCROLL = 145;
inline constexpr int VK_OEM_1 = 186;       // ;:
inline constexpr int VK_OEM_PLUS = 187;    // =+
inline constexpr int VK_OEM_COMMA = 188;   // ,<
inline constexpr int VK_OEM_MINUS = 189;   // -_
inline constexpr int VK_OEM_PERIOD = 190;  // .>
inline constexpr int VK_OEM_2 = 191;       // /?
inline constexpr int VK_OEM_3 = 192;       // `~
inline constexpr int VK_OEM_4 = 219;       // [{
inline constexpr int VK_OEM_5 = 220;       // backslash |
inline constexpr int VK_OEM_6 = 221;       // ]}
inline constexpr int VK_OEM_7 = 222;       // '"
inline constexpr int VK_OEM_102 = 226;     // the extra key of ISO keyboards

// Two signed 16-bit words packed as the Windows MAKELPARAM does.
constexpr std::intptr_t MakeLParam(int low, int high) {
  return static_cast<std::intptr_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(low)) |
                                    (static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16));
}
constexpr std::uintptr_t MakeWParam(int low, int high) {
  return static_cast<std::uintptr_t>(static_cast<std::uint32_t>(MakeLParam(low, high)));
}
constexpr int LowSignedWord(std::uintptr_t value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}
constexpr int HighSignedWord(std::uintptr_t value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>((value >> 16) & 0xFFFF));
}

constexpr bool IsMouseMessage(std::uint32_t message) {
  return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

// The character a key press also queues after its WM_KEYDOWN, as a Windows
// message loop derives it; 0 for a key without one.
constexpr int CharacterForKey(int vk) {
  return vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE ? vk : 0;
}

// "WM_KEYDOWN" and so on, for debug lines; empty for an unknown number.
std::string_view MessageName(std::uint32_t message);

}  // namespace Kit

#pragma once
// A key as the programs read it: one character, or character 0 followed by
// the PC scan code of an extended key.
#include <cstdint>
#include <string>

namespace kesp {

struct Key {
  std::uint8_t ch = 0;    // the character; 0 for an extended key
  std::uint8_t scan = 0;  // the scan code of an extended key, else 0

  static constexpr Key Char(std::uint8_t c) { return Key{c, 0}; }
  static constexpr Key Extended(std::uint8_t code) { return Key{0, code}; }

  constexpr bool IsExtended() const { return ch == 0; }
  constexpr bool IsChar(std::uint8_t c) const { return ch == c && c != 0; }
  constexpr bool IsExtended(std::uint8_t code) const { return ch == 0 && scan == code; }
  friend constexpr bool operator==(Key, Key) = default;
};

// Readable names for the key values used throughout the package.
namespace keys {
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
inline constexpr std::uint8_t kF1 = 59;   // F1 to F10 are 59 to 68
inline constexpr std::uint8_t kF11 = 133;  // F11 and F12 are 133 and 134
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kAltH = 35;

inline constexpr Key Enter = Key::Char(kEnter);
inline constexpr Key Esc = Key::Char(kEsc);
inline constexpr Key Up = Key::Extended(kUp);
inline constexpr Key Down = Key::Extended(kDown);
inline constexpr Key Left = Key::Extended(kLeft);
inline constexpr Key Right = Key::Extended(kRight);
inline constexpr Key Home = Key::Extended(kHome);
inline constexpr Key End = Key::Extended(kEnd);
inline constexpr Key AltH = Key::Extended(kAltH);
inline constexpr Key ShiftTab = Key::Extended(kShiftTab);
// F1 to F12.
constexpr Key F(int n) { return Key::Extended(static_cast<std::uint8_t>(n <= 10 ? kF1 + n - 1 : kF11 + n - 11)); }
}  // namespace keys

// "Up", "Alt+H", "'x'", ... for test messages.
std::string Describe(Key key);

}  // namespace kesp

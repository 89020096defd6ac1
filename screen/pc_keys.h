#pragma once
// The PC keyboard as the programs read it: what each key gives alone and with
// Shift, Ctrl or Alt held, as the PC's enhanced keyboard gives it. The
// terminal's key decoder and the browser's page both take their codes from
// these tables, which name the keys as browsers do (KeyboardEvent.key for the
// named keys, KeyboardEvent.code for the places of the typewriter keys).
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "screen/key.h"

namespace kesp {

// The modifiers held with a key, as bits; the eight combinations are 0-7.
inline constexpr unsigned kShift = 1, kCtrl = 2, kAlt = 4;
inline constexpr unsigned kModifierCombinations = 8;

// What a key gives where it gives the programs nothing, and where a
// typewriter key types its character (which the keyboard's layout decides).
inline constexpr Key kNoKey{};

// A key alone and with each modifier.
struct KeyCodes {
  Key plain, shift, ctrl, alt;
};

// The code with the modifiers `held`: of several, Alt counts, then Ctrl, then
// Shift, as on the PC.
constexpr Key CodeWith(const KeyCodes& codes, unsigned held) {
  if (held & kAlt) return codes.alt;
  if (held & kCtrl) return codes.ctrl;
  if (held & kShift) return codes.shift;
  return codes.plain;
}

struct NamedKey {
  std::string_view name;
  KeyCodes codes;
};

namespace pc_keys_detail {
constexpr Key X(std::uint8_t code) { return Key::Extended(code); }
constexpr Key C(std::uint8_t ch) { return Key::Char(ch); }
}  // namespace pc_keys_detail

// Shift with a cursor or editing key is the plain key; F1-F10 with Shift are
// 84-93, with Ctrl 94-103, with Alt 104-113.
inline constexpr std::array<NamedKey, 26> kNamedKeys = [] {
  using namespace pc_keys_detail;
  using namespace keys;
  return std::array<NamedKey, 26>{{
      {"ArrowUp", {X(kUp), X(kUp), X(141), X(152)}},
      {"ArrowDown", {X(kDown), X(kDown), X(145), X(160)}},
      {"ArrowLeft", {X(kLeft), X(kLeft), X(115), X(155)}},
      {"ArrowRight", {X(kRight), X(kRight), X(116), X(157)}},
      {"Home", {X(kHome), X(kHome), X(119), X(151)}},
      {"End", {X(kEnd), X(kEnd), X(117), X(159)}},
      {"PageUp", {X(kPgUp), X(kPgUp), X(132), X(153)}},
      {"PageDown", {X(kPgDn), X(kPgDn), X(118), X(161)}},
      {"Insert", {X(kIns), X(kIns), X(146), X(162)}},
      {"Delete", {X(kDel), X(kDel), X(147), X(163)}},
      {"Enter", {C(kEnter), C(kEnter), C(10), X(28)}},
      {"Escape", {C(kEsc), C(kEsc), C(kEsc), X(1)}},
      {"Backspace", {C(kBackspace), C(kBackspace), C(127), X(14)}},
      {"Tab", {C(kTab), X(kShiftTab), X(148), X(165)}},
      {"F1", {F(1), X(84), X(94), X(104)}},
      {"F2", {F(2), X(85), X(95), X(105)}},
      {"F3", {F(3), X(86), X(96), X(106)}},
      {"F4", {F(4), X(87), X(97), X(107)}},
      {"F5", {F(5), X(88), X(98), X(108)}},
      {"F6", {F(6), X(89), X(99), X(109)}},
      {"F7", {F(7), X(90), X(100), X(110)}},
      {"F8", {F(8), X(91), X(101), X(111)}},
      {"F9", {F(9), X(92), X(102), X(112)}},
      {"F10", {F(10), X(93), X(103), X(113)}},
      {"F11", {F(11), X(135), X(137), X(139)}},
      {"F12", {F(12), X(136), X(138), X(140)}},
  }};
}();

// A key of the typewriter rows: its character (unshifted, as on a US
// keyboard), its place, and what Ctrl and Alt with it give.
struct TypewriterKey {
  char character;
  std::string_view place;
  KeyCodes codes;  // plain and shift kNoKey: the key types its character
};

namespace pc_keys_detail {
// Ctrl with a letter gives its place in the alphabet (Ctrl+A 1 ... Ctrl+Z
// 26); Alt with it, the key's scan code.
constexpr TypewriterKey Letter(char letter, std::string_view place, std::uint8_t scan) {
  return {letter, place, {kNoKey, kNoKey, C(static_cast<std::uint8_t>(letter - 'a' + 1)), X(scan)}};
}
// Alt with a key of the digit row gives its code; Ctrl with it, nothing.
constexpr TypewriterKey DigitRow(char character, std::string_view place, std::uint8_t code) {
  return {character, place, {kNoKey, kNoKey, kNoKey, X(code)}};
}
}  // namespace pc_keys_detail

inline constexpr std::array<TypewriterKey, 38> kTypewriterKeys = [] {
  using namespace pc_keys_detail;
  return std::array<TypewriterKey, 38>{{
      Letter('q', "KeyQ", 16), Letter('w', "KeyW", 17), Letter('e', "KeyE", 18), Letter('r', "KeyR", 19),
      Letter('t', "KeyT", 20), Letter('y', "KeyY", 21), Letter('u', "KeyU", 22), Letter('i', "KeyI", 23),
      Letter('o', "KeyO", 24), Letter('p', "KeyP", 25),
      Letter('a', "KeyA", 30), Letter('s', "KeyS", 31), Letter('d', "KeyD", 32), Letter('f', "KeyF", 33),
      Letter('g', "KeyG", 34), Letter('h', "KeyH", keys::kAltH), Letter('j', "KeyJ", 36), Letter('k', "KeyK", 37),
      Letter('l', "KeyL", 38),
      Letter('z', "KeyZ", 44), Letter('x', "KeyX", 45), Letter('c', "KeyC", 46), Letter('v', "KeyV", 47),
      Letter('b', "KeyB", 48), Letter('n', "KeyN", 49), Letter('m', "KeyM", 50),
      DigitRow('1', "Digit1", 120), DigitRow('2', "Digit2", 121), DigitRow('3', "Digit3", 122),
      DigitRow('4', "Digit4", 123), DigitRow('5', "Digit5", 124), DigitRow('6', "Digit6", 125),
      DigitRow('7', "Digit7", 126), DigitRow('8', "Digit8", 127), DigitRow('9', "Digit9", 128),
      DigitRow('0', "Digit0", 129), DigitRow('-', "Minus", 130), DigitRow('=', "Equal", 131),
  }};
}();

// The codes of the named key `name`; naming a key the table lacks does not compile where it is constant.
constexpr const KeyCodes& NamedKeyCodes(std::string_view name) {
  for (const NamedKey& key : kNamedKeys) {
    if (key.name == name) return key.codes;
  }
  throw std::invalid_argument("no such named key");
}

// The typewriter key of `character` (a letter in either case, a digit,
// minus or equals); null for any other character.
constexpr const TypewriterKey* TypewriterKeyOf(char character) {
  const char unshifted = character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
  for (const TypewriterKey& key : kTypewriterKeys) {
    if (key.character == unshifted) return &key;
  }
  return nullptr;
}

// The code Alt with the key of `character` gives; kNoKey for a character
// of no typewriter key.
constexpr Key AltCode(char character) {
  const TypewriterKey* key = TypewriterKeyOf(character);
  return key != nullptr ? key->codes.alt : kNoKey;
}

}  // namespace kesp

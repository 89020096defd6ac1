#pragma once
// What a person gives the console: keys, and pointer events on the cells of
// the screen (a mouse's buttons and wheel, a finger on a touch screen). The
// console only carries them; what a pointer event means is the toolkit's to
// decide at each kind of wait.
#include <cstdint>
#include <string>
#include <variant>

#include "screen/key.h"

namespace kesp {

enum class PointerButton : std::uint8_t { Left, Middle, Right };

enum class PointerAction : std::uint8_t { Press, Release, WheelUp, WheelDown };

// A button pressed or released, or the wheel turned a step, over a cell of
// the screen (row and column 1-based). A terminal's decoder gives the cell of
// the terminal, which its back end places on the screen.
struct PointerEvent {
  PointerAction action = PointerAction::Press;
  PointerButton button = PointerButton::Left;  // of a press or a release
  int row = 0, column = 0;
  friend constexpr bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

using Input = std::variant<Key, PointerEvent>;

// "left press at 8,40", "wheel down at 1,1", ... for test messages.
std::string Describe(const PointerEvent& event);
std::string Describe(const Input& input);

}  // namespace kesp

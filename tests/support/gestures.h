#pragma once
// Pointer events for a script of the headless console, as a person makes
// them: a click is its button's press and release over one cell.
#include <vector>

#include "screen/input.h"

namespace kesp::test {

using Inputs = std::vector<Input>;

inline Inputs Press(int row, int column, PointerButton button = PointerButton::Left) {
  return {PointerEvent{PointerAction::Press, button, row, column}};
}
inline Inputs Release(int row, int column, PointerButton button = PointerButton::Left) {
  return {PointerEvent{PointerAction::Release, button, row, column}};
}
inline Inputs Click(int row, int column, PointerButton button = PointerButton::Left) {
  return {PointerEvent{PointerAction::Press, button, row, column}, PointerEvent{PointerAction::Release, button, row, column}};
}
inline Inputs RightClick(int row, int column) { return Click(row, column, PointerButton::Right); }
// Steps of the wheel over the middle of the screen.
inline Inputs Wheel(PointerAction step, int steps = 1) {
  return Inputs(static_cast<std::size_t>(steps), PointerEvent{step, PointerButton::Left, 12, 40});
}

// The inputs of `first`, then those of `then`.
inline Inputs operator+(Inputs first, const Inputs& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

}  // namespace kesp::test

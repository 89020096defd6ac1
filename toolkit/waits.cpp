#include "toolkit/waits.h"

#include <optional>

namespace kesp {
namespace {

// A button released over the cell it was pressed on.
struct Click {
  PointerButton button = PointerButton::Left;
  int row = 0, column = 0;
};

// The clicks that a wait's presses and releases make: a press is held until
// the release of its button, and released on another cell it is no click.
class PressesAndReleases {
 public:
  // The click that `event` ends, if any.
  std::optional<Click> Take(const PointerEvent& event);

 private:
  bool held_ = false;  // a button is down since `pressed_`
  PointerEvent pressed_;
};

bool SameCell(const PointerEvent& a, const PointerEvent& b) { return a.row == b.row && a.column == b.column; }

std::optional<Click> PressesAndReleases::Take(const PointerEvent& event) {
  if (event.action == PointerAction::Press) {
    held_ = true;
    pressed_ = event;
  } else if (event.action == PointerAction::Release) {
    const bool click = held_ && pressed_.button == event.button && SameCell(pressed_, event);
    held_ = false;
    if (click) return Click{event.button, event.row, event.column};
  }
  return std::nullopt;
}

// The entry that a click lands on; 0 for none.
int EntryAt(const MenuPlace& place, const Click& click) {
  const int entry = click.row - place.top;
  const bool inEntry = click.column > place.left && click.column <= place.left + place.width;
  return entry >= 1 && entry <= place.last && inEntry ? entry : 0;
}

// The hot key whose label a click lands on: the label's first letter.
std::optional<Key> HotKeyAt(std::span<const TextAt> labels, const Click& click) {
  for (const TextAt& label : labels) {
    const int length = static_cast<int>(label.text.size());
    if (label.text.empty() || click.row != label.row) continue;
    if (click.column >= label.column && click.column < label.column + length) {
      return Key::Char(static_cast<std::uint8_t>(label.text.front()));
    }
  }
  return std::nullopt;
}

}  // namespace

Key WaitAnyKey(Console& console) {
  PressesAndReleases buttons;
  for (;;) {
    const Input input = console.WaitInput();
    if (const Key* key = std::get_if<Key>(&input)) return *key;
    const std::optional<Click> click = buttons.Take(std::get<PointerEvent>(input));
    if (click && click->button == PointerButton::Left) return keys::Enter;
    if (click && click->button == PointerButton::Right) return keys::Esc;
  }
}

MenuRequest WaitMenuRequest(Console& console, const MenuPlace& place) {
  PressesAndReleases buttons;
  for (;;) {
    const Input input = console.WaitInput();
    if (const Key* key = std::get_if<Key>(&input)) return {*key};
    const PointerEvent& event = std::get<PointerEvent>(input);
    if (event.action == PointerAction::WheelUp) return {keys::Up};
    if (event.action == PointerAction::WheelDown) return {keys::Down};
    const std::optional<Click> click = buttons.Take(event);
    if (!click || click->button == PointerButton::Middle) continue;
    if (click->button == PointerButton::Right) return {keys::Esc};
    if (const int entry = EntryAt(place, *click)) return {keys::Enter, entry};
    if (const std::optional<Key> hotKey = HotKeyAt(place.hotKeyLabels, *click)) return {*hotKey};
  }
}

}  // namespace kesp

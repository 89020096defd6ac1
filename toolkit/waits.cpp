#include "toolkit/waits.h"

namespace kesp {
namespace {

bool SameCell(const PointerEvent& a, const PointerEvent& b) { return a.row == b.row && a.column == b.column; }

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

Gesture WaitGesture(Console& console) {
  std::optional<PointerEvent> pressed;
  for (;;) {
    const Input input = console.WaitInput();
    if (const Key* key = std::get_if<Key>(&input)) return *key;
    const PointerEvent& event = std::get<PointerEvent>(input);
    switch (event.action) {
      case PointerAction::WheelUp: return WheelStep::Up;
      case PointerAction::WheelDown: return WheelStep::Down;
      case PointerAction::Press:
        pressed = event;
        break;
      case PointerAction::Release:
        if (pressed && pressed->button == event.button && SameCell(*pressed, event)) {
          return Click{event.button, event.row, event.column};
        }
        pressed.reset();
        break;
    }
  }
}

Key WaitAnyKey(Console& console) {
  for (;;) {
    const Gesture gesture = WaitGesture(console);
    if (const Key* key = std::get_if<Key>(&gesture)) return *key;
    const Click* click = std::get_if<Click>(&gesture);
    if (click && click->button == PointerButton::Left) return keys::Enter;
    if (click && click->button == PointerButton::Right) return keys::Esc;
  }
}

MenuRequest WaitMenuRequest(Console& console, const MenuPlace& place) {
  for (;;) {
    const Gesture gesture = WaitGesture(console);
    if (const Key* key = std::get_if<Key>(&gesture)) return {*key};
    if (const WheelStep* step = std::get_if<WheelStep>(&gesture)) return {*step == WheelStep::Up ? keys::Up : keys::Down};
    const Click& click = std::get<Click>(gesture);
    if (click.button == PointerButton::Right) return {keys::Esc};
    if (click.button != PointerButton::Left) continue;
    if (const int entry = EntryAt(place, click)) return {keys::Enter, entry};
    if (const std::optional<Key> hotKey = HotKeyAt(place.hotKeyLabels, click)) return {*hotKey};
  }
}

}  // namespace kesp

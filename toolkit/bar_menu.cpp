#include "toolkit/bar_menu.h"

#include <cassert>
#include <cctype>
#include <optional>
#include <string_view>

#include "screen/box_characters.h"
#include "screen/line_builder.h"
#include "toolkit/waits.h"

namespace kesp {
namespace {

// The letters of the shell's hot keys, in the order of their codes from HotKey::Estimate on.
constexpr std::string_view kHotKeyLetters = "EDPNSHX";

// Where a menu stands and what it shows.
struct Menu {
  Console& console;
  MenuItems items;
  int last;  // the last entry shown
  int row, column;
  int width;
  bool placesCursor;  // TOLBBAR1 puts the cursor inside the entry it shows
  std::span<const TextAt> hotKeyLabels;
};

Menu StartMenu(Console& console, MenuItems items, int width, bool placesCursor = false,
               std::span<const TextAt> hotKeyLabels = {}) {
  int last = static_cast<int>(items.size()) - 1;
  while (last > 0 && items[static_cast<std::size_t>(last)].empty()) --last;
  assert(last >= 1);
  return {console, items, last, console.CursorRow(), console.CursorColumn(), width, placesCursor, hotKeyLabels};
}

// The first `width` characters of an entry, blank-filled to `width`.
std::string Shown(const Menu& menu, int entry) { return Fitted(menu.items[static_cast<std::size_t>(entry)], menu.width); }

// The box around the entries, in the current colours; the cursor ends after its last corner.
void DrawBox(const Menu& menu) {
  Console& console = menu.console;
  const std::string run = box::HorizontalRun(menu.width);
  PrintAt(console, {menu.row, menu.column, box::kTopLeft + run + box::kTopRight});
  for (int i = 1; i <= menu.last; ++i)
    PrintAt(console, {menu.row + i, menu.column, box::kVertical + Shown(menu, i) + box::kVertical});
  PrintAt(console, {menu.row + menu.last + 1, menu.column, box::kBottomLeft + run + box::kBottomRight});
}

void ShowEntry(const Menu& menu, int entry) {
  PrintAt(menu.console, {menu.row + entry, menu.column + 1, Shown(menu, entry)});
  if (menu.placesCursor) menu.console.Locate(menu.row + entry, menu.column + 4);
}

void ShowHighlighted(const Menu& menu, const ConsoleColours& colours, int entry) {
  SetReverseColours(menu.console, colours);
  ShowEntry(menu, entry);
  SetConsoleColours(menu.console, colours);
}

// The highlighted entry is told to a screen reader when the menu opens and
// whenever a key moves the highlight; a key that leaves it tells nothing.
// Returns the entry told last.
int AnnounceMove(const Menu& menu, int entry, int announced) {
  if (entry != announced) menu.console.Announce(Shown(menu, entry));
  return entry;
}

// The entry a moving key leads to; other keys stay where they are.
int Moved(Key key, int entry, int last) {
  if (!key.IsExtended()) return entry;
  switch (key.scan) {
    case keys::kUp: return entry > 1 ? entry - 1 : last;
    case keys::kDown: return entry < last ? entry + 1 : 1;
    case keys::kHome: return 1;
    case keys::kEnd: return last;
    default: return entry;
  }
}

// An entry number the caller guarantees, kept on the menu in any build.
int ValidEntry(int entry, int last) {
  assert(entry >= 1 && entry <= last);
  return entry >= 1 && entry <= last ? entry : 1;
}

// The highlight loop of every bar menu, from `entry`, until `ending` gives
// the outcome of a key at the highlighted entry; every other key redraws the
// entry and moves the highlight as the moving keys say. A click on an entry
// moves the highlight there, and then is Return.
template <typename Ending>
auto Select(const Menu& menu, const ConsoleColours& colours, int entry, Ending ending) {
  const MenuPlace place{menu.row, menu.column, menu.width, menu.last, menu.hotKeyLabels};
  int announced = 0;
  for (;;) {
    ShowHighlighted(menu, colours, entry);
    announced = AnnounceMove(menu, entry, announced);
    const MenuRequest request = WaitMenuRequest(menu.console, place);
    if (request.entry != 0 && request.entry != entry) {
      ShowEntry(menu, entry);
      entry = request.entry;
      ShowHighlighted(menu, colours, entry);
    }
    if (const auto outcome = ending(request.key, entry)) return *outcome;
    ShowEntry(menu, entry);
    entry = Moved(request.key, entry, menu.last);
  }
}

// BAR1's and BAR2's ending: Enter gives the highlighted entry, Esc kEscChoice.
std::optional<int> TutorialEnding(Key key, int entry) {
  if (key.IsChar(keys::kEnter)) return entry;
  if (key.IsChar(keys::kEsc)) return kEscChoice;
  return std::nullopt;
}

// The outcome of a key that ends TOLBBAR1's menu; nothing for a key that does not.
std::optional<MenuOutcome> Ending(Key key, int entry) {
  using Ending = MenuOutcome::Ending;
  if (key.IsChar(keys::kEnter)) return MenuOutcome{Ending::Entry, entry};
  if (key.IsChar(keys::kEsc)) return MenuOutcome{Ending::Esc};
  if (key.IsExtended(keys::kAltH)) return MenuOutcome{Ending::AltH};
  if (!key.IsExtended()) {
    const auto found = kHotKeyLetters.find(static_cast<char>(std::toupper(key.ch)));
    if (found != std::string_view::npos)
      return MenuOutcome{Ending::HotKey, 0, static_cast<HotKey>(static_cast<int>(HotKey::Estimate) + static_cast<int>(found))};
  }
  return std::nullopt;
}

}  // namespace

int MenuOutcome::Choice() const {
  switch (ending) {
    case Ending::Entry: return entry;
    case Ending::HotKey: return static_cast<int>(hotKey);
    case Ending::AltH: return kAltH;
    case Ending::Esc: break;
  }
  return kEscChoice;
}

MenuOutcome TOLBBAR1(Console& console, const ConsoleColours& colours, MenuItems items, int Width, bool KeepChoice,
                     int StartChoice, std::span<const TextAt> hotKeyLabels) {
  const Menu menu = StartMenu(console, items, Width, true, hotKeyLabels);
  DrawBox(menu);
  return Select(menu, colours, KeepChoice && StartChoice > 0 ? ValidEntry(StartChoice, menu.last) : 1, Ending);
}

int BAR1(Console& console, const ConsoleColours& colours, MenuItems items, int Width, bool KeepChoice,
         int StartChoice) {
  const Menu menu = StartMenu(console, items, Width);
  DrawBox(menu);
  return Select(menu, colours, ValidEntry(KeepChoice ? StartChoice : 1, menu.last), TutorialEnding);
}

int BAR2(Console& console, const ConsoleColours& colours, MenuItems items, int Choice, int Width) {
  const Menu menu = StartMenu(console, items, Width);
  return Select(menu, colours, ValidEntry(Choice, menu.last), TutorialEnding);
}

}  // namespace kesp

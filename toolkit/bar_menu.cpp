#include "toolkit/bar_menu.h"

#include <cassert>
#include <cctype>
#include <optional>
#include <string_view>

#include "screen/box_characters.h"
#include "screen/line_builder.h"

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
};

Menu StartMenu(Console& console, MenuItems items, int width) {
  int last = static_cast<int>(items.size()) - 1;
  while (last > 0 && items[static_cast<std::size_t>(last)].empty()) --last;
  assert(last >= 1);
  return {console, items, last, console.CursorRow(), console.CursorColumn(), width};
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

void ShowEntry(const Menu& menu, int entry) { PrintAt(menu.console, {menu.row + entry, menu.column + 1, Shown(menu, entry)}); }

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

// The highlight loop of BAR1 and BAR2, from entry `Choice`: Enter gives the
// highlighted entry, Esc kEscChoice.
int SelectTutorialEntry(const Menu& menu, const ConsoleColours& colours, int Choice) {
  Choice = ValidEntry(Choice, menu.last);
  int announced = 0;
  for (;;) {
    SetReverseColours(menu.console, colours);
    ShowEntry(menu, Choice);
    SetConsoleColours(menu.console, colours);
    announced = AnnounceMove(menu, Choice, announced);
    const Key key = menu.console.WaitKey();
    if (key.IsChar(keys::kEnter)) return Choice;
    if (key.IsChar(keys::kEsc)) return kEscChoice;
    ShowEntry(menu, Choice);
    Choice = Moved(key, Choice, menu.last);
  }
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
                     int StartChoice) {
  const Menu menu = StartMenu(console, items, Width);
  DrawBox(menu);
  int entry = KeepChoice && StartChoice > 0 ? ValidEntry(StartChoice, menu.last) : 1;
  const auto redraw = [&] {
    ShowEntry(menu, entry);
    console.Locate(menu.row + entry, menu.column + 4);
  };
  int announced = 0;
  for (;;) {
    SetReverseColours(console, colours);
    redraw();
    SetConsoleColours(console, colours);
    announced = AnnounceMove(menu, entry, announced);
    const Key key = console.WaitKey();
    if (const std::optional<MenuOutcome> outcome = Ending(key, entry)) return *outcome;
    redraw();
    entry = Moved(key, entry, menu.last);
  }
}

int BAR1(Console& console, const ConsoleColours& colours, MenuItems items, int Width, bool KeepChoice,
         int StartChoice) {
  const Menu menu = StartMenu(console, items, Width);
  DrawBox(menu);
  return SelectTutorialEntry(menu, colours, KeepChoice ? StartChoice : 1);
}

int BAR2(Console& console, const ConsoleColours& colours, MenuItems items, int Choice, int Width) {
  return SelectTutorialEntry(StartMenu(console, items, Width), colours, Choice);
}

}  // namespace kesp

// A plain ncurses program that makes the same screen changes as the shell's
// main menu: the framed screen with the menu box and its prompt, a highlight
// moved by Down, and the general help window opened by 'w' and closed by the
// next key. The benchmark compares the package's terminal output against this
// one's. It takes the shell's texts from the shell's own tables, and nothing
// else, and draws as a careful ncurses program would: the terminal's own
// colours for its background, so that the reset ncurses sends after every
// refresh is the shortest.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>
#include <string>
#include <vector>

#include "shell/menus.h"
#include "shell/screens.h"

namespace {

constexpr int kNormal = 1;     // bright white on blue
constexpr int kHighlight = 2;  // blue on light grey
constexpr int kFrame = 3;      // light grey on red
constexpr int kText = 4;       // black on light grey
constexpr int kPlain = 5;      // light grey on black

const std::vector<std::string>& Entries() {
  static const std::vector<std::string> entries = kesp::shell::EntryArray(kesp::shell::Menu(kesp::shell::MenuName::Main));
  return entries;
}

void Line(WINDOW* w, int row, int col, const cchar_t* c, int length, bool vertical) {
  for (int i = 0; i < length; ++i) mvwadd_wch(w, vertical ? row + i : row, vertical ? col : col + i, c);
}

void Box(WINDOW* w, int top, int left, int bottom, int right) {
  mvwadd_wch(w, top, left, WACS_D_ULCORNER);
  mvwadd_wch(w, top, right, WACS_D_URCORNER);
  mvwadd_wch(w, bottom, left, WACS_D_LLCORNER);
  mvwadd_wch(w, bottom, right, WACS_D_LRCORNER);
  Line(w, top, left + 1, WACS_D_HLINE, right - left - 1, false);
  Line(w, bottom, left + 1, WACS_D_HLINE, right - left - 1, false);
  Line(w, top + 1, left, WACS_D_VLINE, bottom - top - 1, true);
  Line(w, top + 1, right, WACS_D_VLINE, bottom - top - 1, true);
}

void Entry(int index, bool highlighted) {
  attrset(COLOR_PAIR(highlighted ? kHighlight : kNormal));
  mvaddstr(5 + index, 10, Entries()[static_cast<std::size_t>(index)].c_str());
  attrset(COLOR_PAIR(kNormal));
}

void DrawScreen() {
  bkgdset(' ' | COLOR_PAIR(kNormal));
  attrset(COLOR_PAIR(kNormal));
  erase();
  mvaddstr(1, 28, "Your Company Name Here");
  mvaddstr(2, 27, "   Estimating Main Menu  ");
  Line(stdscr, 3, 1, WACS_D_HLINE, 78, false);
  Box(stdscr, 0, 0, 24, 79);
  Box(stdscr, 5, 9, 13, 33);
  for (int i = 1; i <= 7; ++i) Entry(i, i == 1);
  mvaddwstr(22, 2, L"Use \u2191 \u2193 and Press Enter To Select - <ESC> Returns To Previous Menu");
  attrset(COLOR_PAIR(kHighlight));
  const struct { int col; const char* label; } labels[] = {{2, "E=Estimate"}, {14, "D=Display"}, {26, "P=Print"},
      {36, "N=KPD Database"}, {52, "S=Set Up"}, {62, "H=Help"}, {70, "X=Exit"}};
  for (const auto& l : labels) mvaddstr(24, l.col, l.label);
  attrset(COLOR_PAIR(kNormal));
}

void HelpWindow() {
  const kesp::shell::HelpWindow& help = kesp::shell::Window(kesp::shell::HelpWindowName::General);
  const kesp::ScreenRegion r = help.window.frame;
  const int rows = r.bottom - r.top + 1, cols = r.right - r.left + 1;
  WINDOW* w = newwin(rows, cols, r.top - 1, r.left - 1);
  wbkgdset(w, ' ' | COLOR_PAIR(kPlain));
  werase(w);
  wattrset(w, COLOR_PAIR(kFrame));
  Box(w, 0, 0, rows - 1, cols - 1);
  wattrset(w, COLOR_PAIR(kText));
  const std::vector<std::string> lines = kesp::shell::HelpLines(help);
  for (std::size_t i = 0; i < lines.size(); ++i) mvwaddstr(w, static_cast<int>(i) + 1, 1, lines[i].c_str());
  wrefresh(w);
  getch();
  delwin(w);
  touchwin(stdscr);
  refresh();
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  curs_set(0);
  start_color();
  use_default_colors();  // the colour pair of no colour is the terminal's own, as in the package
  init_pair(kNormal, COLORS >= 16 ? 15 : COLOR_WHITE, COLOR_BLUE);
  init_pair(kHighlight, COLOR_BLUE, COLOR_WHITE);
  init_pair(kFrame, COLOR_WHITE, COLOR_RED);
  init_pair(kText, COLOR_BLACK, COLOR_WHITE);
  init_pair(kPlain, COLOR_WHITE, COLOR_BLACK);
  DrawScreen();
  refresh();
  int current = 1;
  for (;;) {
    const int key = getch();
    if (key == 'q') break;
    if (key == KEY_DOWN) {
      Entry(current, false);
      current = current % 7 + 1;
      Entry(current, true);
      refresh();
    } else if (key == 'w') {
      HelpWindow();
    }
  }
  endwin();
  return 0;
}

/* A plain C ncurses program that makes the same screen changes as the shell's
 * main menu: the framed screen with the menu box and its prompt, a highlight
 * moved by Down, and the general help window opened by 'w' and closed by the
 * next key; 'q' ends it. The benchmark compares the package's terminal
 * output, start-up, memory and CPU against this one's, as against what a
 * careful C programmer would ship. Its texts and places come from the shell's
 * own tables, through a header made at build time. It draws as such a
 * program would: the terminal's own colours for its background, so that the
 * reset ncurses sends after every refresh is the shortest. */
#define _XOPEN_SOURCE_EXTENDED 1
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <locale.h>

#include "reference_texts.h"

#define COUNT(array) ((int)(sizeof(array) / sizeof((array)[0])))

enum { NORMAL = 1, HIGHLIGHT, FRAME, TEXT, PLAIN }; /* the colour pairs */

static void line(WINDOW *w, int row, int col, const cchar_t *c, int length, int vertical) {
    for (int i = 0; i < length; ++i) mvwadd_wch(w, vertical ? row + i : row, vertical ? col : col + i, c);
}

static void frame(WINDOW *w, int top, int left, int bottom, int right) {
    mvwadd_wch(w, top, left, WACS_D_ULCORNER);
    mvwadd_wch(w, top, right, WACS_D_URCORNER);
    mvwadd_wch(w, bottom, left, WACS_D_LLCORNER);
    mvwadd_wch(w, bottom, right, WACS_D_LRCORNER);
    line(w, top, left + 1, WACS_D_HLINE, right - left - 1, 0);
    line(w, bottom, left + 1, WACS_D_HLINE, right - left - 1, 0);
    line(w, top + 1, left, WACS_D_VLINE, bottom - top - 1, 1);
    line(w, top + 1, right, WACS_D_VLINE, bottom - top - 1, 1);
}

static void put(const struct placed_text *t) { mvaddstr(t->row, t->column, t->text); }

/* Entry `index`, from 1, highlighted or not. */
static void entry(int index, int highlighted) {
    attrset(COLOR_PAIR(highlighted ? HIGHLIGHT : NORMAL));
    mvaddstr(menu_box.top + index, menu_box.left + 1, menu_entries[index - 1]);
    attrset(COLOR_PAIR(NORMAL));
}

static void draw_screen(void) {
    bkgdset(' ' | COLOR_PAIR(NORMAL));
    attrset(COLOR_PAIR(NORMAL));
    erase();
    for (int i = 0; i < COUNT(heading); ++i) put(&heading[i]);
    line(stdscr, heading[COUNT(heading) - 1].row + 1, 1, WACS_D_HLINE, SCREEN_COLUMNS - 2, 0); /* under the heading */
    frame(stdscr, 0, 0, SCREEN_ROWS - 1, SCREEN_COLUMNS - 1);
    frame(stdscr, menu_box.top, menu_box.left, menu_box.bottom, menu_box.right);
    for (int i = 1; i <= COUNT(menu_entries); ++i) entry(i, i == 1);
    put(&prompt);
    attrset(COLOR_PAIR(HIGHLIGHT));
    for (int i = 0; i < COUNT(hot_keys); ++i) put(&hot_keys[i]);
    attrset(COLOR_PAIR(NORMAL));
}

/* The general help window, until the next key. */
static void help_window(void) {
    const int rows = help_box.bottom - help_box.top + 1, cols = help_box.right - help_box.left + 1;
    WINDOW *w = newwin(rows, cols, help_box.top, help_box.left);
    wbkgdset(w, ' ' | COLOR_PAIR(PLAIN));
    werase(w);
    wattrset(w, COLOR_PAIR(FRAME));
    frame(w, 0, 0, rows - 1, cols - 1);
    wattrset(w, COLOR_PAIR(TEXT));
    for (int i = 0; i < COUNT(help_lines); ++i) mvwaddstr(w, i + 1, 1, help_lines[i]);
    wrefresh(w);
    getch();
    delwin(w);
    touchwin(stdscr);
    refresh();
}

int main(void) {
    setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    curs_set(0);
    start_color();
    use_default_colors(); /* the colour pair of no colour is the terminal's own, as in the package */
    init_pair(NORMAL, COLORS >= 16 ? 15 : COLOR_WHITE, COLOR_BLUE);
    init_pair(HIGHLIGHT, COLOR_BLUE, COLOR_WHITE);
    init_pair(FRAME, COLOR_WHITE, COLOR_RED);
    init_pair(TEXT, COLOR_BLACK, COLOR_WHITE);
    init_pair(PLAIN, COLOR_WHITE, COLOR_BLACK);
    draw_screen();
    refresh();
    int current = 1;
    for (;;) {
        const int key = getch();
        if (key == 'q') break;
        if (key == KEY_DOWN) {
            entry(current, 0);
            current = current % COUNT(menu_entries) + 1;
            entry(current, 1);
            refresh();
        } else if (key == 'w') {
            help_window();
        }
    }
    endwin();
    return 0;
}

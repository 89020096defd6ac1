#include "screen/terminal/terminal_backend.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "screen/console.h"
#include "screen/cp437.h"
#include "screen/terminal/cell_style.h"
#include "screen/terminal/glyph_fallback.h"
#include "screen/terminal/key_reader.h"
#include "screen/terminal/terminal_signals.h"
#include "screen/terminal/undo_stack.h"

namespace kesp {
namespace {

// The terminfo key strings added to the decoder's own forms.
struct TerminfoKey {
  const char* capability;
  Key key;
};
constexpr TerminfoKey kTerminfoKeys[] = {
    {"kcuu1", keys::Up},    {"kcud1", keys::Down},  {"kcub1", keys::Left},
    {"kcuf1", keys::Right}, {"khome", keys::Home},  {"kend", keys::End},
    {"kpp", Key::Extended(keys::kPgUp)}, {"knp", Key::Extended(keys::kPgDn)},
    {"kich1", Key::Extended(keys::kIns)}, {"kdch1", Key::Extended(keys::kDel)},
    {"kf1", keys::F(1)},    {"kf2", keys::F(2)},    {"kf3", keys::F(3)},
    {"kf4", keys::F(4)},    {"kf5", keys::F(5)},    {"kf6", keys::F(6)},
    {"kf7", keys::F(7)},    {"kf8", keys::F(8)},    {"kf9", keys::F(9)},
    {"kf10", keys::F(10)},  {"kent", keys::Enter},
};

// Show the cursor, normal attributes and colours, leave the alternate screen.
constexpr const char* kResetCapabilities[] = {"cnorm", "sgr0", "op", "rmcup"};

constexpr std::string_view kTooSmallNotice = "Please make the terminal at least 80 columns by 25 rows";

bool terminalOpen = false;

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

KeyTable TerminfoKeyTable() {
  KeyTable table;
  for (const TerminfoKey& entry : kTerminfoKeys) {
    std::string bytes = Capability(entry.capability);
    if (!bytes.empty()) table.push_back({std::move(bytes), entry.key});
  }
  return table;
}

// The words of `text` in lines of at most `width` characters.
std::vector<std::string> WrapWords(std::string_view text, int width) {
  std::vector<std::string> lines(1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    std::string& line = lines.back();
    if (!line.empty() && line.size() + 1 + word.size() > static_cast<std::size_t>(width)) {
      lines.emplace_back(word);
    } else {
      if (!line.empty()) line += ' ';
      line += word;
    }
    start = end + 1;
  }
  return lines;
}

class NcursesBackend final : public TerminalBackend {
 public:
  NcursesBackend();
  ~NcursesBackend() override { undo_.Unwind(); }

  bool Monochrome() const override { return palette_ == Palette::kMonochrome; }
  void Present(const Console& console) override;
  void WaitForKeys(const Console& console, std::deque<Key>& queue) override;
  void TakeArrivedKeys(std::deque<Key>& queue) override;
  void Bell() override { beep(); }

 private:
  void StartColours();
  void ReadSize();
  void HandleEvents(const Console& console);
  std::size_t TakeKeys(std::deque<Key>& queue);
  void DrawCell(int row, int col, Cell cell);
  void DrawBand(int border);
  void DrawNotice();
  short PairFor(int foreground, int background);

  UndoStack undo_;
  bool utf8_ = false;
  Palette palette_ = Palette::kMonochrome;
  int wakeFd_ = -1;
  std::unique_ptr<KeyReader> keys_;

  bool tooSmall_ = false;
  int originRow_ = 0;
  int originCol_ = 0;
  bool shownValid_ = false;  // shown_ and shownBorder_ are what stdscr holds
  bool repaint_ = false;     // the terminal's own picture is not to be trusted
  std::array<Cell, kScreenCells> shown_{};
  int shownBorder_ = 0;
  std::array<short, 256> pairs_{};  // colour pair of foreground * 16 + background; 0 none yet
  short nextPair_ = 1;
};

NcursesBackend::NcursesBackend() {
  if (terminalOpen) throw std::runtime_error("the terminal is in use already");
  terminalOpen = true;
  undo_.Push([] { terminalOpen = false; });

  // Only the character type: numbers keep their C formatting.
  const std::string previousLocale = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "");
  undo_.Push([previousLocale] { std::setlocale(LC_CTYPE, previousLocale.c_str()); });
  utf8_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";

  termios original;
  if (tcgetattr(STDIN_FILENO, &original) != 0) throw std::runtime_error("cannot read the terminal's settings");
  // The handlers go in before ncurses starts, so that ncurses keeps its own out.
  wakeFd_ = terminal_signals::Install(STDIN_FILENO, STDOUT_FILENO, original);
  undo_.Push([] { terminal_signals::Remove(); });
  undo_.Push([original] { tcsetattr(STDIN_FILENO, TCSADRAIN, &original); });

  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') throw std::runtime_error("TERM is not set");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) throw std::runtime_error(std::string("the terminal type \"") + term + "\" is not known");
  undo_.Push([screen] {
    endwin();
    delscreen(screen);
  });
  if (Capability("cup").empty()) {
    throw std::runtime_error(std::string("the terminal type \"") + term + "\" cannot place the cursor");
  }
  std::string reset;
  for (const char* capability : kResetCapabilities) reset += Capability(capability);
  terminal_signals::SetResetSequence(reset);

  typeahead(-1);  // every update is drawn whole, even with keys waiting
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  termios program;
  tcgetattr(STDIN_FILENO, &program);
  terminal_signals::SetProgramMode(program);

  StartColours();
  keys_ = std::make_unique<KeyReader>(STDIN_FILENO, TerminfoKeyTable());
  ReadSize();
}

void NcursesBackend::StartColours() {
  const char* noColour = std::getenv("NO_COLOR");
  if ((noColour != nullptr && *noColour != '\0') || !has_colors()) return;
  start_color();
  use_default_colors();  // pair 0 keeps the terminal's own colours, for what lies outside the screen
  // Sixteen colours need a pair for each foreground on each background.
  if (COLORS >= 16 && COLOR_PAIRS > 16 * 16) {
    palette_ = Palette::kSixteenColours;
  } else if (COLORS >= 8) {
    palette_ = Palette::kEightColours;
  }
}

void NcursesBackend::ReadSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  tooSmall_ = LINES < kScreenRows || COLS < kScreenColumns;
  // Where there is room for the border band, the screen sits inside it.
  originRow_ = LINES >= kScreenRows + 2 ? 1 : 0;
  originCol_ = COLS >= kScreenColumns + 2 ? 1 : 0;
  shownValid_ = false;
  repaint_ = true;
}

void NcursesBackend::Present(const Console& console) {
  if (tooSmall_) {
    DrawNotice();
    return;
  }
  if (!shownValid_) erase();
  if (repaint_) {
    clearok(curscr, TRUE);
    repaint_ = false;
  }
  const std::array<Cell, kScreenCells>& cells = console.Cells();
  for (int i = 0; i < kScreenCells; ++i) {
    if (!shownValid_ || cells[i] != shown_[i]) DrawCell(i / kScreenColumns, i % kScreenColumns, cells[i]);
  }
  shown_ = cells;
  if (!shownValid_ || console.Border() != shownBorder_) DrawBand(console.Border());
  shownBorder_ = console.Border();
  shownValid_ = true;
  curs_set(console.CursorShown() ? 1 : 0);
  move(originRow_ + console.CursorRow() - 1, originCol_ + console.CursorColumn() - 1);
  refresh();
}

void NcursesBackend::DrawCell(int row, int col, Cell cell) {
  const CellStyle style = StyleOf(CellAttr(cell), palette_);
  const std::uint8_t ch = style.invisible ? ' ' : CellChar(cell);
  const attr_t attributes = (style.bold ? A_BOLD : 0) | (style.blink ? A_BLINK : 0) |
                            (style.reverse ? A_REVERSE : 0) | (style.underline ? A_UNDERLINE : 0);
  const short pair = palette_ == Palette::kMonochrome ? 0 : PairFor(style.foreground, style.background);
  const int y = originRow_ + row;
  const int x = originCol_ + col;
  if (utf8_) {
    const wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(ch)), L'\0'};
    cchar_t glyph;
    setcchar(&glyph, text, attributes, pair, nullptr);
    mvadd_wch(y, x, &glyph);
    return;
  }
  const GlyphFallback fallback = FallbackOf(ch);
  const chtype glyph = fallback.lineDrawing ? NCURSES_ACS(fallback.ch) : static_cast<unsigned char>(fallback.ch);
  mvaddch(y, x, glyph | attributes | COLOR_PAIR(pair));
}

void NcursesBackend::DrawBand(int border) {
  const short pair = palette_ == Palette::kMonochrome ? 0 : PairFor(7, AnsiColour(border, palette_));
  const int top = originRow_ - 1;
  const int bottom = originRow_ + kScreenRows;
  const int left = originCol_ - 1;
  const int right = originCol_ + kScreenColumns;
  for (int y = std::max(top, 0); y <= std::min(bottom, LINES - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(right, COLS - 1); ++x) {
      if (y == top || y == bottom || x == left || x == right) mvaddch(y, x, ' ' | COLOR_PAIR(pair));
    }
  }
}

void NcursesBackend::DrawNotice() {
  const std::string notice = std::string(kTooSmallNotice) + " (it is now " + std::to_string(COLS) + " x " +
                             std::to_string(LINES) + ")";
  const std::vector<std::string> lines = WrapWords(notice, COLS);
  erase();
  curs_set(0);
  const int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int width = static_cast<int>(lines[i].size());
    mvaddnstr(top + static_cast<int>(i), std::max(0, (COLS - width) / 2), lines[i].c_str(), COLS);
  }
  refresh();
  shownValid_ = false;
}

short NcursesBackend::PairFor(int foreground, int background) {
  short& pair = pairs_[foreground * 16 + background];
  if (pair == 0 && nextPair_ < COLOR_PAIRS) {
    init_pair(nextPair_, static_cast<short>(foreground), static_cast<short>(background));
    pair = nextPair_++;
  }
  return pair;  // 0, the terminal's own colours, once every pair is taken
}

void NcursesBackend::HandleEvents(const Console& console) {
  const int events = terminal_signals::TakeEvents();
  if (events & terminal_signals::kContinued) endwin();  // the next update brings the whole screen back
  if (events & (terminal_signals::kResized | terminal_signals::kContinued)) {
    ReadSize();
    Present(console);
  }
}

std::size_t NcursesBackend::TakeKeys(std::deque<Key>& queue) {
  const std::vector<Key> keys = keys_->Take();
  if (tooSmall_) return 0;  // typed blind while the notice shows
  queue.insert(queue.end(), keys.begin(), keys.end());
  return keys.size();
}

void NcursesBackend::WaitForKeys(const Console& console, std::deque<Key>& queue) {
  while (TakeKeys(queue) == 0) {
    pollfd fds[2] = {{keys_->Fd(), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    const int ready = poll(fds, 2, keys_->PollTimeout());
    if (ready < 0 && errno != EINTR) throw TerminalGone();
    if (ready <= 0) continue;
    if (fds[1].revents & POLLIN) HandleEvents(console);
    if (fds[0].revents & POLLIN) {
      keys_->Read();
    } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      throw TerminalGone();
    }
  }
}

void NcursesBackend::TakeArrivedKeys(std::deque<Key>& queue) {
  pollfd input = {keys_->Fd(), POLLIN, 0};
  if (poll(&input, 1, 0) > 0) {
    if (input.revents & POLLIN) {
      keys_->Read();
    } else if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) {
      throw TerminalGone();
    }
  }
  TakeKeys(queue);
}

}  // namespace

std::unique_ptr<TerminalBackend> OpenTerminal(std::string& whyNot) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    whyNot = "standard input and output must be a terminal";
    return nullptr;
  }
  try {
    return std::make_unique<NcursesBackend>();
  } catch (const std::exception& failure) {
    whyNot = failure.what();
    return nullptr;
  }
}

}  // namespace kesp

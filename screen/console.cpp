/*
 * Draws into a cell array in memory and has the back end show it only on Present, or when
 * WaitInput finds no input and is about to block. Print stores characters through Put and moves on
 * through AdvanceLine, which scrolls once the cursor is in the bottom row. Input collects in
 * queue_, and both WaitInput and ReadInput remove it through Take, which also drops the
 * announcements belonging to the input before.
 */
#include "screen/console.h"

#include <algorithm>
#include <cassert>

namespace kesp {
namespace {
bool OnScreen(int row, int col) { return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenColumns; }
// Row 25, column 80 gives 24 * 80 + 79 = 1999, the last cell; callers check OnScreen first.
int Index(int row, int col) { return (row - 1) * kScreenColumns + (col - 1); }
constexpr std::uint8_t kBlank = 0x20;

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ". ") + text;
  return joined;
}
}  // namespace

Console::Console(TerminalBackend& backend) : backend_(backend), monochrome_(backend.Monochrome()) {
  cells_.fill(MakeCell(kBlank, 7));
}

Cell Console::At(int row, int col) const {
  return OnScreen(row, col) ? cells_[Index(row, col)] : MakeCell(kBlank, 7);
}

void Console::Put(int row, int col, Cell cell) {
  assert(OnScreen(row, col));
  if (OnScreen(row, col)) cells_[Index(row, col)] = cell;
}

void Console::Locate(int row, int col) {
  assert(OnScreen(row, col));
  if (!OnScreen(row, col)) return;
  row_ = row;
  col_ = col;
  wrapPending_ = false;
}

void Console::SetColours(int fg, int bg) {
  fg_ = fg;
  bg_ = bg;
}

void Console::SetColours(int fg, int bg, int border) {
  SetColours(fg, bg);
  border_ = border;
}

void Console::ScrollUp() {
  const Cell blank = MakeCell(kBlank, CurrentAttribute());
  std::copy(cells_.begin() + kScreenColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenColumns, cells_.end(), blank);
}

void Console::AdvanceLine() {
  col_ = 1;
  wrapPending_ = false;
  if (row_ < kScreenRows) {
    ++row_;
  } else {
    ScrollUp();
  }
}

void Console::Print(std::string_view text, bool lineEnd) {
  for (const char c : text) {
    // The scroll held back at the last cell happens here, before Put, so this character lands in
    // column 1 of the fresh bottom row.
    if (wrapPending_) AdvanceLine();
    Put(row_, col_, MakeCell(static_cast<std::uint8_t>(c), CurrentAttribute()));
    if (col_ < kScreenColumns) {
      ++col_;
    } else if (row_ < kScreenRows) {
      AdvanceLine();
    } else {
      wrapPending_ = true;  // the last cell of the screen: no scroll yet
    }
  }
  // A full row has already advanced: 80 characters from column 1 of row 5 with a line end leave
  // the cursor in row 7.
  if (lineEnd) AdvanceLine();
}

void Console::ClearScreen() {
  cells_.fill(MakeCell(kBlank, CurrentAttribute()));
  row_ = col_ = 1;
  wrapPending_ = false;
}

void Console::Bell() { backend_.Bell(); }

Input Console::WaitInput() {
  // No frame while input waits: under key repeat the screen never falls behind.
  if (queue_.empty()) backend_.TakeArrivedInput(queue_);
  if (queue_.empty()) {
    // The texts stay listed until Take, so a wait that returns queued input at once drops them
    // unspoken.
    if (!announcements_.empty()) backend_.Announce(Joined(announcements_));
    backend_.Present(*this);
    // A touch of the screen ends the wait with nothing come: wait on.
    while (queue_.empty()) backend_.WaitForInput(*this, queue_, std::nullopt);
  }
  return Take();
}

std::optional<Input> Console::ReadInput() {
  if (queue_.empty()) backend_.TakeArrivedInput(queue_);
  if (queue_.empty()) return std::nullopt;
  return Take();
}

// Input taken starts what the next announcement tells.
Input Console::Take() {
  const Input input = queue_.front();
  queue_.pop_front();
  announcements_.clear();
  return input;
}

void Console::Announce(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (std::find(announcements_.begin(), announcements_.end(), text) == announcements_.end())
    announcements_.emplace_back(text);
}

void Console::FlushInput() {
  // Fetching first matters: input still held by the back end would otherwise survive the clear and
  // turn up at the next read.
  backend_.TakeArrivedInput(queue_);
  queue_.clear();
}

void Console::Present() { backend_.Present(*this); }

}  // namespace kesp

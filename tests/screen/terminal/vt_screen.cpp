/*
 * Plays the terminal's part: it takes the bytes a frame writer sends and keeps the cells, cursor
 * and pen they lead to. Feed splits the bytes, Control carries out the sequences and Put stores
 * each character; they share the cursor, the pen and wrapPending_, a wrap still owed after the
 * last column. What the writer is not meant to send, a scroll included, is noted in fault_ and
 * reading goes on, save for a lone Esc at the end, which ends the call.
 */
#include "tests/screen/terminal/vt_screen.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kesp::test {
namespace {

// The loop runs one step past the end to close the last field. An empty field counts as 0, so ""
// gives {0}, which makes a bare m a reset, and ";5" gives {0, 5}.
std::vector<int> Numbers(const std::string& parameters) {
  std::vector<int> numbers;
  std::string field;
  for (std::size_t i = 0; i <= parameters.size(); ++i) {
    if (i == parameters.size() || parameters[i] == ';') {
      numbers.push_back(field.empty() ? 0 : std::atoi(field.c_str()));
      field.clear();
    } else {
      field += parameters[i];
    }
  }
  return numbers;
}

}  // namespace

VtScreen::VtScreen(TerminalSize size, bool bce)
    : size_(size), bce_(bce), cells_(static_cast<std::size_t>(size.rows * size.columns)) {}

void VtScreen::Resize(TerminalSize size) {
  std::vector<VtCell> cells(static_cast<std::size_t>(size.rows * size.columns));
  // Only the corner both sizes share is kept, unmoved from the top left. size_ changes after the
  // copy, as the old cells are still read by it.
  for (int row = 0; row < std::min(size.rows, size_.rows); ++row) {
    for (int col = 0; col < std::min(size.columns, size_.columns); ++col) {
      cells[static_cast<std::size_t>(row * size.columns + col)] = At(row, col);
    }
  }
  cells_ = std::move(cells);
  size_ = size;
  row_ = std::min(row_, size.rows - 1);
  col_ = std::min(col_, size.columns - 1);
  wrapPending_ = false;
}

void VtScreen::Feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // Only a repeat that follows the character at once is the writer's to
    // make: whatever comes between, the terminals differ on.
    const bool repeat = byte == 0x1B && bytes.substr(i + 1, 1) == "[" && [&] {
      std::size_t end = i + 2;
      while (end < bytes.size() && bytes[end] >= 0x30 && bytes[end] <= 0x39) ++end;
      return end < bytes.size() && bytes[end] == 'b';
    }();
    // Bytes from 0x80 are left out here: they belong to a character, and Put sets lastPut_ anew
    // once it is whole.
    if (!repeat && byte < 0x80 && (byte < 0x20 || byte >= 0x7F || byte == 0x1B)) lastPut_.reset();
    if (byte == 0x1B) {
      if (i + 1 >= bytes.size()) {
        fault_ += "a lone Esc; ";
        return;
      }
      const char next = bytes[++i];
      if (next == '[') {
        std::string parameters;
        bool isPrivate = false;
        for (++i; i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x3F; ++i) {
          if (bytes[i] == '?') isPrivate = true; else parameters += bytes[i];
        }
        // A sequence has to be whole within one call, while a UTF-8 character may be split, its
        // bytes waiting in utf8_.
        if (i < bytes.size()) Control(bytes[i], parameters, isPrivate);
      } else if ((next == '(' || next == ')') && i + 1 < bytes.size()) {
        (next == '(' ? g0LineDrawing_ : g1LineDrawing_) = bytes[++i] == '0';
      } else if (next == 'M') {
        wrapPending_ = false;
        if (row_ == 0) fault_ += "a scroll down; ";
        row_ = std::max(row_ - 1, 0);
      } else {
        fault_ += std::string("Esc ") + next + "; ";
      }
    } else if (byte == '\r') {
      col_ = 0;
      wrapPending_ = false;
    } else if (byte == '\n') {
      LineFeed();
    } else if (byte == '\b') {
      col_ = std::max(col_ - 1, 0);
      wrapPending_ = false;
    } else if (byte == 0x0E || byte == 0x0F) {
      shiftedOut_ = byte == 0x0E;
    } else if (byte == 0x07) {
    } else if (byte < 0x20 || byte == 0x7F) {
      fault_ += "control byte " + std::to_string(byte) + "; ";
    } else if (byte < 0x80) {
      Put(byte);
    } else {
      utf8_ += static_cast<char>(byte);
      const auto lead = static_cast<unsigned char>(utf8_[0]);
      const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      if (utf8_.size() < length) continue;
      // The shift leaves the lead byte's own bits: for E2 94 80, length 3, the mask is 0x0F, which
      // gives 2, then 0x94, then 0x2500.
      char32_t c = lead & (0x7F >> length);
      for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8_[k]) & 0x3F);
      utf8_.clear();
      Put(c);
    }
  }
}

void VtScreen::Control(char final, const std::string& parameters, bool isPrivate) {
  const std::vector<int> n = Numbers(parameters);
  const int first = n.empty() ? 0 : n[0];
  const int count = std::max(first, 1);
  if (isPrivate) {
    if (final == 'h' || final == 'l') {
      if (first == 25) cursorShown_ = final == 'h';
      return;  // the alternate screen, synchronized output, the cursor's blinking
    }
    if (final == 'c') return;  // the linux console's cursor shape
    fault_ += std::string("private sequence ") + final + "; ";
    return;
  }
  // Colours may change between the last column and the character that wraps, so m keeps the owed
  // wrap; moving or erasing cancels it.
  if (final != 'm' && final != 't' && final != 'h') wrapPending_ = false;
  switch (final) {
    case 'H':
      // Positions come counted from 1, row first, and a missing or zero one means 1: 5H goes to
      // row_ 4, col_ 0.
      row_ = std::clamp((n.size() > 0 ? std::max(n[0], 1) : 1) - 1, 0, size_.rows - 1);
      col_ = std::clamp((n.size() > 1 ? std::max(n[1], 1) : 1) - 1, 0, size_.columns - 1);
      break;
    case 'A': row_ = std::max(row_ - count, 0); break;
    case 'B': row_ = std::min(row_ + count, size_.rows - 1); break;
    case 'C': col_ = std::min(col_ + count, size_.columns - 1); break;
    case 'D': col_ = std::max(col_ - count, 0); break;
    case 'G': col_ = std::clamp(count - 1, 0, size_.columns - 1); break;
    case 'd': row_ = std::clamp(count - 1, 0, size_.rows - 1); break;
    // Stops at the row's end and leaves the cursor: 5 cells asked for at col_ 78 of 80 blank only
    // 2.
    case 'X': Erase(row_ * size_.columns + col_, std::min(count, size_.columns - col_)); break;
    case 'b':
      if (!lastPut_) {
        fault_ += "a repeat of nothing; ";
        break;
      }
      for (int i = 0; i < count; ++i) Put(lastPut_->glyph);
      break;
    case 'J':
      if (first == 2) {
        Erase(0, size_.rows * size_.columns);
      } else {
        const int from = row_ * size_.columns + col_;
        Erase(from, size_.rows * size_.columns - from);
      }
      break;
    case 'm':
      for (const int p : n) {
        if (p == 0) {
          pen_ = {};
        } else if (p == 1 || p == 4 || p == 5 || p == 7) {
          pen_.attributes |= p == 1 ? kBold : p == 4 ? kUnderline : p == 5 ? kBlink : kReverse;
        } else if (p == 24) {
          pen_.attributes &= static_cast<std::uint8_t>(~kUnderline);
        } else if (p >= 30 && p <= 37) {
          pen_.foreground = static_cast<std::uint8_t>(p - 30);
        } else if (p >= 40 && p <= 47) {
          pen_.background = static_cast<std::uint8_t>(p - 40);
        } else if (p >= 90 && p <= 97) {
          // The bright eight follow the plain ones: 94 becomes 12.
          pen_.foreground = static_cast<std::uint8_t>(p - 90 + 8);
        } else if (p >= 100 && p <= 107) {
          pen_.background = static_cast<std::uint8_t>(p - 100 + 8);
        } else if (p == 39) {
          pen_.foreground = kTerminalColour;
        } else if (p == 49) {
          pen_.background = kTerminalColour;
        } else {
          fault_ += "rendition " + std::to_string(p) + "; ";
        }
      }
      break;
    case 't':
      break;  // a window operation
    case 'h':
      if (first != 34) fault_ += "mode " + std::to_string(first) + "; ";  // screen's cursor visibility
      break;
    default:
      fault_ += std::string("sequence ") + final + "; ";
  }
}

// The caller keeps from + count within cells_. With bce_ set the blanks take the pen's colours,
// but not its attributes.
void VtScreen::Erase(int from, int count) {
  VtCell blank;
  if (bce_) {
    blank.foreground = pen_.foreground;
    blank.background = pen_.background;
  }
  std::fill_n(cells_.begin() + from, count, blank);
}

// On the last row nothing moves: the fault is noted and what follows is written over that row.
void VtScreen::LineFeed() {
  wrapPending_ = false;
  if (row_ == size_.rows - 1) {
    fault_ += "a scroll; ";
  } else {
    ++row_;
  }
}

void VtScreen::Put(char32_t glyph) {
  // The wrap is made only when another character comes: with 80 columns, the 80th leaves col_ at
  // 79, and the 81st goes to column 0 of the next row. Filling the bottom right cell therefore
  // scrolls nothing.
  if (wrapPending_) {
    col_ = 0;
    LineFeed();
  }
  VtCell cell = pen_;
  cell.lineDrawing = shiftedOut_ ? g1LineDrawing_ : g0LineDrawing_;
  cell.glyph = glyph;
  cells_[static_cast<std::size_t>(row_ * size_.columns + col_)] = cell;
  lastPut_ = cell;
  if (col_ == size_.columns - 1) {
    wrapPending_ = true;
  } else {
    ++col_;
  }
}

}  // namespace kesp::test

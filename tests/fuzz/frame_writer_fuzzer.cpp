// The frame writer on arbitrary pictures, terminals and sizes: every frame,
// read by the tests' own terminal (tests/screen/terminal/vt_screen.h), must
// leave it showing the picture as the terminal can show it, without a
// scroll or a sequence it does not know.
//
// The input is a terminal byte (bits 0-2 which of six terminfo entries,
// bit 3 the line-drawing set rather than UTF-8, bit 4 synchronized output,
// bits 5-6 the palette, no more colours than the entry has), two bytes of
// capabilities the entry loses (a bit for each group of them; the last
// turns whether erasing fills with the background the other way), the
// size's rows and columns, the attribute of the first picture's blanks,
// then frames. A frame is a header byte (bits 0-4 how many runs change,
// bit 5 the cursor shown, bit 6 a new size, whose two bytes follow), the
// cursor's row and column, and for each run its start (two bytes), its
// length and the console cell it is filled with (a code page 437
// character and an attribute, shown through the palette). Missing bytes
// read as 0.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/console.h"
#include "screen/terminal/frame_writer.h"
#include "screen/terminal/picture.h"
#include "screen/terminal/terminfo.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/screen/terminal/picture_on_screen.h"
#include "tests/screen/terminal/vt_screen.h"

namespace kesp::fuzz {
namespace {

constexpr const char* kTerms[] = {"xterm-256color", "tmux-256color", "screen", "linux", "vt100", "vt220"};
constexpr int kTermCount = sizeof kTerms / sizeof kTerms[0];
constexpr int kMostRows = 30, kMostColumns = 120;
constexpr int kMostFrames = 24;

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  bool Done() const { return at_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Read once: the entries of this machine's terminfo.
const TerminalCapabilities& Entry(int index) {
  static const std::vector<TerminalCapabilities> entries = [] {
    std::vector<TerminalCapabilities> read;
    for (const char* term : kTerms) {
      const std::optional<TerminalCapabilities> caps = ReadTerminfo(term);
      Check(caps.has_value(), "the terminfo entries are there");
      read.push_back(*caps);
    }
    return read;
  }();
  return entries[static_cast<std::size_t>(index)];
}

// The entry without the capabilities whose bits are set: a terminal that
// lacks them, which the writer must get by without.
TerminalCapabilities Without(TerminalCapabilities caps, unsigned lost) {
  const auto drop = [&](int bit, std::initializer_list<std::string*> strings) {
    if (lost & (1u << bit)) {
      for (std::string* capability : strings) capability->clear();
    }
  };
  drop(0, {&caps.ech});
  drop(1, {&caps.hpa, &caps.vpa});
  drop(2, {&caps.cuf, &caps.cub, &caps.cud, &caps.cuu});
  drop(3, {&caps.cuf1, &caps.cub1, &caps.cud1, &caps.cuu1});
  drop(4, {&caps.home, &caps.cr});
  drop(5, {&caps.civis, &caps.cnorm});
  drop(6, {&caps.bold});
  drop(7, {&caps.blink});
  drop(8, {&caps.rev});
  drop(9, {&caps.smul, &caps.rmul});
  drop(10, {&caps.setaf, &caps.setab});
  drop(11, {&caps.op});
  drop(12, {&caps.smacs, &caps.rmacs, &caps.enacs});
  drop(13, {&caps.clear});
  drop(14, {&caps.sgr0});
  if (lost & (1u << 15)) caps.bce = !caps.bce;  // the terminal erases as the entry says, either way
  return caps;
}

// The palette asked for, at most what the terminal's colours show.
Palette PaletteFor(int asked, const TerminalCapabilities& caps) {
  const int most = caps.colors >= 16 ? 2 : caps.colors >= 8 ? 1 : 0;
  return static_cast<Palette>(std::min(asked % 3, most));
}

TerminalSize SizeOf(Bytes& bytes) {
  const int rows = bytes.Next() % kMostRows + 1;
  return {rows, bytes.Next() % kMostColumns + 1};
}

TerminalCell CellOf(Bytes& bytes, Palette palette) {
  const std::uint8_t ch = bytes.Next();
  return TerminalCellOf(MakeCell(ch, bytes.Next()), palette);
}

}  // namespace
}  // namespace kesp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kesp;
  using namespace kesp::fuzz;
  Bytes bytes(data, size);
  const std::uint8_t terminal = bytes.Next();
  const unsigned lostLow = bytes.Next();
  const unsigned lost = lostLow | static_cast<unsigned>(bytes.Next()) << 8;
  const TerminalCapabilities caps = Without(Entry(terminal % 8 % kTermCount), lost);
  const Glyphs glyphs = terminal & 0x08 ? Glyphs::kLineDrawing : Glyphs::kUtf8;
  const Palette palette = PaletteFor(terminal >> 5 & 3, caps);

  FrameWriter writer(caps, glyphs);
  writer.SetSynchronized((terminal & 0x10) != 0);
  TerminalSize screenSize = SizeOf(bytes);
  test::VtScreen screen(screenSize, caps.bce);
  screen.Feed(writer.Enter());
  Picture picture(screenSize, TerminalCellOf(MakeCell(' ', bytes.Next()), palette));
  for (int frame = 0; frame < kMostFrames && !bytes.Done(); ++frame) {
    const std::uint8_t header = bytes.Next();
    if (header & 0x40) {
      // As the back end does on a resize: what the terminal shows is no longer known.
      screenSize = SizeOf(bytes);
      screen.Resize(screenSize);
      writer.Forget();
      Picture resized(screenSize, picture.cells[0]);
      for (int row = 0; row < std::min(screenSize.rows, picture.size.rows); ++row) {
        for (int col = 0; col < std::min(screenSize.columns, picture.size.columns); ++col) {
          resized.At(row, col) = picture.At(row, col);
        }
      }
      picture = std::move(resized);
    }
    picture.cursorShown = (header & 0x20) != 0;
    picture.cursorRow = bytes.Next() % screenSize.rows;
    picture.cursorColumn = bytes.Next() % screenSize.columns;
    const int cellCount = static_cast<int>(picture.cells.size());
    for (int run = header & 0x1F; run > 0; --run) {
      const int high = bytes.Next();
      const int start = (high << 8 | bytes.Next()) % cellCount;
      const int length = bytes.Next() % 64 + 1;
      const TerminalCell cell = CellOf(bytes, palette);
      for (int at = start; at < std::min(start + length, cellCount); ++at) picture.cells[static_cast<std::size_t>(at)] = cell;
    }
    screen.Feed(writer.Frame(picture));
    const std::string difference = test::DifferenceFromPicture(screen, picture, caps, glyphs);
    if (!difference.empty()) std::fprintf(stderr, "frame %d: %s\n", frame, difference.c_str());
    Check(difference.empty(), "the terminal shows the picture");
  }
  return 0;
}

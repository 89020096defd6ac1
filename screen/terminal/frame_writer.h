#pragma once
// Our own frame writer. A frame compares the picture the terminal is to show
// with the one it shows and turns the difference into one buffer: the
// shorter of an absolute or a relative move, one combined rendition change
// holding only what changes, erase runs where they are shorter, and at the
// end only the cursor, placed and shown while the program shows it. A blank
// shows no bold, nor blinking unless it is reversed: it takes whichever of
// its renditions costs least where it stands, unless it is underlined or
// under the cursor shown, where those can be seen.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/terminal/picture.h"
#include "screen/terminal/terminfo.h"

namespace kesp {

// How characters reach the terminal: as UTF-8, or (without a UTF-8 locale)
// as the terminal's line-drawing set and plain ASCII.
enum class Glyphs { kUtf8, kLineDrawing };

class FrameWriter {
 public:
  FrameWriter(TerminalCapabilities caps, Glyphs glyphs);

  // Where the terminal supports synchronized output, a frame that changes
  // more than a few rows goes between its begin and end marks.
  void SetSynchronized(bool on) { synchronized_ = on; }

  // What the terminal was found to do beyond its terminfo entry, used from
  // the next frame on: repeating a character (only where the entry names
  // rep), erasing characters, erasing in the current background colour.
  struct BeyondTerminfo {
    bool repeat = false;
    bool eraseCharacters = false;
    bool backgroundErase = false;
  };
  void Use(const BeyondTerminfo& found);

  // The bytes that take the terminal into the program's screen: the
  // alternate screen, the line-drawing set, the cursor hidden. The next
  // frame then draws everything.
  std::string Enter();
  // The terminal has taken Enter()'s bytes again (sent for it, after a stop).
  void Entered();

  // What the terminal shows is no longer known: the next frame draws everything.
  void Forget();

  // The bytes that make the terminal show `picture`.
  std::string Frame(const Picture& picture);

 private:
  enum class Charset { kUnknown, kText, kLineDrawing };

  // A cell of the picture as the terminal can show it, and the attributes
  // that would not show on it.
  struct Wanted {
    TerminalCell cell;
    std::uint8_t loose = 0;
  };
  struct RenditionChange {
    std::string bytes;
    bool reset = false;
  };

  TerminalCell Supported(TerminalCell cell) const;
  Wanted WantedAt(const Picture& picture, int row, int col) const;
  bool Shows(const Picture& picture, int row, int col) const;
  TerminalCell RenditionFor(const Picture& picture, int row, int col) const;
  void Clear(const Picture& picture, std::string& out);
  int EraseRun(const Picture& picture, int row, int col, std::string& out);
  void MoveTo(const Picture& picture, int row, int col, std::string& out);
  std::optional<std::string> Vertical(int to) const;
  std::optional<std::string> Horizontal(int from, int to) const;
  std::optional<std::string> Rewrite(const Picture& picture, int row, int from, int to) const;
  RenditionChange ChangeTo(const TerminalCell& want) const;
  void SetRendition(const TerminalCell& want, std::string& out);
  bool CharsetFits(std::uint8_t ch) const;
  void Put(std::uint8_t ch, std::string& out);
  int RepeatRun(const Picture& picture, int row, int col, std::string& out);
  void PlaceCursor(const Picture& picture, std::string& out);

  TerminalCapabilities caps_;
  std::array<std::string, 256> glyph_;
  std::array<bool, 256> lineDrawing_{};
  bool anyLineDrawing_ = false;
  std::uint8_t attributes_ = 0;  // the attributes the terminal has
  bool colours_ = false;
  bool synchronized_ = false;
  bool repeats_ = false;  // REP is used

  Picture shown_{{}};
  bool shownKnown_ = false;
  int row_ = -1, col_ = -1;  // the terminal's cursor; -1 when not known
  int wrapRow_ = -1;         // the row a character goes to after the last column's, if any
  TerminalCell rendition_;
  bool renditionKnown_ = false;
  Charset charset_ = Charset::kUnknown;
  std::optional<Charset> charsetAfterReset_;  // none: a reset leaves the set as it was
  enum class Cursor { kUnknown, kHidden, kShown } cursor_ = Cursor::kUnknown;
};

// Capability strings joined, the renditions among them (Esc [ ... m) merged
// into one at the end.
std::string CombinedRendition(const std::vector<std::string_view>& pieces);

// The fixed sequence that ends the program's screen: normal rendition, the
// screen cleared, the cursor shown, the alternate screen left, and where
// `restoreSize` is given, the request for that size.
std::string LeaveSequence(const TerminalCapabilities& caps, const std::optional<TerminalSize>& restoreSize);

// The request to the terminal for `size` (CSI 8 ; rows ; columns t).
std::string SizeRequest(TerminalSize size);

}  // namespace kesp

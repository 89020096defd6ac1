#include "screen/terminal/frame_writer.h"

#include <algorithm>
#include <utility>

#include "screen/cp437.h"
#include "screen/terminal/glyph_fallback.h"

namespace kesp {
namespace {

// The marks of synchronized output, and the most rows a frame may change
// without them: a highlight move stays as short as it can be.
constexpr std::string_view kBeginSynchronized = "\x1b[?2026h";
constexpr std::string_view kEndSynchronized = "\x1b[?2026l";
constexpr int kFewRows = 3;

// A cell value no picture holds: the cells of a terminal that cannot clear
// are all drawn.
constexpr TerminalCell kNeverShown{.ch = 0, .foreground = 0xFE};

// The attributes that do not show on a blank (blinking does on a reversed
// one), and the mark of a blank erased in a rendition that has them: what
// the terminal keeps of them there is not known.
constexpr std::uint8_t kUnseenOnBlanks = kBold | kBlink;
constexpr std::uint8_t kUnsettled = 0x80;

// Whether a cell in the rendition of `shown` looks like `want`, where the
// attributes `loose` do not show.
bool LooksLike(const TerminalCell& shown, const TerminalCell& want, std::uint8_t loose) {
  if (shown.foreground != want.foreground || shown.background != want.background) return false;
  if ((shown.attributes & kUnsettled) && (loose & kUnseenOnBlanks) != kUnseenOnBlanks) return false;
  const auto seen = static_cast<std::uint8_t>(~loose & ~kUnsettled);
  return (shown.attributes & seen) == (want.attributes & seen);
}

TerminalCell InRendition(std::uint8_t ch, TerminalCell rendition) {
  rendition.ch = ch;
  return rendition;
}

std::string Utf8(char32_t c) {
  std::string bytes;
  if (c < 0x80) {
    bytes += static_cast<char>(c);
  } else if (c < 0x800) {
    bytes += static_cast<char>(0xC0 | (c >> 6));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    bytes += static_cast<char>(0xE0 | (c >> 12));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  }
  return bytes;
}

bool SameRendition(const TerminalCell& a, const TerminalCell& b) {
  return a.foreground == b.foreground && a.background == b.background && a.attributes == b.attributes;
}

std::string Repeated(const std::string& step, int times) {
  std::string steps;
  for (int i = 0; i < times; ++i) steps += step;
  return steps;
}

// Keeps the shorter of the best so far and a candidate, and says whether it
// was the candidate; an empty candidate is a move the terminal has not.
bool KeepShorter(std::optional<std::string>& best, std::optional<std::string> candidate) {
  if (!candidate || candidate->empty() || (best && candidate->size() >= best->size())) return false;
  best = std::move(candidate);
  return true;
}

// The shortest of `one` step repeated, `many` steps in one, and the move to
// `to` along the axis; none where the terminal has none of them.
std::optional<std::string> ShortestAlong(const std::string& one, const std::string& many, const std::string& absolute,
                                         int steps, int to) {
  std::optional<std::string> best;
  if (!one.empty() && static_cast<std::size_t>(steps) * one.size() <= 8) KeepShorter(best, Repeated(one, steps));
  KeepShorter(best, Expand(many, steps));
  KeepShorter(best, Expand(absolute, to));
  return best;
}

// A rendition (Esc [ digits and semicolons m) at `at`; its length, or 0.
std::size_t RenditionAt(std::string_view text, std::size_t at) {
  if (text.substr(at, 2) != "\x1b[") return 0;
  std::size_t end = at + 2;
  while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == ';')) ++end;
  return end < text.size() && text[end] == 'm' ? end + 1 - at : 0;
}

// Whether the terminal's reset holds the switch back from the line-drawing set.
bool ResetEndsLineDrawing(const TerminalCapabilities& caps) {
  return !caps.rmacs.empty() && caps.sgr0.find(caps.rmacs) != std::string::npos;
}

}  // namespace

std::string CombinedRendition(const std::vector<std::string_view>& pieces) {
  std::string others;
  std::vector<std::string_view> renditions;
  for (const std::string_view piece : pieces) {
    for (std::size_t at = 0; at < piece.size();) {
      if (const std::size_t length = RenditionAt(piece, at)) {
        renditions.push_back(piece.substr(at + 2, length - 3));
        at += length;
      } else {
        others += piece[at++];
      }
    }
  }
  if (renditions.empty()) return others;
  std::string parameters;
  for (std::size_t i = 0; i < renditions.size(); ++i) {
    if (i > 0) parameters += ';';
    // Alone, Esc [ m stays as it is; among others its empty parameter is the reset, 0.
    parameters += renditions[i].empty() && renditions.size() > 1 ? std::string_view("0") : renditions[i];
  }
  return others + "\x1b[" + parameters + 'm';
}

std::string SizeRequest(TerminalSize size) {
  return "\x1b[8;" + std::to_string(size.rows) + ';' + std::to_string(size.columns) + 't';
}

std::string LeaveSequence(const TerminalCapabilities& caps, const std::optional<TerminalSize>& restoreSize) {
  std::string bytes = CombinedRendition({caps.sgr0, caps.op});
  if (!ResetEndsLineDrawing(caps)) bytes += caps.rmacs;
  bytes += caps.clear + caps.cnorm + caps.rmcup;
  if (restoreSize) bytes += SizeRequest(*restoreSize);
  return bytes;
}

FrameWriter::FrameWriter(TerminalCapabilities caps, Glyphs glyphs) : caps_(std::move(caps)) {
  // Without a reset, a rendition once set cannot be taken back: none is set.
  const bool resets = !caps_.sgr0.empty();
  colours_ = resets && !caps_.setaf.empty() && !caps_.setab.empty();
  attributes_ = !resets ? 0
                        : static_cast<std::uint8_t>((caps_.bold.empty() ? 0 : kBold) | (caps_.blink.empty() ? 0 : kBlink) |
                                                    (caps_.rev.empty() ? 0 : kReverse) |
                                                    (caps_.smul.empty() ? 0 : kUnderline));
  const bool haveLineDrawing = glyphs == Glyphs::kLineDrawing && !caps_.smacs.empty();
  for (int ch = 0; ch < 256; ++ch) {
    const auto c = static_cast<std::uint8_t>(ch);
    if (glyphs == Glyphs::kUtf8) {
      glyph_[c] = Utf8(Cp437ToUnicode(c));
      continue;
    }
    const GlyphFallback fallback = FallbackOf(c);
    const char mapped = fallback.lineDrawing ? caps_.acs[static_cast<unsigned char>(fallback.ch)] : 0;
    lineDrawing_[c] = haveLineDrawing && mapped != 0;
    glyph_[c] = lineDrawing_[c]           ? std::string(1, mapped)
                : fallback.lineDrawing    ? std::string(1, AsciiOfLineDrawing(fallback.ch))
                                          : std::string(1, fallback.ch);
  }
  // An end of underlining that resets every attribute (vt100's) is no end of underlining alone.
  if (caps_.rmul == "\x1b[m" || caps_.rmul == "\x1b[0m") caps_.rmul.clear();
  anyLineDrawing_ = std::find(lineDrawing_.begin(), lineDrawing_.end(), true) != lineDrawing_.end();
  // What the reset does to the character set: a reset that holds the switch
  // back to text leaves text, one that is a rendition alone leaves the set as
  // it was, and one with other bytes leaves it unknown.
  if (ResetEndsLineDrawing(caps_)) {
    charsetAfterReset_ = Charset::kText;
  } else if (RenditionAt(caps_.sgr0, 0) != caps_.sgr0.size()) {
    charsetAfterReset_ = Charset::kUnknown;
  }
}

std::string FrameWriter::Enter() {
  Entered();
  return caps_.smcup + caps_.enacs + caps_.civis;
}

void FrameWriter::Entered() {
  Forget();
  cursor_ = caps_.civis.empty() ? Cursor::kUnknown : Cursor::kHidden;
}

void FrameWriter::Forget() {
  shownKnown_ = false;
  row_ = col_ = wrapRow_ = -1;
  renditionKnown_ = false;
  charset_ = Charset::kUnknown;
}

TerminalCell FrameWriter::Supported(TerminalCell cell) const {
  if (colours_ && attributes_ == (kBold | kBlink | kReverse | kUnderline)) return cell;  // the common case
  cell.attributes &= attributes_;
  if (!colours_) cell.foreground = cell.background = kTerminalColour;
  return cell;
}

// A blank's bold, and its blinking unless it is reversed, do not show:
// except where it is underlined, or under the cursor shown (a cursor that
// cannot be hidden always shows).
FrameWriter::Wanted FrameWriter::WantedAt(const Picture& picture, int row, int col) const {
  const TerminalCell cell = Supported(picture.At(row, col));
  const bool underCursor = (picture.cursorShown || caps_.civis.empty()) && row == picture.cursorRow &&
                           col == picture.cursorColumn;
  if (cell.ch != ' ' || (cell.attributes & kUnderline) || underCursor) return {cell, 0};
  const std::uint8_t unseen = cell.attributes & kReverse ? kBold : kUnseenOnBlanks;
  return {cell, static_cast<std::uint8_t>(unseen & attributes_)};
}

// Whether the terminal shows the picture's cell at (row, col) already.
bool FrameWriter::Shows(const Picture& picture, int row, int col) const {
  const Wanted wanted = WantedAt(picture, row, col);
  const TerminalCell& shown = shown_.At(row, col);
  return shown.ch == wanted.cell.ch && LooksLike(shown, wanted.cell, wanted.loose);
}

// The rendition to write the cell at (row, col) in: its own, or for a blank
// with attributes that do not show, the current rendition where it looks the
// same in it, else that of the text the blanks lead to where that is written
// next and looks the same, else the one that costs least to set.
TerminalCell FrameWriter::RenditionFor(const Picture& picture, int row, int col) const {
  const Wanted wanted = WantedAt(picture, row, col);
  if (wanted.loose == 0) return wanted.cell;
  if (renditionKnown_ && LooksLike(rendition_, wanted.cell, wanted.loose)) return rendition_;
  for (int next = col + 1; next < picture.size.columns; ++next) {
    const Wanted ahead = WantedAt(picture, row, next);
    if (ahead.loose != 0 && LooksLike(ahead.cell, wanted.cell, wanted.loose)) continue;  // more of the same blanks
    if (!Shows(picture, row, next) && LooksLike(ahead.cell, wanted.cell, wanted.loose)) return ahead.cell;
    break;
  }
  const std::uint8_t fixed = wanted.cell.attributes & ~wanted.loose;
  TerminalCell best = wanted.cell;
  best.attributes = fixed | (renditionKnown_ ? rendition_.attributes & wanted.loose : 0);  // kept where it costs no more
  std::size_t bestCost = ChangeTo(best).bytes.size();
  for (unsigned some = wanted.loose;; some = (some - 1) & wanted.loose) {
    TerminalCell candidate = wanted.cell;
    candidate.attributes = static_cast<std::uint8_t>(fixed | some);
    if (const std::size_t cost = ChangeTo(candidate).bytes.size(); cost < bestCost) {
      best = candidate;
      bestCost = cost;
    }
    if (some == 0) break;
  }
  return best;
}

void FrameWriter::Use(const BeyondTerminfo& found) {
  repeats_ = found.repeat && !caps_.rep.empty();
  if (found.eraseCharacters && caps_.ech.empty()) caps_.ech = "\x1b[%p1%dX";
  caps_.bce = caps_.bce || found.backgroundErase;
}

std::string FrameWriter::Frame(const Picture& picture) {
  std::string out;
  if (!shownKnown_ || shown_.size != picture.size) Clear(picture, out);
  const int rows = picture.size.rows;
  const int columns = picture.size.columns;
  // Writing the terminal's last cell scrolls where the margin wraps at once.
  const bool lastCellScrolls = caps_.am && !caps_.xenl && (caps_.rmam.empty() || caps_.smam.empty());
  int rowsChanged = 0;
  for (int row = 0; row < rows; ++row) {
    bool changed = false;
    for (int col = 0; col < columns;) {
      if (Shows(picture, row, col) || (lastCellScrolls && row == rows - 1 && col == columns - 1)) {
        ++col;
        continue;
      }
      changed = true;
      if (const int erased = EraseRun(picture, row, col, out)) {
        col += erased;
        continue;
      }
      const TerminalCell rendition = RenditionFor(picture, row, col);
      const std::uint8_t ch = picture.At(row, col).ch;
      if (row == wrapRow_ && col == 0 && renditionKnown_ && SameRendition(rendition, rendition_) && CharsetFits(ch)) {
        row_ = row;  // the character after the last column goes to the next row by itself
        col_ = 0;
      } else {
        MoveTo(picture, row, col, out);
      }
      SetRendition(rendition, out);
      Put(ch, out);
      col += 1 + RepeatRun(picture, row, col + 1, out);
    }
    rowsChanged += changed ? 1 : 0;
  }
  PlaceCursor(picture, out);
  if (synchronized_ && rowsChanged > kFewRows) {
    out.insert(0, kBeginSynchronized);
    out += kEndSynchronized;
  }
  return out;
}

// The terminal cleared in the colours of the picture's most common blank,
// where erasing fills with the current colours; else in its own colours.
void FrameWriter::Clear(const Picture& picture, std::string& out) {
  TerminalCell blank;
  if (caps_.bce && colours_) {
    std::vector<std::pair<TerminalCell, int>> counts;
    for (const TerminalCell& shown : picture.cells) {
      TerminalCell cell = Supported(shown);
      if (cell.ch != ' ' || (cell.attributes & ~kUnseenOnBlanks) != 0) continue;
      cell.attributes = 0;
      auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == cell; });
      if (found == counts.end()) {
        counts.push_back({cell, 1});
      } else {
        ++found->second;
      }
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most != counts.end()) blank = most->first;
  }
  shownKnown_ = true;
  if (caps_.clear.empty()) {
    shown_ = Picture(picture.size, kNeverShown);
    return;
  }
  SetRendition(blank, out);
  out += caps_.clear;
  shown_ = Picture(picture.size, blank);
  row_ = col_ = 0;
  wrapRow_ = -1;
}

// Where the terminal can erase a run of blanks in the current colours and
// that is shorter than writing them, erases the run that begins at `col`
// and returns its length; else returns 0.
int FrameWriter::EraseRun(const Picture& picture, int row, int col, std::string& out) {
  if (caps_.ech.empty() || picture.At(row, col).ch != ' ') return 0;
  const TerminalCell pen = RenditionFor(picture, row, col);
  // Erased cells are blank in the pen's colours where erasing fills with
  // them, else in the terminal's own, with no attribute that shows.
  TerminalCell erased{.ch = ' '};
  if (caps_.bce) {
    erased.foreground = pen.foreground;
    erased.background = pen.background;
  }
  if (pen.attributes & kUnseenOnBlanks) erased.attributes = kUnsettled;
  const auto erasable = [&](int at) {
    const Wanted wanted = WantedAt(picture, row, at);
    return wanted.cell.ch == ' ' && LooksLike(erased, wanted.cell, wanted.loose);
  };
  if (!erasable(col)) return 0;
  const int columns = picture.size.columns;
  int end = col;
  int last = col;
  for (; end < columns && erasable(end); ++end) {
    if (!Shows(picture, row, end)) last = end;
  }
  const int count = last - col + 1;
  bool moreAfter = false;
  for (int after = last + 1; after < columns && !moreAfter; ++after) moreAfter = !Shows(picture, row, after);
  const std::string erase = Expand(caps_.ech, count);
  // The cursor stays at the run's start: what comes after it on the row needs a move.
  const std::size_t skip = moreAfter ? (caps_.cuf.empty() ? Expand(caps_.cup, row, last + 1) : Expand(caps_.cuf, count)).size() : 0;
  if (erase.size() + skip >= static_cast<std::size_t>(count)) return 0;
  MoveTo(picture, row, col, out);
  SetRendition(pen, out);
  out += erase;
  std::fill_n(shown_.cells.begin() + row * columns + col, count, erased);
  return count;
}

void FrameWriter::MoveTo(const Picture& picture, int row, int col, std::string& out) {
  wrapRow_ = -1;
  if (row == row_ && col == col_) return;
  std::optional<std::string> best = Expand(caps_.cup, row, col);
  if (row == 0 && col == 0) KeepShorter(best, caps_.home);
  int rewrittenFrom = -1;  // where the best move writes the row's cells again, if it does
  if (row_ >= 0 && col_ >= 0) {
    if (const std::optional<std::string> vertical = Vertical(row)) {
      const auto across = [&](const std::string& lead, int from) {
        if (const std::optional<std::string> along = Horizontal(from, col); along && KeepShorter(best, lead + *along)) {
          rewrittenFrom = -1;
        }
        if (const std::optional<std::string> again = Rewrite(picture, row, from, col); again && KeepShorter(best, lead + *again)) {
          rewrittenFrom = from;
        }
      };
      across(*vertical, col_);
      if (!caps_.cr.empty()) across(*vertical + caps_.cr, 0);
    }
  }
  out += *best;
  for (int rewritten = rewrittenFrom; rewritten >= 0 && rewritten < col; ++rewritten) {
    shown_.At(row, rewritten) = InRendition(picture.At(row, rewritten).ch, rendition_);
  }
  row_ = row;
  col_ = col;
}

// The shortest move from the cursor's row to `to`, keeping the column.
std::optional<std::string> FrameWriter::Vertical(int to) const {
  if (to == row_) return std::string();
  const bool down = to > row_;
  return ShortestAlong(down ? caps_.cud1 : caps_.cuu1, down ? caps_.cud : caps_.cuu, caps_.vpa, std::abs(to - row_), to);
}

// The shortest move of the cursor along its row from column `from` to `to`.
std::optional<std::string> FrameWriter::Horizontal(int from, int to) const {
  if (to == from) return std::string();
  const bool right = to > from;
  return ShortestAlong(right ? caps_.cuf1 : caps_.cub1, right ? caps_.cuf : caps_.cub, caps_.hpa, std::abs(to - from), to);
}

// Moving right by writing the picture's cells from `from` to `to` again:
// possible where they look the same in the current rendition and
// character set.
std::optional<std::string> FrameWriter::Rewrite(const Picture& picture, int row, int from, int to) const {
  if (!renditionKnown_ || to <= from || to - from > 8) return std::nullopt;
  std::string bytes;
  for (int col = from; col < to; ++col) {
    const Wanted wanted = WantedAt(picture, row, col);
    if (!LooksLike(rendition_, wanted.cell, wanted.loose) || !CharsetFits(wanted.cell.ch)) return std::nullopt;
    bytes += glyph_[wanted.cell.ch];
  }
  return bytes;
}

// The bytes that change the current rendition to `want`, and whether they reset it first.
FrameWriter::RenditionChange FrameWriter::ChangeTo(const TerminalCell& want) const {
  if (renditionKnown_ && SameRendition(want, rendition_)) return {};
  TerminalCell now = renditionKnown_ ? rendition_ : TerminalCell{};
  const std::uint8_t off = now.attributes & ~want.attributes;
  const bool coloursOff = (now.foreground != kTerminalColour && want.foreground == kTerminalColour) ||
                          (now.background != kTerminalColour && want.background == kTerminalColour);
  const bool underlineOnly = off == kUnderline && !caps_.rmul.empty();
  const bool reset = !renditionKnown_ || (off != 0 && !underlineOnly) || (coloursOff && caps_.op.empty());
  std::vector<std::string_view> pieces;
  if (reset) {
    pieces.push_back(caps_.sgr0);
    now = TerminalCell{};
  } else {
    if (off != 0) pieces.push_back(caps_.rmul);
    if (coloursOff) {
      pieces.push_back(caps_.op);
      now.foreground = now.background = kTerminalColour;
    }
  }
  const struct {
    std::uint8_t attribute;
    const std::string& capability;
  } attributes[] = {{kBold, caps_.bold}, {kBlink, caps_.blink}, {kReverse, caps_.rev}, {kUnderline, caps_.smul}};
  for (const auto& a : attributes) {
    if ((want.attributes & a.attribute) && !(now.attributes & a.attribute)) pieces.push_back(a.capability);
  }
  std::string foreground, background;
  if (want.foreground != now.foreground) foreground = Expand(caps_.setaf, want.foreground);
  if (want.background != now.background) background = Expand(caps_.setab, want.background);
  pieces.push_back(foreground);
  pieces.push_back(background);
  return {CombinedRendition(pieces), reset};
}

void FrameWriter::SetRendition(const TerminalCell& want, std::string& out) {
  if (renditionKnown_ && SameRendition(want, rendition_)) return;
  const RenditionChange change = ChangeTo(want);
  if (change.reset && charsetAfterReset_) charset_ = *charsetAfterReset_;
  out += change.bytes;
  rendition_ = want;
  renditionKnown_ = true;
}

bool FrameWriter::CharsetFits(std::uint8_t ch) const {
  return !anyLineDrawing_ || charset_ == (lineDrawing_[ch] ? Charset::kLineDrawing : Charset::kText);
}

// Writes `ch` at the cursor in the current rendition.
void FrameWriter::Put(std::uint8_t ch, std::string& out) {
  if (!CharsetFits(ch)) {
    const bool lineDrawing = lineDrawing_[ch];
    out += lineDrawing ? caps_.smacs : caps_.rmacs;
    charset_ = lineDrawing ? Charset::kLineDrawing : Charset::kText;
  }
  wrapRow_ = -1;
  const int rows = shown_.size.rows;
  const int columns = shown_.size.columns;
  const bool lastCell = row_ == rows - 1 && col_ == columns - 1;
  const bool marginOff = lastCell && caps_.am && !caps_.xenl;  // the last cell written without a scroll
  if (marginOff) out += caps_.rmam;
  out += glyph_[ch];
  if (marginOff) out += caps_.smam;
  shown_.At(row_, col_) = InRendition(ch, rendition_);
  if (++col_ == columns) {
    // At the margin the terminals differ on where the cursor is: a move
    // places it again, but a character written next goes to the next row.
    wrapRow_ = caps_.am && !marginOff && row_ + 1 < rows ? row_ + 1 : -1;
    row_ = col_ = -1;
  }
}

// Where the terminal repeats characters and it is shorter than writing them,
// repeats the character just written over the run from `col` that is to show
// it in the same rendition, and returns the run's length; else returns 0.
// The run stops short of the last column, where terminals differ on the wrap.
int FrameWriter::RepeatRun(const Picture& picture, int row, int col, std::string& out) {
  if (!repeats_ || row_ != row || col_ != col) return 0;
  const std::uint8_t ch = picture.At(row, col - 1).ch;
  int end = col;
  for (; end < picture.size.columns - 1; ++end) {
    const Wanted wanted = WantedAt(picture, row, end);
    if (wanted.cell.ch != ch || !LooksLike(rendition_, wanted.cell, wanted.loose)) break;
  }
  // Cells that show already at the run's end are left as they are.
  while (end > col && Shows(picture, row, end - 1)) --end;
  const int count = end - col;
  if (count < 1) return 0;
  // The entry's rep writes the character, then the repeat: only the repeat is wanted.
  const std::string repeat = Expand(caps_.rep, 'x', count + 1);
  if (!repeat.starts_with('x') || repeat.size() - 1 >= glyph_[ch].size() * static_cast<std::size_t>(count)) return 0;
  out.append(repeat, 1);
  for (int at = col; at < end; ++at) shown_.At(row, at) = InRendition(ch, rendition_);
  col_ = end;
  return count;
}

void FrameWriter::PlaceCursor(const Picture& picture, std::string& out) {
  const bool canHide = !caps_.civis.empty();
  if (picture.cursorShown || !canHide) {
    MoveTo(picture, picture.cursorRow, picture.cursorColumn, out);
    if (picture.cursorShown && cursor_ != Cursor::kShown && !caps_.cnorm.empty()) {
      out += caps_.cnorm;
      cursor_ = Cursor::kShown;
    }
  } else if (cursor_ != Cursor::kHidden) {
    out += caps_.civis;
    cursor_ = Cursor::kHidden;
  }
}

}  // namespace kesp

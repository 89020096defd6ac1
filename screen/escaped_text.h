#pragma once
// Text from outside the package (an argument, a setting, a path, a
// command's words or output) as a message repeats it: every control
// character written as an escape, so that the message stays one line and
// sends the terminal no sequence of its own. It lives in the lowest layer so
// that the messages of every layer, back ends included, show it alike.
//
// Line feed, carriage return and tab are written \n, \r and \t, every other
// control character \xNN in hex (Esc is \x1b, Delete \x7f), and a C1 control
// written in UTF-8 as its two bytes in hex (\xc2\x9b). Everything else
// stays as it is, backslashes and bytes of other alphabets included, so that
// text escaped once is the same when escaped again.
#include <cstddef>
#include <string>
#include <string_view>

namespace kesp {

// How a message shows one byte of outside text. Built in place, so that a
// signal handler's messages can use it too.
class ShownByte {
 public:
  explicit constexpr ShownByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      text_[size_++] = c;
      return;
    }
    text_[size_++] = '\\';
    if (c == '\n' || c == '\r' || c == '\t') {
      text_[size_++] = c == '\n' ? 'n' : c == '\r' ? 'r' : 't';
      return;
    }
    constexpr std::string_view kDigits = "0123456789abcdef";
    text_[size_++] = 'x';
    text_[size_++] = kDigits[byte >> 4];
    text_[size_++] = kDigits[byte & 0xf];
  }

  constexpr std::string_view text() const { return {text_, size_}; }

 private:
  char text_[4] = {};
  std::size_t size_ = 0;
};

// Whether the line ends of a text are its own or the message's: a message
// that is made of lines (a command's last lines of standard error) keeps
// them, and escapes every other control character.
enum class LineEnds { kEscaped, kKept };

// `text` with its control characters escaped.
std::string Escaped(std::string_view text, LineEnds lineEnds = LineEnds::kEscaped);

}  // namespace kesp

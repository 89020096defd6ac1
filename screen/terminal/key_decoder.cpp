#include "screen/terminal/key_decoder.h"

#include <optional>

#include "screen/cp437.h"

namespace kesp {
namespace {

constexpr char kEscByte = '\x1b';
// A sequence with more parameter bytes than this is no key: it is dropped
// rather than waited for.
constexpr std::size_t kLongestSequence = 32;

// Every CSI (Esc [) and SS3 (Esc O) key sequence is normalised to a short
// form: its final byte, preceded for the numbered forms (final ~, or rxvt's
// $ ^ @) by the number, and "[" plus the letter for the linux console's
// Esc [ [ A. Modifiers (Shift, Alt, Ctrl) are ignored: Ctrl+Up is Up.
struct Form {
  std::string_view name;
  Key key;
};
constexpr Form kForms[] = {
    {"A", keys::Up},   {"B", keys::Down},  {"C", keys::Right}, {"D", keys::Left},
    {"H", keys::Home}, {"F", keys::End},
    {"a", keys::Up},   {"b", keys::Down},  {"c", keys::Right}, {"d", keys::Left},  // rxvt
    {"P", keys::F(1)}, {"Q", keys::F(2)},  {"R", keys::F(3)},  {"S", keys::F(4)},
    {"1~", keys::Home}, {"2~", Key::Extended(keys::kIns)}, {"3~", Key::Extended(keys::kDel)},
    {"4~", keys::End}, {"5~", Key::Extended(keys::kPgUp)}, {"6~", Key::Extended(keys::kPgDn)},
    {"7~", keys::Home}, {"8~", keys::End},  // rxvt
    {"11~", keys::F(1)}, {"12~", keys::F(2)}, {"13~", keys::F(3)}, {"14~", keys::F(4)},
    {"15~", keys::F(5)}, {"17~", keys::F(6)}, {"18~", keys::F(7)}, {"19~", keys::F(8)},
    {"20~", keys::F(9)}, {"21~", keys::F(10)},
    {"[A", keys::F(1)}, {"[B", keys::F(2)}, {"[C", keys::F(3)}, {"[D", keys::F(4)},
    {"[E", keys::F(5)},  // linux console
};

// What one step of decoding found at the front of the bytes.
struct Step {
  enum Kind { kKey, kDrop, kUnfinished } kind;
  std::size_t length = 0;
  Key key{};
};
constexpr Step Emit(Key key, std::size_t length) { return {Step::kKey, length, key}; }
constexpr Step Drop(std::size_t length) { return {Step::kDrop, length, {}}; }
constexpr Step Unfinished() { return {Step::kUnfinished, 0, {}}; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsParameter(char c) { return c >= 0x30 && c <= 0x3F; }
bool IsFinal(char c) { return c >= 0x20 && c <= 0x7E; }
bool IsDigits(std::string_view s) { return s.find_first_not_of("0123456789;") == std::string_view::npos; }

Step Lookup(std::string_view name, std::size_t length) {
  for (const Form& form : kForms) {
    if (form.name == name) return Emit(form.key, length);
  }
  return Drop(length);
}

// The short form of a complete sequence with these parameters and final byte.
std::string Normalise(std::string_view parameters, char final) {
  if (final == '~' || final == '$' || final == '^' || final == '@') {
    return std::string(parameters.substr(0, parameters.find(';'))) + '~';
  }
  return std::string(1, final);
}

// Esc [ ... or Esc O ...: the sequence up to its final byte.
Step ControlSequence(std::string_view s) {
  if (s[1] == '[' && s.size() > 2 && s[2] == '[') {  // Esc [ [ letter
    if (s.size() < 4) return Unfinished();
    return Lookup(std::string{'[', s[3]}, 4);
  }
  std::size_t end = 2;
  while (end < s.size() && IsParameter(s[end])) {
    if (++end > kLongestSequence) return Drop(end);
  }
  if (end == s.size()) return Unfinished();
  if (!IsFinal(s[end])) return Drop(end);  // broken off; the byte after it is a key of its own
  const std::string_view parameters = s.substr(2, end - 2);
  if (!IsDigits(parameters)) return Drop(end + 1);  // a private form, such as a terminal's report
  return Lookup(Normalise(parameters, s[end]), end + 1);
}

// The longest key string of the terminal that `s` begins with; unfinished
// when `s` is a proper beginning of one.
std::optional<Step> TerminalKeyString(std::string_view s, const KeyTable& extra) {
  const KeyString* best = nullptr;
  bool beginsOne = false;
  for (const KeyString& entry : extra) {
    if (entry.bytes.size() < 2 || entry.bytes[0] != kEscByte) continue;
    if (s.starts_with(entry.bytes)) {
      if (!best || entry.bytes.size() > best->bytes.size()) best = &entry;
    } else if (std::string_view(entry.bytes).starts_with(s)) {
      beginsOne = true;
    }
  }
  if (best) return Emit(best->key, best->bytes.size());
  if (beginsOne) return Unfinished();
  return std::nullopt;
}

// What is left once the wait is over: a lone Esc is the Esc key, Esc O is
// Alt+O, and any other unfinished sequence is dropped.
Step AfterWait(std::string_view s) {
  if (s.size() == 1) return Emit(keys::Esc, 1);
  if (s == "\x1bO") return Emit(Key::Extended(AltScanCode('O')), 2);
  return Drop(s.size());
}

Step BuiltInEscape(std::string_view s) {
  if (s.size() < 2) return Unfinished();
  const char next = s[1];
  if (next == '[' || next == 'O') return ControlSequence(s);
  if (IsLetter(next)) return Emit(Key::Extended(AltScanCode(next)), 2);
  if (IsFinal(next)) return Drop(2);  // Alt with a key that has no Alt code in use
  return Emit(keys::Esc, 1);          // Esc, then a control key or a second Esc
}

// `s` begins with Esc.
Step Escape(std::string_view s, bool escWaitOver, const KeyTable& extra) {
  if (const std::optional<Step> known = TerminalKeyString(s, extra)) {
    if (known->kind == Step::kKey || !escWaitOver) return *known;
  }
  const Step step = BuiltInEscape(s);
  if (step.kind == Step::kUnfinished && escWaitOver) return AfterWait(s);
  return step;
}

// `s` begins with a byte of 80h or more: one UTF-8 character, shown as its
// code page 437 character where the code page has one.
Step Utf8(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4) return Drop(1);
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == s.size()) return Unfinished();
    const auto next = static_cast<unsigned char>(s[i]);
    if ((next & 0xC0) != 0x80) return Drop(i);
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = codePoint >= kSmallest[length] && codePoint <= 0x10FFFF &&
                     (codePoint < 0xD800 || codePoint > 0xDFFF);
  const std::optional<std::uint8_t> ch = valid ? UnicodeToCp437(codePoint) : std::nullopt;
  // Only the code page's upper half is typed text; its symbols below 32 are control keys.
  if (!ch || *ch < 0x80) return Drop(length);
  return Emit(Key::Char(*ch), length);
}

Step Single(unsigned char byte) {
  switch (byte) {
    case '\r':
    case '\n':
      return Emit(keys::Enter, 1);
    case 0x7F:
    case 0x08:
      return Emit(Key::Char(keys::kBackspace), 1);
    case 0x00:
      return Drop(1);  // would read as the start of an extended key
    default:
      return Emit(Key::Char(byte), 1);
  }
}

}  // namespace

DecodedKeys DecodeKeys(std::string_view pending, bool escWaitOver, const KeyTable& extra) {
  DecodedKeys decoded;
  while (decoded.consumed < pending.size()) {
    const std::string_view rest = pending.substr(decoded.consumed);
    const auto byte = static_cast<unsigned char>(rest[0]);
    Step step = byte == kEscByte ? Escape(rest, escWaitOver, extra) : byte >= 0x80 ? Utf8(rest) : Single(byte);
    if (step.kind == Step::kUnfinished) {
      if (!escWaitOver) break;
      step = Drop(rest.size());  // the start of a UTF-8 character that never finished
    }
    if (step.kind == Step::kKey) decoded.keys.push_back(step.key);
    decoded.consumed += step.length;
  }
  return decoded;
}

}  // namespace kesp

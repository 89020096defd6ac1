#include "screen/terminal/key_decoder.h"

#include <algorithm>
#include <optional>
#include <string>

#include "screen/cp437.h"
#include "screen/pc_keys.h"

namespace kesp {
namespace {

constexpr char kEscByte = '\x1b';
// A sequence with more parameter bytes than this is no key: it is dropped
// rather than waited for. It is long enough for a terminal's longest report.
constexpr std::size_t kLongestSequence = 64;

// Every CSI (Esc [) and SS3 (Esc O) key sequence is normalised to a short
// form: its final byte, preceded for the numbered forms (final ~, or rxvt's
// $ ^ @, or the progressive keyboard protocol's u) by the number, "[" plus
// the letter for the linux console's Esc [ [ A, and the introducer plus the
// letter for rxvt's lower-case forms (Esc [ a is Shift+Up, Esc O a Ctrl+Up).
// Modifiers come apart from the form.
// A form names its key as the PC key table does (screen/pc_keys.h).
struct Form {
  constexpr Form(std::string_view formName, std::string_view keyName, unsigned impliedModifiers = 0)
      : name(formName), codes(NamedKeyCodes(keyName)), implied(impliedModifiers) {}
  std::string_view name;
  const KeyCodes& codes;
  unsigned implied;  // the modifiers the form itself stands for: Esc [ Z is Shift+Tab
};
constexpr Form kForms[] = {
    {"A", "ArrowUp"}, {"B", "ArrowDown"}, {"C", "ArrowRight"}, {"D", "ArrowLeft"},
    {"H", "Home"}, {"F", "End"}, {"Z", "Tab", kShift},
    {"P", "F1"}, {"Q", "F2"}, {"R", "F3"}, {"S", "F4"},
    {"[a", "ArrowUp", kShift}, {"[b", "ArrowDown", kShift},  // rxvt
    {"[c", "ArrowRight", kShift}, {"[d", "ArrowLeft", kShift},
    {"Oa", "ArrowUp", kCtrl}, {"Ob", "ArrowDown", kCtrl},
    {"Oc", "ArrowRight", kCtrl}, {"Od", "ArrowLeft", kCtrl},
    {"1~", "Home"}, {"2~", "Insert"}, {"3~", "Delete"}, {"4~", "End"}, {"5~", "PageUp"}, {"6~", "PageDown"},
    {"7~", "Home"}, {"8~", "End"},  // rxvt
    {"11~", "F1"}, {"12~", "F2"}, {"13~", "F3"}, {"14~", "F4"}, {"15~", "F5"},
    {"17~", "F6"}, {"18~", "F7"}, {"19~", "F8"}, {"20~", "F9"}, {"21~", "F10"},
    {"23~", "F11"}, {"24~", "F12"},
    {"[A", "F1"}, {"[B", "F2"}, {"[C", "F3"}, {"[D", "F4"}, {"[E", "F5"},  // linux console
    // the progressive keyboard protocol's numbers of the keys that type no character, the keypad's among them
    {"27u", "Escape"}, {"13u", "Enter"}, {"9u", "Tab"}, {"127u", "Backspace"},
    {"57414u", "Enter"}, {"57417u", "ArrowLeft"}, {"57418u", "ArrowRight"}, {"57419u", "ArrowUp"},
    {"57420u", "ArrowDown"}, {"57421u", "PageUp"}, {"57422u", "PageDown"}, {"57423u", "Home"},
    {"57424u", "End"}, {"57425u", "Insert"}, {"57426u", "Delete"},
};

// What one step of decoding found at the front of the bytes.
struct Step {
  enum Kind { kKey, kDrop, kUnfinished } kind;  // kKey: a key or a pointer event
  std::size_t length = 0;
  Input input{};
};
constexpr Step Emit(Input input, std::size_t length) { return {Step::kKey, length, input}; }
constexpr Step Drop(std::size_t length) { return {Step::kDrop, length, {}}; }
constexpr Step Unfinished() { return {Step::kUnfinished, 0, {}}; }

bool IsParameter(char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediate(char c) { return c >= 0x20 && c <= 0x2F; }
bool IsFinal(char c) { return c >= 0x40 && c <= 0x7E; }
bool IsPrintable(char c) { return c >= 0x20 && c <= 0x7E; }
bool IsPrivate(char c) { return c >= 0x3C && c <= 0x3F; }  // < = > ?
bool IsDigits(std::string_view s) { return s.find_first_not_of("0123456789;") == std::string_view::npos; }

// The number in the `index`th field of "a;b;c" (0 when the field is empty or
// absent; a number too large for a key stops growing, at a cell beyond any
// screen the terminal shows).
int Field(std::string_view parameters, int index) {
  constexpr int kLargest = 1000;
  for (; index > 0; --index) {
    const std::size_t semicolon = parameters.find(';');
    if (semicolon == std::string_view::npos) return 0;
    parameters.remove_prefix(semicolon + 1);
  }
  int value = 0;
  for (const char c : parameters.substr(0, parameters.find(';'))) value = std::min(value * 10 + (c - '0'), kLargest);
  return value;
}
int Fields(std::string_view parameters) {
  return parameters.empty() ? 0 : 1 + static_cast<int>(std::count(parameters.begin(), parameters.end(), ';'));
}

// xterm's modifier parameter: 1 plus the bits Shift 1, Alt 2, Ctrl 4, Meta 8
// (Meta held as Alt).
unsigned FromParameter(int value) {
  const int bits = std::max(value - 1, 0);
  return ((bits & 1) ? kShift : 0) | ((bits & (2 | 8)) ? kAlt : 0) | ((bits & 4) ? kCtrl : 0);
}

// rxvt marks a modified numbered key by its final byte instead.
unsigned FromFinal(char final) {
  switch (final) {
    case '$':
      return kShift;
    case '^':
    case '@':
      return kCtrl;
    default:
      return 0;
  }
}

Step Lookup(std::string_view name, unsigned held, std::size_t length) {
  for (const Form& form : kForms) {
    if (form.name == name) return Emit(CodeWith(form.codes, held | form.implied), length);
  }
  return Drop(length);
}

// A key that types `c` (unshifted) in the progressive keyboard protocol's
// form: with Alt or Ctrl its PC code where the key has one, or with Ctrl on
// [ \ ] ^ _ the control character other terminals send for it; else the
// character itself, a letter with Shift in capitals.
Step TypedKey(char c, unsigned held, std::size_t length) {
  if ((held & (kAlt | kCtrl)) == 0) {
    const bool capital = (held & kShift) && c >= 'a' && c <= 'z';
    return Emit(Key::Char(static_cast<std::uint8_t>(capital ? c - 'a' + 'A' : c)), length);
  }
  if (const TypewriterKey* key = TypewriterKeyOf(c)) {
    const Key code = CodeWith(key->codes, held);
    return code != kNoKey ? Emit(code, length) : Drop(length);
  }
  if (!(held & kAlt) && c >= '[' && c <= '_') return Emit(Key::Char(static_cast<std::uint8_t>(c & 0x1F)), length);
  return Drop(length);
}

// The key of a complete sequence with this introducer ('[' or 'O'), parameters and final byte.
Step Complete(char introducer, std::string_view parameters, char final, std::size_t length) {
  if (final == 'u') {  // the progressive keyboard protocol's CSI number ; modifiers u
    const int number = Field(parameters, 0);
    const unsigned held = FromParameter(Field(parameters, 1));
    if (number >= 0x20 && number <= 0x7E) return TypedKey(static_cast<char>(number), held, length);
    return Lookup(std::string(parameters.substr(0, parameters.find(';'))) + 'u', held, length);
  }
  const bool numbered = final == '~' || final == '$' || final == '^' || final == '@';
  if (numbered) {
    const unsigned held = final == '~' ? FromParameter(Field(parameters, 1)) : FromFinal(final);
    return Lookup(std::string(parameters.substr(0, parameters.find(';'))) + '~', held, length);
  }
  // Esc [ 1 ; 5 A, and Esc O 5 A from older terminals.
  const int fields = Fields(parameters);
  const int modifierField = fields >= 2 ? fields - 1 : introducer == 'O' && fields == 1 ? 0 : -1;
  const unsigned held = modifierField < 0 ? 0 : FromParameter(Field(parameters, modifierField));
  const std::string name = final >= 'a' && final <= 'd' ? std::string{introducer, final} : std::string(1, final);
  return Lookup(name, held, length);
}

// Esc [ ? ... and the like: a terminal's report, never a key. Parameters,
// then intermediate bytes, then the final byte, all dropped.
Step PrivateSequence(std::string_view s) {
  std::size_t end = 2;
  while (end < s.size() && (IsParameter(s[end]) || IsIntermediate(s[end]))) {
    if (++end > kLongestSequence) return Drop(end);
  }
  if (end == s.size()) return Unfinished();
  return Drop(IsFinal(s[end]) ? end + 1 : end);  // broken off; the byte after it is a key of its own
}

// The pointer event of an SGR mouse report's button number, released (m) or
// not (M), on the terminal's cell; nothing for motion, a button beyond the
// third and the wheel's sideways steps or its releases.
std::optional<PointerEvent> PointerOf(int code, bool released, int row, int column) {
  constexpr int kModifiers = 4 | 8 | 16, kMotion = 32, kWheelUp = 64, kWheelDown = 65;
  if ((code & kMotion) != 0) return std::nullopt;
  const int button = code & ~kModifiers;
  const PointerAction action = released ? PointerAction::Release : PointerAction::Press;
  switch (button) {
    case 0: return PointerEvent{action, PointerButton::Left, row, column};
    case 1: return PointerEvent{action, PointerButton::Middle, row, column};
    case 2: return PointerEvent{action, PointerButton::Right, row, column};
    case kWheelUp:
    case kWheelDown:
      if (released) return std::nullopt;
      return PointerEvent{button == kWheelUp ? PointerAction::WheelUp : PointerAction::WheelDown, PointerButton::Left,
                          row, column};
    default: return std::nullopt;
  }
}

// Three numbers, none of them empty: "b;x;y".
bool ThreeNumbers(std::string_view parameters) {
  return IsDigits(parameters) && Fields(parameters) == 3 && !parameters.starts_with(';') &&
         !parameters.ends_with(';') && parameters.find(";;") == std::string_view::npos;
}

// Esc [ < button ; column ; row M (pressed) or m (released): the mouse's
// SGR report. Any other final byte is some other report of the terminal's.
Step MouseReport(std::string_view s) {
  std::size_t end = 3;
  while (end < s.size() && IsParameter(s[end])) {
    if (++end > kLongestSequence) return Drop(end);
  }
  if (end == s.size()) return Unfinished();
  const char final = s[end];
  if (final != 'M' && final != 'm') return PrivateSequence(s);
  const std::string_view parameters = s.substr(3, end - 3);
  if (!ThreeNumbers(parameters)) return Drop(end + 1);
  const int column = Field(parameters, 1), row = Field(parameters, 2);
  const std::optional<PointerEvent> event = PointerOf(Field(parameters, 0), final == 'm', row, column);
  if (!event || row == 0 || column == 0) return Drop(end + 1);
  return Emit(*event, end + 1);
}

// Esc [ ... or Esc O ...: the sequence up to its final byte.
Step ControlSequence(std::string_view s) {
  if (s[1] == '[' && s.size() > 2 && s[2] == '[') {  // Esc [ [ letter
    if (s.size() < 4) return Unfinished();
    return Lookup(std::string{'[', s[3]}, 0, 4);
  }
  if (s[1] == '[' && s.size() > 2 && s[2] == '<') return MouseReport(s);
  if (s.size() > 2 && IsPrivate(s[2])) return PrivateSequence(s);
  std::size_t end = 2;
  while (end < s.size() && IsParameter(s[end])) {
    if (++end > kLongestSequence) return Drop(end);
  }
  if (end == s.size()) return Unfinished();
  const char final = s[end];
  if (IsIntermediate(final) && final != '$') return PrivateSequence(s);  // no key has intermediate bytes
  if (!IsPrintable(final)) return Drop(end);  // broken off; the byte after it is a key of its own
  const std::string_view parameters = s.substr(2, end - 2);
  if (!IsDigits(parameters)) return Drop(end + 1);
  return Complete(s[1], parameters, final, end + 1);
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
  if (s == "\x1bO") return Emit(AltCode('O'), 2);
  return Drop(s.size());
}

Step BuiltInEscape(std::string_view s) {
  if (s.size() < 2) return Unfinished();
  const char next = s[1];
  if (next == '[' || next == 'O') return ControlSequence(s);
  if (const Key alt = AltCode(next); alt != kNoKey) return Emit(alt, 2);  // a letter, digit, minus or equals
  if (IsPrintable(next)) return Drop(2);  // Alt with a key that has no Alt code in use
  return Emit(keys::Esc, 1);              // Esc, then a control key or a second Esc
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

DecodedInput DecodeInput(std::string_view pending, bool escWaitOver, const KeyTable& extra) {
  DecodedInput decoded;
  while (decoded.consumed < pending.size()) {
    const std::string_view rest = pending.substr(decoded.consumed);
    const auto byte = static_cast<unsigned char>(rest[0]);
    Step step = byte == kEscByte ? Escape(rest, escWaitOver, extra) : byte >= 0x80 ? Utf8(rest) : Single(byte);
    if (step.kind == Step::kUnfinished) {
      if (!escWaitOver) break;
      step = Drop(rest.size());  // the start of a UTF-8 character that never finished
    }
    if (step.kind == Step::kKey) decoded.input.push_back(step.input);
    decoded.consumed += step.length;
  }
  return decoded;
}

}  // namespace kesp

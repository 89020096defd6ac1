#include "screen/terminal/startup_probe.h"

#include <charconv>

namespace kesp {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::string_view kStringTerminator = "\x1b\\";
constexpr std::string_view kPaletteAnswer = "\x1b]4;";
constexpr std::string_view kVersionAnswer = "\x1bP>|";

// What stands at the start of the bytes: an answer of the probe's, whole; the
// beginning of one still to come; or something else (a key).
enum class Found { kAnswer, kUnfinished, kOther };
struct Scan {
  Found found;
  std::size_t length = 0;  // of the answer, or of the key sequence to step over
};

int Number(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// "rgb:h/h/h" with one to four hex digits a channel, or "#" and the three
// channels' digits: 8-bit channels, or nothing for a form not known.
std::optional<Rgb> ColourOf(std::string_view spec) {
  std::string_view channels[3];
  if (spec.starts_with("rgb:")) {
    spec.remove_prefix(4);
    for (int i = 0; i < 3; ++i) {
      const std::size_t slash = spec.find('/');
      channels[i] = spec.substr(0, slash);
      spec = slash == std::string_view::npos ? std::string_view{} : spec.substr(slash + 1);
    }
  } else if (spec.starts_with('#') && spec.size() > 1 && (spec.size() - 1) % 3 == 0) {
    const std::size_t digits = (spec.size() - 1) / 3;
    for (int i = 0; i < 3; ++i) channels[i] = spec.substr(1 + i * digits, digits);
  } else {
    return std::nullopt;
  }
  std::uint8_t value[3];
  for (int i = 0; i < 3; ++i) {
    unsigned raw = 0;
    const std::string_view digits = channels[i];
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), raw, 16);
    if (digits.empty() || digits.size() > 4 || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    const unsigned largest = (1u << (4 * digits.size())) - 1;
    value[i] = static_cast<std::uint8_t>((raw * 255 + largest / 2) / largest);
  }
  return Rgb{value[0], value[1], value[2]};
}

// A control sequence: ESC [, parameters and intermediates, a final byte.
Scan ScanControlSequence(std::string_view rest, ProbeReplies& replies) {
  std::size_t end = 2;
  while (end < rest.size() && rest[end] >= 0x20 && rest[end] <= 0x3F) ++end;
  if (end == rest.size()) return {Found::kUnfinished};
  const std::string_view body = rest.substr(2, end - 2);
  const char final = rest[end];
  const Scan answer{Found::kAnswer, end + 1};
  if (final == 'c' && body.starts_with('?')) {
    replies.finished = true;
    replies.primary = body;
  } else if (final == 'c' && body.starts_with('>')) {
    const std::size_t semicolon = body.find(';');
    const std::string_view version = semicolon == std::string_view::npos ? "" : body.substr(semicolon + 1);
    replies.secondary = SecondaryAttributes{Number(body.substr(1)), Number(version)};
  } else if (final == 'y' && body.starts_with('?') && body.ends_with('$') && body.size() == 8) {
    // ? mode ; state $ : 1 set, 2 reset, 3 always set, 0 or 4 not there.
    const char state = body[6];
    const bool there = state == '1' || state == '2' || state == '3';
    if (body.starts_with("?2026;")) replies.synchronizedOutput = there;
    else if (body.starts_with("?1006;")) replies.sgrMouse = there;
    else return {Found::kOther, end + 1};
  } else if (final == 'u' && body.starts_with('?') && body.find_first_not_of("0123456789", 1) == std::string_view::npos) {
    replies.keyboardProtocol = true;
  } else if (final == 'R' && body.starts_with('?')) {
    // The cursor's place: ? row ; column, and a page where the terminal has pages.
    const std::size_t semicolon = body.find(';');
    if (semicolon == std::string_view::npos) return {Found::kOther, end + 1};
    replies.cursorColumn = Number(body.substr(semicolon + 1));
  } else if (final == 'Q' && body.ends_with('#')) {
    replies.paletteStack = true;  // xterm answers CSI ? depth ; most # Q, kitty the same without the ?
  } else {
    return {Found::kOther, end + 1};
  }
  return answer;
}

// A string answer that `prefix` begins, up to BEL (where `bellEnds`) or ST;
// an Esc that another sequence follows ends it too, as rxvt-unicode ends its
// colours' answers.
Scan ScanString(std::string_view rest, std::string_view prefix, bool bellEnds, std::string_view& text) {
  if (!rest.starts_with(prefix)) return {prefix.starts_with(rest) ? Found::kUnfinished : Found::kOther, 1};
  for (std::size_t at = prefix.size(); at < rest.size(); ++at) {
    const bool bell = bellEnds && rest[at] == '\a';
    if (!bell && rest[at] != kEsc) continue;
    if (!bell && at + 1 == rest.size()) break;  // ST, or the next sequence, still to come
    text = rest.substr(prefix.size(), at - prefix.size());
    const bool terminator = !bell && rest.substr(at).starts_with(kStringTerminator);
    return {Found::kAnswer, at + (terminator ? kStringTerminator.size() : 1)};
  }
  return {Found::kUnfinished};
}

// "n;spec": the colour n of the sixteen.
void TakeColour(std::string_view text, ProbeReplies& replies) {
  const std::size_t semicolon = text.find(';');
  if (semicolon == std::string_view::npos) return;
  int index = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + semicolon, index);
  if (error != std::errc() || end != text.data() + semicolon || index < 0 || index >= 16) return;
  const std::string_view spec = text.substr(semicolon + 1);
  if (const std::optional<Rgb> rgb = ColourOf(spec)) replies.palette[static_cast<std::size_t>(index)] = AnsweredColour{std::string(spec), *rgb};
}

Scan ScanAt(std::string_view rest, ProbeReplies& replies) {
  if (rest.size() < 2) return {Found::kUnfinished};
  std::string_view text;
  switch (rest[1]) {
    case '[':
      return ScanControlSequence(rest, replies);
    case ']': {
      const Scan scan = ScanString(rest, kPaletteAnswer, true, text);
      if (scan.found == Found::kAnswer) TakeColour(text, replies);
      return scan;
    }
    case 'P': {
      const Scan scan = ScanString(rest, kVersionAnswer, false, text);
      if (scan.found == Found::kAnswer) replies.version = text;
      return scan;
    }
    default:
      return {Found::kOther, 1};
  }
}

}  // namespace

std::string ProbeQuery(bool askPalette, std::string_view repeatTrial) {
  std::string query = repeatTrial.empty() ? "" : std::string(repeatTrial) + "\x1b[?6n";
  query += "\x1b[>0q\x1b[>c";
  if (askPalette) {
    for (int colour = 0; colour < 16; ++colour) query += "\x1b]4;" + std::to_string(colour) + ";?\x1b\\";
  }
  return query + "\x1b[#R\x1b[?1006$p\x1b[?2026$p\x1b[?u\x1b[c";
}

void TakeProbeReplies(std::string& bytes, ProbeReplies& replies) {
  for (std::size_t at = 0; (at = bytes.find(kEsc, at)) != std::string::npos;) {
    const Scan scan = ScanAt(std::string_view(bytes).substr(at), replies);
    if (scan.found == Found::kUnfinished) break;  // the rest is still to come
    if (scan.found == Found::kAnswer) {
      bytes.erase(at, scan.length);
    } else {
      at += scan.length;
    }
  }
}

}  // namespace kesp

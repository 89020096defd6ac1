// The key decoder on arbitrary bytes, in arbitrary pieces, with the Esc wait
// over or not, as the key reader calls it. The input is a flags byte (bit 0:
// the terminal has key strings of its own) and then pieces, each a header
// byte (bits 0-5 the piece's length, bit 6 the Esc wait over after it) and
// that many bytes.
//
// Each call consumes everything once the wait is over, and before it keeps
// only a short unfinished tail that starts a key; every key is a character
// 1-255 or 0 with a scan code of the PC key table, and every pointer event
// is on a cell (row and column from 1); and the keys and pointer events are
// the same as decoding at once each run of bytes between two ends of the wait.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "screen/pc_keys.h"
#include "screen/terminal/key_decoder.h"
#include "tests/fuzz/fuzz_check.h"

namespace kesp::fuzz {
namespace {

using Keys = std::vector<Input>;  // keys and pointer events

// Key strings as terminfo gives them for the usual terminals (xterm's
// application keys, the linux console's function keys, one terminal's own
// form); no entry is the beginning of another.
const KeyTable kTerminalKeys = {
    {"\x1bOA", keys::Up},   {"\x1bOB", keys::Down},  {"\x1bOD", keys::Left}, {"\x1bOC", keys::Right},
    {"\x1bOH", keys::Home}, {"\x1bOF", keys::End},   {"\x1b[5~", Key::Extended(keys::kPgUp)},
    {"\x1b[6~", Key::Extended(keys::kPgDn)},          {"\x1b[2~", Key::Extended(keys::kIns)},
    {"\x1b[3~", Key::Extended(keys::kDel)},           {"\x1b[[A", keys::F(1)}, {"\x1b[[B", keys::F(2)},
    {"\x1b[M", keys::F(3)}, {"\x1b[224z", keys::F(4)}, {"\x1b[21~", keys::F(10)}, {"\x1bOM", keys::Enter},
};

// The longest unfinished tail: a control sequence at the longest the decoder
// waits for, or a terminal's key string less its last byte.
constexpr std::size_t kLongestTail = 66;

// The scan codes of extended keys: those of the PC key table, every key with
// every combination of modifiers.
bool IsExtendedCode(std::uint8_t code) {
  static const std::array<bool, 256> extended = [] {
    std::array<bool, 256> codes{};
    const auto add = [&codes](const KeyCodes& key) {
      for (unsigned held = 0; held < kModifierCombinations; ++held) {
        const Key pc = CodeWith(key, held);
        if (pc != kNoKey && pc.IsExtended()) codes[pc.scan] = true;
      }
    };
    for (const NamedKey& key : kNamedKeys) add(key.codes);
    for (const TypewriterKey& key : kTypewriterKeys) add(key.codes);
    return codes;
  }();
  return extended[code];
}

bool IsKeyValue(Key key) { return key.ch != 0 ? key.scan == 0 : IsExtendedCode(key.scan); }

bool IsValid(const Input& input) {
  if (const Key* key = std::get_if<Key>(&input)) return IsKeyValue(*key);
  const PointerEvent& event = std::get<PointerEvent>(input);
  return event.row >= 1 && event.column >= 1 && event.action <= PointerAction::WheelDown &&
         event.button <= PointerButton::Right;
}

bool BeginsAKey(std::string_view tail) {
  const auto first = static_cast<unsigned char>(tail[0]);
  return first == 0x1b || first >= 0xC2;
}

void Append(Keys& to, const Keys& keys) {
  for (const Input& input : keys) Check(IsValid(input), "every key is a valid key value, every pointer event on a cell");
  to.insert(to.end(), keys.begin(), keys.end());
}

struct Piece {
  std::string_view bytes;
  bool waitOver;
};

std::vector<Piece> Pieces(std::string_view input) {
  std::vector<Piece> pieces;
  while (!input.empty()) {
    const auto header = static_cast<unsigned char>(input[0]);
    const std::size_t length = std::min<std::size_t>(header & 0x3F, input.size() - 1);
    pieces.push_back({input.substr(1, length), (header & 0x40) != 0});
    input.remove_prefix(1 + length);
  }
  // The wait is over in the end: the reader's poll always comes back then.
  pieces.push_back({{}, true});
  return pieces;
}

}  // namespace
}  // namespace kesp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kesp;
  using namespace kesp::fuzz;
  if (size == 0) return 0;
  const KeyTable noKeys;
  const KeyTable& extra = (data[0] & 1) != 0 ? kTerminalKeys : noKeys;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

  Keys keys, expected;
  std::string pending, sinceWait;
  for (const Piece& piece : Pieces(input)) {
    pending += piece.bytes;
    sinceWait += piece.bytes;
    const DecodedInput decoded = DecodeInput(pending, piece.waitOver, extra);
    Check(decoded.consumed <= pending.size(), "no more consumed than there is");
    Append(keys, decoded.input);
    pending.erase(0, decoded.consumed);
    if (piece.waitOver) {
      Check(pending.empty(), "everything is consumed once the wait is over");
      Append(expected, DecodeInput(sinceWait, true, extra).input);
      sinceWait.clear();
    } else if (!pending.empty()) {
      Check(pending.size() <= kLongestTail, "only a short tail waits");
      Check(BeginsAKey(pending), "what waits begins an escape sequence or a UTF-8 character");
    }
  }
  Check(keys == expected, "the same keys and pointer events however the bytes arrive");
  return 0;
}

#include "screen/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "screen/pc_keys.h"

namespace kesp {
namespace {

using Keys = std::vector<Input>;  // keys and pointer events

const Key kIns = Key::Extended(keys::kIns);
const Key kDel = Key::Extended(keys::kDel);
const Key kPgUp = Key::Extended(keys::kPgUp);
const Key kPgDn = Key::Extended(keys::kPgDn);
const Key kBackspace = Key::Char(keys::kBackspace);
const Key kTab = Key::Char(keys::kTab);
Key Char(char c) { return Key::Char(static_cast<std::uint8_t>(c)); }
Key Pc(std::uint8_t scan) { return Key::Extended(scan); }

std::string Show(const Keys& keys) {
  std::string text;
  for (const Input& input : keys) text += Describe(input) + " ";
  return text;
}

struct Case {
  std::string bytes;
  Keys keys;
};

// Decoded once the Esc wait is over: every byte is consumed.
const std::vector<Case> kWaitOver = {
    // arrows and the editing keys in the forms of the usual terminals
    {"\x1b[A", {keys::Up}}, {"\x1bOA", {keys::Up}}, {"\x1b[B", {keys::Down}}, {"\x1bOB", {keys::Down}},
    {"\x1b[C", {keys::Right}}, {"\x1b[D", {keys::Left}}, {"\x1bOD", {keys::Left}},
    {"\x1b[H", {keys::Home}}, {"\x1bOH", {keys::Home}}, {"\x1b[1~", {keys::Home}}, {"\x1b[7~", {keys::Home}},
    {"\x1b[F", {keys::End}}, {"\x1bOF", {keys::End}}, {"\x1b[4~", {keys::End}}, {"\x1b[8~", {keys::End}},
    {"\x1b[5~", {kPgUp}}, {"\x1b[6~", {kPgDn}}, {"\x1b[2~", {kIns}}, {"\x1b[3~", {kDel}},
    // function keys: xterm, vt220, linux console
    {"\x1bOP", {keys::F(1)}}, {"\x1b[11~", {keys::F(1)}}, {"\x1b[[A", {keys::F(1)}}, {"\x1bOS", {keys::F(4)}},
    {"\x1b[15~", {keys::F(5)}}, {"\x1b[[E", {keys::F(5)}}, {"\x1b[17~", {keys::F(6)}}, {"\x1b[21~", {keys::F(10)}},
    {"\x1b[23~", {Pc(133)}}, {"\x1b[24~", {Pc(134)}}, {"\x1b[Z", {Pc(15)}},  // F11, F12, Shift+Tab
    // modified keys give the PC's extended codes (xterm's parameter: 2 Shift, 3 Alt, 5 Ctrl)
    {"\x1b[1;2P", {Pc(84)}}, {"\x1b[21;2~", {Pc(93)}}, {"\x1b[1;5P", {Pc(94)}}, {"\x1b[21;5~", {Pc(103)}},
    {"\x1b[1;3P", {Pc(104)}}, {"\x1b[21;3~", {Pc(113)}}, {"\x1b[23;2~", {Pc(135)}}, {"\x1b[24;2~", {Pc(136)}},
    {"\x1b[23;5~", {Pc(137)}}, {"\x1b[24;5~", {Pc(138)}}, {"\x1b[23;3~", {Pc(139)}}, {"\x1b[24;3~", {Pc(140)}},
    {"\x1b[1;5D", {Pc(115)}}, {"\x1b[1;5C", {Pc(116)}}, {"\x1b[1;5F", {Pc(117)}}, {"\x1b[6;5~", {Pc(118)}},
    {"\x1b[1;5H", {Pc(119)}}, {"\x1b[5;5~", {Pc(132)}}, {"\x1b[1;5A", {Pc(141)}}, {"\x1b[1;5B", {Pc(145)}},
    {"\x1b[2;5~", {Pc(146)}}, {"\x1b[3;5~", {Pc(147)}}, {"\x1b[1;3H", {Pc(151)}}, {"\x1b[1;3A", {Pc(152)}},
    {"\x1b[5;3~", {Pc(153)}}, {"\x1b[1;3D", {Pc(155)}}, {"\x1b[1;3C", {Pc(157)}}, {"\x1b[1;3F", {Pc(159)}},
    {"\x1b[1;3B", {Pc(160)}}, {"\x1b[6;3~", {Pc(161)}}, {"\x1b[2;3~", {Pc(162)}}, {"\x1b[3;3~", {Pc(163)}},
    // Shift with a cursor key is the plain key; of several modifiers Alt counts, then Ctrl
    {"\x1b[1;2A", {keys::Up}}, {"\x1b[1;2F", {keys::End}}, {"\x1b[5;2~", {kPgUp}}, {"\x1b[1;2Z", {Pc(15)}},
    {"\x1b[1;5Z", {Pc(148)}}, {"\x1b[1;3Z", {Pc(165)}},  // Shift+Tab with Ctrl is Ctrl+Tab, with Alt Alt+Tab
    {"\x1b[1;7A", {Pc(152)}}, {"\x1b[1;6A", {Pc(141)}}, {"\x1b[1;9A", {Pc(152)}},
    {"\x1b[1;99999999999A", {Pc(152)}},  // a modifier too large for a number still makes a key
    // older terminals' SS3 forms and rxvt's (lower case: Shift on CSI, Ctrl on SS3; finals $ Shift, ^ @ Ctrl)
    {"\x1bO5P", {Pc(94)}}, {"\x1bO2Q", {Pc(85)}}, {"\x1b[a", {keys::Up}}, {"\x1bOd", {Pc(115)}},
    {"\x1bOa", {Pc(141)}}, {"\x1b[2$", {kIns}}, {"\x1b[3^", {Pc(147)}}, {"\x1b[11^", {Pc(94)}},
    {"\x1b[3@", {Pc(147)}},
    // Esc and Alt+letter
    {"\x1b", {keys::Esc}}, {"\x1b\x1b", {keys::Esc, keys::Esc}}, {"\x1b\r", {keys::Esc, keys::Enter}},
    {"\x1bh", {keys::AltH}}, {"\x1bH", {keys::AltH}}, {"\x1bx", {Pc(45)}}, {"\x1bO", {Pc(24)}},  // Alt+X, Alt+O
    {"\x1b" "1", {Pc(120)}}, {"\x1b" "9", {Pc(128)}}, {"\x1b" "0", {Pc(129)}}, {"\x1b-", {Pc(130)}},
    {"\x1b=", {Pc(131)}},
    {"\x1b\x1b[A", {keys::Esc, keys::Up}},
    // control keys
    {"\r", {keys::Enter}}, {"\n", {keys::Enter}}, {"\x7f", {kBackspace}}, {"\b", {kBackspace}}, {"\t", {kTab}},
    {"\x01", {Key::Char(1)}}, {"\x1c", {Key::Char(28)}}, {"\x13\x11", {Key::Char(19), Key::Char(17)}},
    {std::string(1, '\0'), {}},
    // typed text
    {"aZ 9~", {Char('a'), Char('Z'), Char(' '), Char('9'), Char('~')}},
    {"\xc3\xa9", {Key::Char(130)}},      // é
    {"\xe2\x95\x94", {Key::Char(201)}},  // ╔
    {"\xc2\xa0", {Key::Char(255)}},      // no-break space
    {"\xe2\x86\x91", {}},                // ↑ is character 24, a control key: not typed text
    {"\xe2\x82\xac", {}},                // € has no character
    {"\xf0\x9f\x98\x80", {}},            // nor has an emoji
    // broken UTF-8 is dropped, and what follows it still counts
    {"\xff", {}}, {"\x80" "a", {Char('a')}}, {"\xc0\xaf", {}}, {"\xed\xa0\x80", {}}, {"\xc3" "a", {Char('a')}},
    {"\xc3", {}}, {"\xe2\x95", {}},
    // unknown and unfinished sequences go whole
    {"\x1b[99~x", {Char('x')}}, {"\x1b[200~", {}}, {"\x1b[1 qx", {Char('x')}},
    {"\x1b[", {}}, {"\x1b[1;5", {}}, {"\x1b[[", {}}, {"\x1b" "!", {}}, {"\x1b[12\x1b[A", {keys::Up}},
    // a terminal's reports are never keys, however long
    {"\x1b[?1;2c", {}}, {"\x1b[?2026;2$yx", {Char('x')}}, {"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", {}},
    {"\x1b[>41;351;0c", {}},
    // a burst of keys read at once
    {"\x1b[A\x1b[B\x1bOCab\r\x1bh\x1b", {keys::Up, keys::Down, keys::Right, Char('a'), Char('b'), keys::Enter,
                                           keys::AltH, keys::Esc}},
};

TEST(KeyDecoder, DecodesEveryFormOnceTheWaitIsOver) {
  for (const Case& c : kWaitOver) {
    const DecodedInput decoded = DecodeInput(c.bytes, true);
    EXPECT_EQ(decoded.input, c.keys) << testing::PrintToString(c.bytes) << " gave " << Show(decoded.input);
    EXPECT_EQ(decoded.consumed, c.bytes.size()) << testing::PrintToString(c.bytes);
  }
}

// Before the wait is over, an unfinished key stays for the next read.
TEST(KeyDecoder, LeavesAnUnfinishedKeyUntilTheWaitIsOver) {
  struct Pending {
    std::string bytes;
    Keys keys;
    std::size_t consumed;
  };
  const std::vector<Pending> cases = {
      {"\x1b", {}, 0},         {"\x1b[", {}, 0},      {"\x1b[1;5", {}, 0},       {"\x1bO", {}, 0},
      {"\x1b[[", {}, 0},       {"\xc3", {}, 0},       {"\xf0\x9f\x98", {}, 0},   {"a\x1b", {Char('a')}, 1},
      {"\x1b[A\x1b[", {keys::Up}, 3},                 {"\x1bh", {keys::AltH}, 2}, {"\x1b\x1b", {keys::Esc}, 1},
      // a sequence too long to be a key is cut off rather than waited for
      {"\x1b[" + std::string(70, '1'), Keys(7, Char('1')), 72}, {"\x1b[?" + std::string(40, '1'), {}, 0},
  };
  for (const Pending& c : cases) {
    const DecodedInput decoded = DecodeInput(c.bytes, false);
    EXPECT_EQ(decoded.input, c.keys) << testing::PrintToString(c.bytes) << " gave " << Show(decoded.input);
    EXPECT_EQ(decoded.consumed, c.consumed) << testing::PrintToString(c.bytes);
  }
}

// The progressive keyboard protocol's form of each named key of the PC key
// table: Esc [ number ; modifiers, then its final byte; unmodified, the
// letter forms go without the number.
struct ProtocolForm {
  std::string_view key;
  std::string number;
  char final;
};
const ProtocolForm kProtocolForms[] = {
    {"ArrowUp", "1", 'A'}, {"ArrowDown", "1", 'B'}, {"ArrowRight", "1", 'C'}, {"ArrowLeft", "1", 'D'},
    {"Home", "1", 'H'},    {"End", "1", 'F'},       {"PageUp", "5", '~'},     {"PageDown", "6", '~'},
    {"Insert", "2", '~'},  {"Delete", "3", '~'},    {"Enter", "13", 'u'},     {"Escape", "27", 'u'},
    {"Backspace", "127", 'u'}, {"Tab", "9", 'u'},   {"F1", "1", 'P'},         {"F2", "1", 'Q'},
    {"F3", "13", '~'},     {"F4", "1", 'S'},        {"F5", "15", '~'},        {"F6", "17", '~'},
    {"F7", "18", '~'},     {"F8", "19", '~'},       {"F9", "20", '~'},        {"F10", "21", '~'},
    {"F11", "23", '~'},    {"F12", "24", '~'},
};

// The protocol's modifier parameter: 1 plus Shift 1, Alt 2, Ctrl 4.
std::string ProtocolModifiers(unsigned held) {
  return std::to_string(1 + ((held & kShift) ? 1 : 0) + ((held & kAlt) ? 2 : 0) + ((held & kCtrl) ? 4 : 0));
}

Keys Expected(Key key) { return key == kNoKey ? Keys{} : Keys{key}; }

// Every key of the PC key table with every combination of modifiers, in the
// protocol's form, gives its PC code at once: no form waits for the Esc wait.
TEST(KeyDecoder, TakesTheKeyboardProtocolsFormOfEveryKeyAtOnce) {
  ASSERT_EQ(std::size(kProtocolForms), kNamedKeys.size());
  for (unsigned held = 0; held < kModifierCombinations; ++held) {
    for (const ProtocolForm& form : kProtocolForms) {
      const bool letterForm = form.final != '~' && form.final != 'u';
      const std::string parameters = held != 0 ? form.number + ';' + ProtocolModifiers(held) : letterForm ? "" : form.number;
      const std::string bytes = "\x1b[" + parameters + form.final;
      const DecodedInput decoded = DecodeInput(bytes, false);
      EXPECT_EQ(decoded.input, Expected(CodeWith(NamedKeyCodes(form.key), held))) << testing::PrintToString(bytes);
      EXPECT_EQ(decoded.consumed, bytes.size()) << testing::PrintToString(bytes);
    }
    // A typewriter key is its character unshifted; alone or with Shift it types it.
    for (const TypewriterKey& key : kTypewriterKeys) {
      const std::string bytes =
          "\x1b[" + std::to_string(static_cast<int>(key.character)) + (held != 0 ? ';' + ProtocolModifiers(held) : "") + 'u';
      const bool capital = held == kShift && key.character >= 'a' && key.character <= 'z';
      const Key typed = Char(capital ? static_cast<char>(key.character - 'a' + 'A') : key.character);
      const Key expected = (held & (kCtrl | kAlt)) != 0 ? CodeWith(key.codes, held) : typed;
      EXPECT_EQ(DecodeInput(bytes, false).input, Expected(expected)) << testing::PrintToString(bytes);
    }
  }
  const std::vector<Case> cases = {
      {"\x1b[27u", {keys::Esc}}, {"\x1b[27;1u", {keys::Esc}}, {"\x1b[27ux", {keys::Esc, Char('x')}},
      {"\x1b[99;5u", {Key::Char(3)}}, {"\x1b[122;5u", {Key::Char(26)}},  // Ctrl-C and Ctrl-Z as keys
      {"\x1b[92;5u", {Key::Char(28)}}, {"\x1b[91;5u", {keys::Esc}}, {"\x1b[93;5u", {Key::Char(29)}},
      {"\x1b[104;4u", {keys::AltH}}, {"\x1b[104;7u", {keys::AltH}},  // Alt counts before Shift and Ctrl
      {"\x1b[32u", {Char(' ')}}, {"\x1b[32;5u", {}}, {"\x1b[91;3u", {}}, {"\x1b[49;5u", {}},
      // the keypad's own numbers are the main block's keys
      {"\x1b[57414u", {keys::Enter}}, {"\x1b[57419u", {keys::Up}}, {"\x1b[57417;5u", {Pc(115)}},
      {"\x1b[57426u", {kDel}},
      // other keys, and the forms of flags never asked for (sub-fields, event types), go whole
      {"\x1b[57376u", {}}, {"\x1b[97:65;5u", {}}, {"\x1b[97;5:3u", {}}, {"\x1b[u", {}},
  };
  for (const Case& c : cases) {
    const DecodedInput decoded = DecodeInput(c.bytes, false);
    EXPECT_EQ(decoded.input, c.keys) << testing::PrintToString(c.bytes) << " gave " << Show(decoded.input);
    EXPECT_EQ(decoded.consumed, c.bytes.size()) << testing::PrintToString(c.bytes);
  }
}

// Reads the bytes in pieces as a terminal may deliver them, keeping what is
// unconsumed for the next piece, with the wait over only at the end.
Keys DecodeInPieces(const std::string& bytes, const std::vector<std::size_t>& cuts, const KeyTable& extra = {}) {
  Keys keys;
  std::string pending;
  std::size_t from = 0;
  auto take = [&](bool waitOver) {
    const DecodedInput decoded = DecodeInput(pending, waitOver, extra);
    keys.insert(keys.end(), decoded.input.begin(), decoded.input.end());
    pending.erase(0, decoded.consumed);
  };
  for (const std::size_t cut : cuts) {
    pending += bytes.substr(from, cut - from);
    from = cut;
    take(false);
  }
  pending += bytes.substr(from);
  take(true);
  EXPECT_TRUE(pending.empty());
  return keys;
}

TEST(KeyDecoder, ASequenceSplitAcrossReadsGivesTheSameKeys) {
  for (const Case& c : kWaitOver) {
    std::vector<std::size_t> everyByte;
    for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) everyByte.push_back(cut);
    EXPECT_EQ(DecodeInPieces(c.bytes, everyByte), c.keys) << testing::PrintToString(c.bytes);
  }
}

PointerEvent Pointer(PointerAction action, PointerButton button, int row, int column) {
  return {action, button, row, column};
}
PointerEvent Wheel(PointerAction step, int row, int column) { return {step, PointerButton::Left, row, column}; }

// The mouse's SGR reports, Esc [ < button ; column ; row and M (a press or a
// step of the wheel) or m (a release), on the terminal's cell: each whole as
// it comes, with no Esc wait, however the bytes are split.
TEST(KeyDecoder, ReadsTheMousesSgrReportsAsPointerEvents) {
  using enum PointerAction;
  using enum PointerButton;
  const std::vector<Case> cases = {
      {"\x1b[<0;40;8M", {Pointer(Press, Left, 8, 40)}},
      {"\x1b[<0;40;8m", {Pointer(Release, Left, 8, 40)}},
      {"\x1b[<1;1;1M", {Pointer(Press, Middle, 1, 1)}},
      {"\x1b[<2;80;25m", {Pointer(Release, Right, 25, 80)}},
      {"\x1b[<64;3;2M", {Wheel(WheelUp, 2, 3)}},
      {"\x1b[<65;3;2M", {Wheel(WheelDown, 2, 3)}},
      // Shift 4, Alt 8 and Ctrl 16 held with the button are passed over
      {"\x1b[<4;40;8M", {Pointer(Press, Left, 8, 40)}},
      {"\x1b[<26;40;8m", {Pointer(Release, Right, 8, 40)}},
      {"\x1b[<81;3;2M", {Wheel(WheelDown, 2, 3)}},
      // a cell of a large terminal; a click among keys
      {"\x1b[<0;300;120M", {Pointer(Press, Left, 120, 300)}},
      {"a\x1b[<0;5;3M\x1b[<0;5;3m\x1b[B",
       {Char('a'), Pointer(Press, Left, 3, 5), Pointer(Release, Left, 3, 5), keys::Down}},
      // motion, the buttons beyond the third, the wheel's sideways steps and its releases: nothing
      {"\x1b[<32;40;8M", {}}, {"\x1b[<35;40;9M", {}}, {"\x1b[<66;40;8M", {}}, {"\x1b[<67;40;8M", {}},
      {"\x1b[<128;40;8M", {}}, {"\x1b[<64;40;8m", {}}, {"\x1b[<3;40;8M", {}},
      // malformed reports go whole, and what follows is a key of its own
      {"\x1b[<0;40Mx", {Char('x')}}, {"\x1b[<0;40;8;1M", {}}, {"\x1b[<;40;8M", {}}, {"\x1b[<0;;8M", {}},
      {"\x1b[<0;40;M", {}}, {"\x1b[<0;0;8M", {}}, {"\x1b[<0;40;0m", {}}, {"\x1b[<0:1;40;8M", {}},
      {"\x1b[<M", {}}, {"\x1b[<99999999999;40;8M", {}}, {"\x1b[<0;40;8u", {}}, {"\x1b[<u", {}},
      {"\x1b[<0;40;8\x1b[A", {keys::Up}},  // broken off by the next key
  };
  for (const Case& c : cases) {
    const DecodedInput decoded = DecodeInput(c.bytes, false);
    EXPECT_EQ(decoded.input, c.keys) << testing::PrintToString(c.bytes) << " gave " << Show(decoded.input);
    EXPECT_EQ(decoded.consumed, c.bytes.size()) << testing::PrintToString(c.bytes);
    std::vector<std::size_t> everyByte;
    for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) everyByte.push_back(cut);
    EXPECT_EQ(DecodeInPieces(c.bytes, everyByte), c.keys) << testing::PrintToString(c.bytes);
  }
  // An unfinished report waits for the rest, or for the wait to end it.
  for (const std::string unfinished : {"\x1b[<", "\x1b[<0;40;8", "\x1b[<65;"}) {
    EXPECT_EQ(DecodeInput(unfinished, false).consumed, 0u) << testing::PrintToString(unfinished);
    const DecodedInput over = DecodeInput(unfinished, true);
    EXPECT_EQ(over.consumed, unfinished.size());
    EXPECT_TRUE(over.input.empty()) << Show(over.input);
  }
}

TEST(KeyDecoder, TakesTheTerminalsOwnKeyStrings) {
  // A console whose F1 and F2 send Esc [ M and Esc [ N, and a terminal whose F1 sends Esc [ 224 z.
  const KeyTable extra = {{"\x1b[M", keys::F(1)}, {"\x1b[N", keys::F(2)}, {"\x1b[224z", keys::F(1)}};
  struct Row {
    std::string bytes;
    Keys with, without;
  };
  const std::vector<Row> rows = {
      {"\x1b[M", {keys::F(1)}, {}},
      {"\x1b[Nx", {keys::F(2), Char('x')}, {Char('x')}},
      {"\x1b[224z", {keys::F(1)}, {}},
      {"\x1b[A", {keys::Up}, {keys::Up}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DecodeInput(row.bytes, true, extra).input, row.with) << testing::PrintToString(row.bytes);
    EXPECT_EQ(DecodeInPieces(row.bytes, {1, 2, 3}, extra), row.with) << testing::PrintToString(row.bytes);
    EXPECT_EQ(DecodeInput(row.bytes, true).input, row.without) << testing::PrintToString(row.bytes);
  }
}

// Random bytes, weighted towards the ones that start and shape sequences:
// the decoder never fails, consumes everything once the wait is over, keeps
// only a short unfinished tail before it, and gives the same keys however the
// bytes are split.
TEST(KeyDecoder, RandomBytesNeverStickOrDependOnHowTheyArrive) {
  const std::string alphabet =
      std::string("\x1b\x1b\x1b[[OO?<0123;;~$^@AHMPZamzu\r\x7f\x80\xbf\xc3\xe2\xf0\xff") + std::string(1, '\0');
  std::mt19937 random(437);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      bytes += random() % 4 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
    }
    const DecodedInput whole = DecodeInput(bytes, true);
    ASSERT_EQ(whole.consumed, bytes.size()) << testing::PrintToString(bytes);
    for (const Input& input : whole.input) {
      const Key* key = std::get_if<Key>(&input);
      ASSERT_FALSE(key && key->ch == 0 && key->scan == 0) << testing::PrintToString(bytes);
    }

    const DecodedInput early = DecodeInput(bytes, false);
    ASSERT_LE(early.consumed, bytes.size());
    ASSERT_LE(bytes.size() - early.consumed, 66u) << testing::PrintToString(bytes);

    std::vector<std::size_t> cuts;
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
      if (random() % 3 == 0) cuts.push_back(cut);
    }
    ASSERT_EQ(DecodeInPieces(bytes, cuts), whole.input) << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace kesp

#include "screen/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kesp {
namespace {

using Keys = std::vector<Key>;

const Key kIns = Key::Extended(keys::kIns);
const Key kDel = Key::Extended(keys::kDel);
const Key kPgUp = Key::Extended(keys::kPgUp);
const Key kPgDn = Key::Extended(keys::kPgDn);
const Key kBackspace = Key::Char(keys::kBackspace);
const Key kTab = Key::Char(keys::kTab);
Key Char(char c) { return Key::Char(static_cast<std::uint8_t>(c)); }
Key Alt(char letter) { return Key::Extended(AltScanCode(letter)); }

std::string Show(const Keys& keys) {
  std::string text;
  for (const Key key : keys) text += Describe(key) + " ";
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
    // modifier forms are the plain key
    {"\x1b[1;5A", {keys::Up}}, {"\x1b[1;2F", {keys::End}}, {"\x1b[5;5~", {kPgUp}}, {"\x1b[1;2P", {keys::F(1)}},
    {"\x1b[a", {keys::Up}}, {"\x1bOd", {keys::Left}}, {"\x1b[2$", {kIns}}, {"\x1b[3^", {kDel}},
    // Esc and Alt+letter
    {"\x1b", {keys::Esc}}, {"\x1b\x1b", {keys::Esc, keys::Esc}}, {"\x1b\r", {keys::Esc, keys::Enter}},
    {"\x1bh", {keys::AltH}}, {"\x1bH", {keys::AltH}}, {"\x1bx", {Alt('x')}}, {"\x1bO", {Alt('o')}},
    {"\x1b\x1b[A", {keys::Esc, keys::Up}},
    // control keys
    {"\r", {keys::Enter}}, {"\n", {keys::Enter}}, {"\x7f", {kBackspace}}, {"\b", {kBackspace}}, {"\t", {kTab}},
    {"\x01", {Key::Char(1)}}, {std::string(1, '\0'), {}},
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
    {"\x1b[99~x", {Char('x')}}, {"\x1b[?1;2c", {}}, {"\x1b[200~", {}}, {"\x1b[1;5Zq", {Char('q')}},
    {"\x1b[", {}}, {"\x1b[1;5", {}}, {"\x1b[[", {}}, {"\x1b" "1", {}}, {"\x1b[12\x1b[A", {keys::Up}},
    // a burst of keys read at once
    {"\x1b[A\x1b[B\x1bOCab\r\x1bh\x1b", {keys::Up, keys::Down, keys::Right, Char('a'), Char('b'), keys::Enter,
                                           keys::AltH, keys::Esc}},
};

TEST(KeyDecoder, DecodesEveryFormOnceTheWaitIsOver) {
  for (const Case& c : kWaitOver) {
    const DecodedKeys decoded = DecodeKeys(c.bytes, true);
    EXPECT_EQ(decoded.keys, c.keys) << testing::PrintToString(c.bytes) << " gave " << Show(decoded.keys);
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
      {"\x1b[" + std::string(40, '1'), Keys(9, Char('1')), 42},
  };
  for (const Pending& c : cases) {
    const DecodedKeys decoded = DecodeKeys(c.bytes, false);
    EXPECT_EQ(decoded.keys, c.keys) << testing::PrintToString(c.bytes) << " gave " << Show(decoded.keys);
    EXPECT_EQ(decoded.consumed, c.consumed) << testing::PrintToString(c.bytes);
  }
}

// Reads the bytes in pieces as a terminal may deliver them, keeping what is
// unconsumed for the next piece, with the wait over only at the end.
Keys DecodeInPieces(const std::string& bytes, const std::vector<std::size_t>& cuts, const KeyTable& extra = {}) {
  Keys keys;
  std::string pending;
  std::size_t from = 0;
  auto take = [&](bool waitOver) {
    const DecodedKeys decoded = DecodeKeys(pending, waitOver, extra);
    keys.insert(keys.end(), decoded.keys.begin(), decoded.keys.end());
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
    EXPECT_EQ(DecodeKeys(row.bytes, true, extra).keys, row.with) << testing::PrintToString(row.bytes);
    EXPECT_EQ(DecodeInPieces(row.bytes, {1, 2, 3}, extra), row.with) << testing::PrintToString(row.bytes);
    EXPECT_EQ(DecodeKeys(row.bytes, true).keys, row.without) << testing::PrintToString(row.bytes);
  }
}

// Random bytes, weighted towards the ones that start and shape sequences:
// the decoder never fails, consumes everything once the wait is over, keeps
// only a short unfinished tail before it, and gives the same keys however the
// bytes are split.
TEST(KeyDecoder, RandomBytesNeverStickOrDependOnHowTheyArrive) {
  const std::string alphabet =
      std::string("\x1b\x1b\x1b[[OO0123;;~$^@AHPaz\r\x7f\x80\xbf\xc3\xe2\xf0\xff") + std::string(1, '\0');
  std::mt19937 random(437);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      bytes += random() % 4 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
    }
    const DecodedKeys whole = DecodeKeys(bytes, true);
    ASSERT_EQ(whole.consumed, bytes.size()) << testing::PrintToString(bytes);
    for (const Key key : whole.keys) ASSERT_FALSE(key.ch == 0 && key.scan == 0) << testing::PrintToString(bytes);

    const DecodedKeys early = DecodeKeys(bytes, false);
    ASSERT_LE(early.consumed, bytes.size());
    ASSERT_LE(bytes.size() - early.consumed, 34u) << testing::PrintToString(bytes);

    std::vector<std::size_t> cuts;
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
      if (random() % 3 == 0) cuts.push_back(cut);
    }
    ASSERT_EQ(DecodeInPieces(bytes, cuts), whole.keys) << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace kesp

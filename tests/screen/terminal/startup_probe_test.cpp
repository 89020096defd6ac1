#include "screen/terminal/startup_probe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <variant>
#include <vector>
#include <string>

#include "screen/terminal/key_reader.h"

namespace kesp {
namespace {

TEST(StartupProbe, TakesTheAnswersAndLeavesTheKeys) {
  const struct {
    std::string read;
    bool finished, synchronized, keyboard;
    std::string left;
  } cases[] = {
      {"\x1b[?2026;2$y\x1b[?62;22c", true, true, false, ""},       // supported, off
      {"\x1b[?2026;1$y\x1b[?1;2c", true, true, false, ""},         // supported, on
      {"\x1b[?2026;0$y\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", true, false, false, ""},  // not known
      {"\x1b[?2026;4$y\x1b[?6c", true, false, false, ""},          // permanently off
      {"\x1b[?1;2c", true, false, false, ""},                      // no answer to the first questions
      {"\x1b[?2026;2$y\x1b[?0u\x1b[?62;22c", true, true, true, ""},  // the keyboard protocol, no flags set
      {"\x1b[?31u\x1b[?62c", true, false, true, ""},               // flags already set
      {"a\x1b[A\x1b[?2026;2$yb\x1b[?62c\r", true, true, false, "a\x1b[Ab\r"},  // keys typed meanwhile stay
      {"\x1b[?2026;2$y\x1b[?6", false, true, false, "\x1b[?6"},    // the rest of the answer is still to come
      {"\x1b[?0u", false, false, true, ""},                        // the device attributes still to come
      {"x\x1b[27u", false, false, false, "x\x1b[27u"},              // Esc in the protocol's form is a key
      {"\x1b]\x1bP", false, false, false, "\x1b]\x1bP"},            // Alt+] and Alt+P, or the start of answers
      {"\x1b]x\x1bPq\x1b[?6c", true, false, false, "\x1b]x\x1bPq"},  // Alt+] x and Alt+P q: keys
      {"\x1bP>|XTerm(379)", false, false, false, "\x1bP>|XTerm(379)"},  // the version's end still to come
  };
  for (const auto& c : cases) {
    std::string bytes = c.read;
    ProbeReplies replies;
    TakeProbeReplies(bytes, replies);
    EXPECT_EQ(replies.finished, c.finished) << testing::PrintToString(c.read);
    EXPECT_EQ(replies.synchronizedOutput, c.synchronized) << testing::PrintToString(c.read);
    EXPECT_EQ(replies.keyboardProtocol, c.keyboard) << testing::PrintToString(c.read);
    EXPECT_EQ(bytes, c.left) << testing::PrintToString(c.read);
  }
}

// Each terminal's answers as they were measured, taken in pieces as they may
// come: the same replies whatever the pieces.
TEST(StartupProbe, ReadsTheTerminalsNameItsColoursAndWhatItHas) {
  std::string xterm = "\x1bP>|XTerm(379)\x1b\\\x1b[>41;379;0c";
  for (int colour = 0; colour < 16; ++colour) xterm += "\x1b]4;" + std::to_string(colour) + ";rgb:cdcd/0000/ffff\x1b\\";
  xterm += "\x1b[?0;0#Q\x1b[?1006;2$y\x1b[?2026;0$y\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c";
  const struct {
    const char* terminal;
    std::string answers;
    std::string version;
    int secondaryKind;
    int colours;
    bool stack;
    std::optional<bool> mouse;
    bool synchronized, keyboard;
  } cases[] = {
      {"xterm 379", xterm, "XTerm(379)", 41, 16, true, true, false, false},
      {"kitty 0.26.5",
       "\x1bP>|kitty(0.26.5)\x1b\\\x1b[>1;4000;29c\x1b]4;1;rgb:cc/04/03\x07\x1b[0;0#Q\x1b[?1006;2$y\x1b[?2026;2$y"
       "\x1b[?0u\x1b[?62;c",
       "kitty(0.26.5)", 1, 1, true, true, true, true},
      {"tmux 3.3a", "\x1bP>|tmux 3.3a\x1b\\\x1b[>84;0;0c\x1b[?1;2c", "tmux 3.3a", 84, 0, false, std::nullopt, false, false},
      {"rxvt-unicode 9.30, each colour ended by a lone Esc",
       "\x1b[>85;95;0c\x1b]4;0;rgb:0000/0000/0000\x1b\x1b]4;1;rgb:cd00/0000/0000\x1b\x1b[?1006;2$y\x1b[?1;2c", "", 85, 2,
       false, true, false, false},
      {"nothing but the device attributes", "\x1b[?6c", "", -1, 0, false, std::nullopt, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.terminal);
    for (std::size_t piece : {c.answers.size(), std::size_t{1}, std::size_t{7}}) {
      ProbeReplies replies;
      std::string pending;
      for (std::size_t at = 0; at < c.answers.size(); at += piece) {
        pending += c.answers.substr(at, piece);
        TakeProbeReplies(pending, replies);
      }
      EXPECT_EQ(pending, "");
      EXPECT_TRUE(replies.finished);
      EXPECT_EQ(replies.version, c.version);
      EXPECT_EQ(replies.secondary ? replies.secondary->kind : -1, c.secondaryKind);
      EXPECT_EQ(std::count_if(replies.palette.begin(), replies.palette.end(), [](const auto& k) { return k.has_value(); }),
                c.colours);
      EXPECT_EQ(replies.paletteStack, c.stack);
      EXPECT_EQ(replies.sgrMouse, c.mouse);
      EXPECT_EQ(replies.synchronizedOutput, c.synchronized);
      EXPECT_EQ(replies.keyboardProtocol, c.keyboard);
    }
  }
}

TEST(StartupProbe, ReadsAColourInEachFormTerminalsAnswerAndKeepsItsText) {
  const struct {
    std::string answer;
    std::optional<Rgb> rgb;
  } cases[] = {
      {"\x1b]4;3;rgb:cdcd/0000/ffff\x1b\\", Rgb{0xcd, 0x00, 0xff}},
      {"\x1b]4;3;rgb:aa/55/00\x07", Rgb{0xaa, 0x55, 0x00}},
      {"\x1b]4;3;rgb:f/8/0\x07", Rgb{0xff, 0x88, 0x00}},
      {"\x1b]4;3;#aa5500\x1b\\", Rgb{0xaa, 0x55, 0x00}},
      {"\x1b]4;3;rgb:aa/55\x1b\\", std::nullopt},     // a channel missing
      {"\x1b]4;3;rgb:aa/55/0g\x1b\\", std::nullopt},  // not hex
      {"\x1b]4;16;rgb:aa/55/00\x1b\\", std::nullopt},  // not one of the sixteen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.answer));
    std::string bytes = c.answer;
    ProbeReplies replies;
    TakeProbeReplies(bytes, replies);
    EXPECT_EQ(bytes, "");
    const auto& colour = replies.palette[3];
    ASSERT_EQ(colour.has_value(), c.rgb.has_value());
    if (!colour) continue;
    EXPECT_EQ(colour->rgb.red, c.rgb->red);
    EXPECT_EQ(colour->rgb.green, c.rgb->green);
    EXPECT_EQ(colour->rgb.blue, c.rgb->blue);
    EXPECT_EQ("\x1b]4;3;" + colour->spec, c.answer.substr(0, c.answer.find_first_of("\x07\x1b", 1)));
  }
}

// An answer that comes in two pieces, the second long after the Esc wait,
// gives no keys: its first piece waits for the rest. Keys typed before it
// come at once.
TEST(StartupProbe, AnAnswerInPiecesIsNoKeysWhileItsRestIsToCome) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  KeyReader reader(ends[0], {}, std::chrono::milliseconds(0));  // no Esc wait: only the answer's holds
  ProbeReplies replies;
  const auto arrive = [&](std::string_view bytes) {
    ASSERT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    reader.Read();
    reader.TakeProbeReplies(replies);
  };
  arrive("a\x1b]4;1;rgb:cd00/0000/0000\x1b");  // rxvt-unicode's lone Esc: the next sequence still to come
  const std::vector<Input> before = reader.Take();
  ASSERT_EQ(before.size(), 1u);
  EXPECT_TRUE(std::get<Key>(before[0]).IsChar('a'));
  EXPECT_TRUE(reader.Take().empty());
  arrive("\x1b[?1;2c");
  EXPECT_TRUE(reader.Take().empty());
  EXPECT_TRUE(replies.finished);
  EXPECT_TRUE(replies.palette[1].has_value());
  ::close(ends[0]);
  ::close(ends[1]);
}

TEST(EscWait, IsEscdelayInMillisecondsAnd25WithoutIt) {
  const struct {
    const char* value;
    int milliseconds;
  } cases[] = {{nullptr, 25}, {"", 25}, {"0", 0}, {"100", 100}, {"1000", 1000}, {"-5", 25}, {"10ms", 25}, {"x", 25}};
  for (const auto& c : cases) {
    EXPECT_EQ(EscWait(c.value).count(), c.milliseconds) << (c.value ? c.value : "unset");
  }
}

}  // namespace
}  // namespace kesp

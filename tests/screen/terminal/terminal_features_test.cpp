/*
 * Checks what gets switched on for a terminal, given its terminfo entry, the bytes it answered at
 * startup, the user's settings and the table of known terminals. Answers are written as raw escape
 * sequences and go through TakeProbeReplies, so the parsing is exercised along with FeaturesOf and
 * the smaller decisions around it. The entries named in the tables have to be installed where the
 * tests run, since ReadTerminfo's result is asserted before use.
 */
#include "screen/terminal/terminal_features.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/terminal/known_terminals.h"

namespace kesp {
namespace {

// Sixteen answers, colours 0 to 15, with the same colour text in each. That makes a palette
// answered in full, which can be given back from the answers; the row with colour 1 alone shows
// that a part is not enough.
std::string AllColours(const char* spec) {
  std::string answers;
  for (int colour = 0; colour < 16; ++colour) answers += "\x1b]4;" + std::to_string(colour) + ";" + spec + "\x1b\\";
  return answers;
}

// Appends the primary device attributes, the answer that ends a probe, so a case spells out only
// what sets it apart. TakeProbeReplies cuts the answers out of the string it is given, hence the
// copy.
ProbeReplies Replies(const std::string& answers) {
  std::string bytes = answers + "\x1b[?62;22c";
  ProbeReplies replies;
  TakeProbeReplies(bytes, replies);
  return replies;
}

enum class Given { kNone, kStack, kAnswers, kOsc104, kLinuxReset };

// Names a palette change by comparing its undo sequence with the one each maker builds, so the
// tables need no escape sequences for it. kNone stands for no change and for an undo equal to none
// of the four.
Given GivenBack(const std::optional<PaletteChange>& change, const ProbeReplies& replies) {
  if (!change) return Given::kNone;
  if (change->undo == PaletteChangeByStack().undo) return Given::kStack;
  if (change->undo == PaletteChangeByReset(PaletteForm::kOsc4).undo) return Given::kOsc104;
  if (change->undo == PaletteChangeByReset(PaletteForm::kLinuxConsole).undo) return Given::kLinuxReset;
  // This undo depends on the colours answered, so it has to be rebuilt from the same replies that
  // FeaturesOf was given.
  if (change->undo == PaletteChangeByAnswers(replies.palette).undo) return Given::kAnswers;
  return Given::kNone;
}

// Each terminal as it answered the probe, and what the program then turns on.
TEST(TerminalFeatures, AreDecidedFromTerminfoTheAnswersAndTheKnownTerminals) {
  // Besides its name and colours, this xterm reports a palette stack, mode 1006 as reset, which
  // means it is there, and mode 2026 as 0, not known, so synchronized output is expected off.
  const std::string xterm = "\x1bP>|XTerm(379)\x1b\\\x1b[>41;379;0c" + AllColours("rgb:cdcd/0000/0000") +
                            "\x1b[?0;0#Q\x1b[?1006;2$y\x1b[?2026;0$y";
  const struct {
    const char* what;
    const char* term;
    std::string answers;
    PaletteChoice choice;
    bool synchronized, keyboard;
    Given palette;
  } cases[] = {
      // xterm's stack defers showing the colours set after a push: its answers give them back.
      {"xterm 379", "xterm-256color", xterm, PaletteChoice::kPc, false, false, Given::kAnswers},
      {"xterm 379 as TERM=xterm, whose entry sets no colours: not asked", "xterm",
       "\x1bP>|XTerm(379)\x1b\\\x1b[>41;379;0c\x1b[?0;0#Q", PaletteChoice::kPc, false, false, Given::kOsc104},
      {"a terminal not known that keeps a palette stack", "xterm-256color", "\x1b[?0;0#Q", PaletteChoice::kPc, false,
       false, Given::kStack},
      {"xterm 379, its own colours kept", "xterm-256color", xterm, PaletteChoice::kTerminal, false, false, Given::kNone},
      {"kitty 0.26.5", "xterm-kitty",
       "\x1bP>|kitty(0.26.5)\x1b\\\x1b[>1;4000;29c" + AllColours("rgb:00/00/00") + "\x1b[0;0#Q\x1b[?2026;2$y\x1b[?0u",
       PaletteChoice::kPc, true, true, Given::kStack},
      {"a terminal that answers its palette only", "xterm-256color", AllColours("rgb:12/34/56"), PaletteChoice::kPc,
       false, false, Given::kAnswers},
      {"a palette answered in part", "xterm-256color", "\x1b]4;1;rgb:12/34/56\x07", PaletteChoice::kPc, false, false,
       Given::kNone},
      {"tmux 3.3a, which sets its pane's palette", "tmux-256color", "\x1bP>|tmux 3.3a\x1b\\", PaletteChoice::kPc, false,
       false, Given::kOsc104},
      {"a tmux after the row's versions", "tmux-256color", "\x1bP>|tmux 3.4\x1b\\", PaletteChoice::kPc, false, false,
       Given::kNone},
      {"an xterm before the row's versions, its answers ruling", "xterm-256color",
       "\x1bP>|XTerm(378)\x1b\\" + AllColours("rgb:00/00/00"), PaletteChoice::kPc, false, false, Given::kAnswers},
      {"no answer but the device attributes", "xterm-256color", "", PaletteChoice::kPc, false, false, Given::kNone},
      {"the Linux console", "linux", "\x1b[?6c", PaletteChoice::kPc, false, false, Given::kLinuxReset},
      {"TERM=linux in a terminal that is not the console", "linux", "\x1b[>0;10;1c", PaletteChoice::kPc, false, false,
       Given::kNone},
      {"TERM=linux in xterm, known by its secondary attributes", "linux", "\x1b[>41;379;0c", PaletteChoice::kPc, false,
       false, Given::kOsc104},
      {"a monochrome terminal", "vt220", AllColours("rgb:00/00/00"), PaletteChoice::kPc, false, false, Given::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<TerminalCapabilities> caps = ReadTerminfo(c.term);
    ASSERT_TRUE(caps.has_value());
    // The highest palette the entry has colours for: 256 gives sixteen colours, 8 gives eight, and
    // fewer gives monochrome, as for vt220, where even a full palette answer changes nothing.
    const Palette palette = caps->colors >= 16 ? Palette::kSixteenColours
                            : caps->colors >= 8 ? Palette::kEightColours
                                                : Palette::kMonochrome;
    // The Linux console's own primary attributes end its answers.
    std::string bytes = c.answers + (c.answers.ends_with("c") ? "" : "\x1b[?62;22c");
    ProbeReplies replies;
    TakeProbeReplies(bytes, replies);
    const TerminalFeatures features = FeaturesOf(*caps, palette, c.choice, MouseChoice::kTake, replies);
    EXPECT_EQ(features.synchronizedOutput, c.synchronized);
    EXPECT_EQ(features.keyboardProtocol, c.keyboard);
    EXPECT_EQ(GivenBack(features.palette, replies), c.palette);
  }
}

// Repeats where the entry names rep and the trial showed the terminal
// repeats; erasing beyond the entry where the terminal's row says so.
TEST(TerminalFeatures, RepeatAndEraseWhereTheTrialOrTheKnownTerminalShowIt) {
  const struct {
    const char* what;
    const char* term;
    // The answer's numbers are the cursor's row and column. Column 3 counts as a repeat made and
    // column 2 as one not made; a third number, the page, changes nothing, and no answer counts as
    // no repeat.
    std::string answers;
    bool repeat, erase, backgroundErase;
  } cases[] = {
      {"the trial repeated", "xterm-256color", "\x1b[?1;3R", true, false, false},
      {"the trial repeated, with the page", "xterm-256color", "\x1b[?1;3;1R", true, false, false},
      {"the trial not repeated", "xterm-256color", "\x1b[?1;2R", false, false, false},
      {"no place answered", "xterm-256color", "", false, false, false},
      {"no rep in the entry", "xterm", "\x1b[?1;3R", true, false, false},
      {"no rep in the entry", "tmux-256color", "\x1b[?1;3R", false, false, false},
      {"kitty 0.26.5", "xterm-kitty", "\x1b[?1;3R\x1bP>|kitty(0.26.5)\x1b\\", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", " + c.term);
    const std::optional<TerminalCapabilities> caps = ReadTerminfo(c.term);
    ASSERT_TRUE(caps.has_value());
    const FrameWriter::BeyondTerminfo beyond =
        FeaturesOf(*caps, Palette::kSixteenColours, PaletteChoice::kPc, MouseChoice::kTake, Replies(c.answers))
            .beyondTerminfo;
    EXPECT_EQ(beyond.repeat, c.repeat);
    EXPECT_EQ(beyond.eraseCharacters, c.erase);
    EXPECT_EQ(beyond.backgroundErase, c.backgroundErase);
    // There is a trial to send exactly when the entry has rep; otherwise the string is empty.
    EXPECT_EQ(RepeatTrial(*caps).empty(), caps->rep.empty());
  }
}

// Three things have to agree before the question is sent: the PC colours are wanted, the palette
// in use has colours, and the entry sets them by OSC 4. Each row marked false breaks one of them.
TEST(TerminalFeatures, AskForThePaletteOnlyWhereTheEntrySetsItByOsc4) {
  const struct {
    const char* term;
    Palette palette;
    PaletteChoice choice;
    bool asks;
  } cases[] = {
      {"xterm-256color", Palette::kSixteenColours, PaletteChoice::kPc, true},
      {"xterm-256color", Palette::kSixteenColours, PaletteChoice::kTerminal, false},
      {"xterm-256color", Palette::kMonochrome, PaletteChoice::kPc, false},  // NO_COLOR
      {"linux", Palette::kEightColours, PaletteChoice::kPc, false},       // no such question on the console
      {"tmux-256color", Palette::kSixteenColours, PaletteChoice::kPc, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    const std::optional<TerminalCapabilities> caps = ReadTerminfo(c.term);
    ASSERT_TRUE(caps.has_value());
    EXPECT_EQ(AsksForThePalette(*caps, c.palette, c.choice), c.asks);
  }
}

// Unset and empty both mean the default, the PC colours. Anything else has to match to the letter:
// a capital, or the trailing blank in "pc ", gives nullopt, which keeps a mistyped setting apart
// from an absent one.
TEST(TerminalFeatures, TheSettingIsPcTerminalOrNothingElse) {
  EXPECT_EQ(PaletteChoiceOf(nullptr), PaletteChoice::kPc);
  EXPECT_EQ(PaletteChoiceOf(""), PaletteChoice::kPc);
  EXPECT_EQ(PaletteChoiceOf("pc"), PaletteChoice::kPc);
  EXPECT_EQ(PaletteChoiceOf("terminal"), PaletteChoice::kTerminal);
  for (const char* wrong : {"PC", "ansi", "pc ", "1"}) EXPECT_EQ(PaletteChoiceOf(wrong), std::nullopt) << wrong;
}

// The mouse's reports where the entry names a mouse and the terminal has
// the SGR form, by its DECRQM answer for mode 1006 or by its known row.
TEST(TerminalFeatures, TakeTheMouseWhereTheEntryNamesOneAndTheTerminalConfirmsSgrReports) {
  const struct {
    const char* what;
    const char* term;
    // In an answer for mode 1006 the number after the semicolon is its state: 1 and 2 both show
    // that the terminal has the mode, 0 that it does not. The tmux rows carry no such answer, so
    // there the version alone decides.
    std::string answers;
    MouseChoice choice;
    bool mouse;
  } cases[] = {
      {"mode 1006 reset", "xterm-256color", "\x1b[?1006;2$y", MouseChoice::kTake, true},
      {"mode 1006 set", "xterm-256color", "\x1b[?1006;1$y", MouseChoice::kTake, true},
      {"mode 1006 not there", "xterm-256color", "\x1b[?1006;0$y", MouseChoice::kTake, false},
      {"mode 1006 not answered", "xterm-256color", "", MouseChoice::kTake, false},
      {"tmux 3.3a, by its row", "tmux-256color", "\x1bP>|tmux 3.3a\x1b\\", MouseChoice::kTake, true},
      {"a tmux after the row's versions", "tmux-256color", "\x1bP>|tmux 3.4\x1b\\", MouseChoice::kTake, false},
      {"KESP_MOUSE=0", "xterm-256color", "\x1b[?1006;2$y", MouseChoice::kLeave, false},
      {"an entry without kmous", "vt220", "\x1b[?1006;2$y", MouseChoice::kTake, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<TerminalCapabilities> caps = ReadTerminfo(c.term);
    ASSERT_TRUE(caps.has_value());
    const TerminalFeatures features =
        FeaturesOf(*caps, Palette::kSixteenColours, PaletteChoice::kPc, c.choice, Replies(c.answers));
    EXPECT_EQ(features.mouseReports, c.mouse);
  }
}

// Unset, empty and "1" take the mouse, "0" leaves it. The text has to match exactly: "01" and " 0"
// give nullopt, though as numbers they would read as 1 and 0.
TEST(TerminalFeatures, TheMouseSettingIsOneZeroOrNothingElse) {
  EXPECT_EQ(MouseChoiceOf(nullptr), MouseChoice::kTake);
  for (const char* take : {"", "1"}) EXPECT_EQ(MouseChoiceOf(take), MouseChoice::kTake) << take;
  EXPECT_EQ(MouseChoiceOf("0"), MouseChoice::kLeave);
  for (const char* wrong : {"2", "on", "yes", "01", " 0", "-1"}) EXPECT_EQ(MouseChoiceOf(wrong), std::nullopt) << wrong;
}

// Both bounds belong to the range. A letter after the number is passed over, so 3.3a counts as
// 3.3, while 0.26.6 lies beyond 0.26.5. An empty version, or one without a number, lies in no
// range.
TEST(KnownTerminals, HoldBetweenTheirVersionsAndForTheirNameOnly) {
  const struct {
    const char* version;
    const char* from;
    const char* to;
    bool between;
  } versions[] = {
      {"3.3a", "3.3", "3.3", true}, {"3.3", "3.3", "3.3", true},  {"3.4", "3.3", "3.3", false},
      {"0.26.5", "0.26", "0.26.5", true}, {"0.26.6", "0.26", "0.26.5", false}, {"379", "379", "379", true},
      {"", "1", "2", false}, {"x", "1", "2", false},
  };
  for (const auto& v : versions) EXPECT_EQ(VersionBetween(v.version, v.from, v.to), v.between) << v.version;
  // The name ends at a blank for tmux and at a bracket for kitty. It has to stand at the start, so
  // mytmux is not taken for tmux.
  EXPECT_EQ(KnownTerminalOf(Replies("\x1bP>|tmux 3.3a\x1b\\"))->name, "tmux");
  EXPECT_EQ(KnownTerminalOf(Replies("\x1bP>|kitty(0.26.5)\x1b\\"))->name, "kitty");
  EXPECT_EQ(KnownTerminalOf(Replies("\x1b[>41;379;0c"))->name, "XTerm");  // by its secondary attributes
  EXPECT_EQ(KnownTerminalOf(Replies("\x1bP>|mytmux 3.3a\x1b\\")), nullptr);
  EXPECT_EQ(KnownTerminalOf(Replies("")), nullptr);
}

}  // namespace
}  // namespace kesp

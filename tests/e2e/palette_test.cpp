// The PC's colours set as the terminal's palette for the run and the
// terminal's own given back, with the probe program on a terminal of the
// test's own that answers the start-up probe as each kind of terminal does:
// the palette that the terminal ends with, read from everything the program
// wrote, is the one it started with, however the run ends.
#include <gtest/gtest.h>

#include <signal.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/pty_program.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

using Colours = std::array<std::string, 16>;  // each as "rrggbb"

// What a terminal's palette becomes from the bytes written to it: OSC 4 sets
// (its questions, "?", change nothing)
// (rgb:h/h/h with two or four digits a channel), OSC 104's reset to its
// defaults, the palette stack's push and pop, and the Linux console's ESC ] P
// and ESC ] R.
class PaletteModel {
 public:
  PaletteModel(Colours defaults, Colours now) : defaults_(std::move(defaults)), now_(std::move(now)) {}

  void Feed(const std::string& bytes) {
    for (std::size_t at = 0; (at = bytes.find('\x1b', at)) != std::string::npos; ++at) {
      const std::string_view rest = std::string_view(bytes).substr(at);
      if (rest.starts_with("\x1b]4;")) {
        const std::size_t end = rest.find_first_of("\x07\x1b", 1);
        const std::string_view body = rest.substr(4, end - 4);  // n;rgb:...
        const std::size_t semicolon = body.find(';');
        const std::string_view spec = body.substr(semicolon + 1);
        if (spec != "?") now_.at(std::stoul(std::string(body.substr(0, semicolon)))) = Hex(spec);  // not a question
      } else if (rest.starts_with("\x1b]104")) {
        now_ = defaults_;
      } else if (rest.starts_with("\x1b[#P")) {
        stack_.push_back(now_);
      } else if (rest.starts_with("\x1b[#Q") && !stack_.empty()) {
        now_ = stack_.back();
        stack_.pop_back();
      } else if (rest.starts_with("\x1b]P") && rest.size() >= 10) {
        now_.at(std::stoul(std::string(rest.substr(3, 1)), nullptr, 16)) = std::string(rest.substr(4, 6));
      } else if (rest.starts_with("\x1b]R")) {
        now_ = defaults_;
      }
    }
  }

  const Colours& Now() const { return now_; }
  std::size_t Pushed() const { return stack_.size(); }

 private:
  // "rgb:aaaa/5555/0000" or "rgb:aa/55/00" as "aa5500".
  static std::string Hex(std::string_view spec) {
    std::string hex;
    spec.remove_prefix(4);
    for (int channel = 0; channel < 3; ++channel) {
      hex += spec.substr(0, 2);
      const std::size_t slash = spec.find('/');
      spec = slash == std::string_view::npos ? std::string_view{} : spec.substr(slash + 1);
    }
    return hex;
  }

  Colours defaults_, now_;
  std::vector<Colours> stack_;
};

// The PC's colours in the ANSI order: black, red, green, brown, blue, magenta, cyan, grey, then the bright ones.
const Colours kPc = {"000000", "aa0000", "00aa00", "aa5500", "0000aa", "aa00aa", "00aaaa", "aaaaaa",
                     "555555", "ff5555", "55ff55", "ffff55", "5555ff", "ff55ff", "55ffff", "ffffff"};
const Colours kDefaults = {"000000", "cd0000", "00cd00", "cdcd00", "0000ee", "cd00cd", "00cdcd", "e5e5e5",
                           "7f7f7f", "ff0000", "00ff00", "ffff00", "5c5cff", "ff00ff", "00ffff", "ffffff"};
const Colours kUsers = {"101010", "c01c28", "26a269", "a2734c", "12488b", "a347ba", "2aa1b3", "d0cfcc",
                        "5e5c64", "f66151", "33da7a", "e9ad0c", "2a7bde", "c061cb", "33c7de", "fafafa"};

std::string PaletteAnswers(const Colours& colours) {
  std::string answers;
  for (std::size_t n = 0; n < colours.size(); ++n) {
    const std::string& c = colours[n];
    answers += "\x1b]4;" + std::to_string(n) + ";rgb:" + c.substr(0, 2) + c.substr(0, 2) + "/" + c.substr(2, 2) +
               c.substr(2, 2) + "/" + c.substr(4, 2) + c.substr(4, 2) + "\x1b\\";
  }
  return answers;
}

// The last colour of the PC's set, in the form of the terminals above and in the Linux console's.
const std::string kLastPcColour = "\x1b]4;15;rgb:ff/ff/ff\x1b\\";
const std::string kLastPcColourOnTheConsole = "\x1b]Pfffffff";

struct Terminal {
  const char* what;
  std::string answer;  // to the start-up probe
  Colours before;      // its palette before the run
  std::vector<std::string> environment = {};
};

struct WayToEnd {
  const char* what;
  std::function<void(PtyProgram&)> end;
  std::string status;
};

TEST(Palette, IsThePcsForTheRunAndTheTerminalsAfterItHoweverItEnds) {
  const Terminal terminals[] = {
      {"one that answers its palette", PaletteAnswers(kUsers) + "\x1b[?62;22c", kUsers},
      {"one with a palette stack", PaletteAnswers(kUsers) + "\x1b[0;0#Q\x1b[?1006;2$y\x1b[?64;1;22c", kUsers},
      {"one that sets but does not answer (tmux 3.3a)", "\x1bP>|tmux 3.3a\x1b\\\x1b[?1;2c", kDefaults},
      {"the Linux console", "\x1b[?6c", kDefaults, {"TERM=linux"}},
  };
  const WayToEnd endings[] = {
      {"q, the normal end", [](PtyProgram& p) { p.Type("q"); }, "exit 0"},
      {"SIGTERM", [](PtyProgram& p) { p.Signal(SIGTERM); }, "exit 143"},
      {"SIGHUP", [](PtyProgram& p) { p.Signal(SIGHUP); }, "exit 129"},
      {"a stop and its resume, then q",
       [](PtyProgram& p) {
         p.Signal(SIGTSTP);  // the probe has no job control around it: it resumes at once
         ASSERT_TRUE(p.ReadUntil("ready"));  // the screen drawn again after the colours
         p.Type("q");
       },
       "exit 0"},
  };
  for (const Terminal& terminal : terminals) {
    for (const WayToEnd& ending : endings) {
      SCOPED_TRACE(std::string(terminal.what) + ", " + ending.what);
      PtyProgram probe({BuildExecutable("terminal_probe")},
                       {.environment = terminal.environment, .probeAnswer = terminal.answer});
      ASSERT_TRUE(probe.ReadUntil(terminal.environment.empty() ? kLastPcColour : kLastPcColourOnTheConsole));
      PaletteModel palette(kDefaults, terminal.before);
      palette.Feed(probe.TakeOutput());
      EXPECT_EQ(palette.Now(), kPc);
      ending.end(probe);
      EXPECT_EQ(Ending(probe.WaitStatus()), ending.status);
      palette.Feed(probe.TakeOutput());
      EXPECT_EQ(palette.Now(), terminal.before);
      EXPECT_EQ(palette.Pushed(), 0u);
    }
  }
}

// Where the terminal's colours are wanted, where the terminal shows no
// colours, and where it gives no sign of taking a palette, the program
// writes no palette at all.
TEST(Palette, IsLeftAloneWhereItIsNotWantedOrCannotBeGivenBack) {
  const struct {
    const char* what;
    std::vector<std::string> environment;
    std::string answer;
  } cases[] = {
      {"KESP_PALETTE=terminal", {"KESP_PALETTE=terminal"}, PaletteAnswers(kUsers) + "\x1b[?62;22c"},
      {"NO_COLOR", {"NO_COLOR=1"}, PaletteAnswers(kUsers) + "\x1b[?62;22c"},
      {"a terminal that answers nothing but its attributes", {}, "\x1b[?62;22c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PtyProgram probe({BuildExecutable("terminal_probe")}, {.environment = c.environment, .probeAnswer = c.answer});
    ASSERT_TRUE(probe.ReadUntil("ready"));
    probe.Type("x");  // taken after the answers: whatever they set has been written before its key shows
    ASSERT_TRUE(probe.ReadUntil("key 1: 120,0"));
    probe.Type("q");
    EXPECT_EQ(Ending(probe.WaitStatus()), "exit 0");
    const std::string output = probe.TakeOutput();
    EXPECT_EQ(output.find("\x1b]4;0;rgb"), std::string::npos) << testing::PrintToString(output);
    EXPECT_EQ(output.find("\x1b]104"), std::string::npos) << testing::PrintToString(output);
    EXPECT_EQ(output.find("\x1b[#P"), std::string::npos) << testing::PrintToString(output);
  }
}

TEST(Palette, AnyOtherSettingIsRefusedBeforeTheScreenStarts) {
  PtyProgram probe({BuildExecutable("terminal_probe")}, {.environment = {"KESP_PALETTE=ansi"}});
  ASSERT_TRUE(probe.ReadUntil("KESP_PALETTE=ansi is neither pc nor terminal"));
  EXPECT_EQ(Ending(probe.WaitStatus()), "exit 2");
  EXPECT_EQ(probe.TakeOutput().find("\x1b[?1049h"), std::string::npos);
}

}  // namespace
}  // namespace kesp::test

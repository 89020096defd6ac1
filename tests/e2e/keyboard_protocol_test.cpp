// The progressive keyboard protocol, with the probe program on a terminal of
// the test's own that answers the start-up probe: pushed on the program's
// screen where the terminal has it and popped on every way out, nowhere else;
// its keys taken as they come, a lone Esc without the Esc wait.
#include <gtest/gtest.h>

#include <signal.h>

#include <cctype>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/mode_turns.h"
#include "tests/e2e/pty_program.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

const std::string kProbe = BuildExecutable("terminal_probe");
const std::string kAnswerWithKeyboard = "\x1b[?0u\x1b[?62;22c";
const std::string kAnswerWithout = "\x1b[?62;22c";
const std::string kPush = "\x1b[>1u";
const std::string kPop = "\x1b[<u";

// What is wrong with the pushes and pops in the output, if anything (the
// turns of a mode), or that there is no push at all.
std::string WrongTurns(const std::string& output) {
  const ModeTurns turns = TurnsOf(output, kPush, kPop);
  return turns.sets == 0 ? "no push" : turns.wrong;
}

// The probe program on a terminal that answers its probe with `answer`.
class ProbeOnTerminal : public PtyProgram {
 public:
  explicit ProbeOnTerminal(const std::string& answer, PtySetup setup = {})
      : PtyProgram({kProbe}, WithAnswer(std::move(setup), answer)) {}

 private:
  static PtySetup WithAnswer(PtySetup setup, const std::string& answer) {
    setup.probeAnswer = answer;
    return setup;
  }
};

struct WayOut {
  const char* what;
  Placement placement;
  std::function<void(PtyProgram&)> leave;
  // A stop, from which the probe resumes at once (it has no job control
  // around it) and pushes again; q ends it then.
  bool resumes;
  std::string ending;
};

const WayOut kWaysOut[] = {
    {"q, the normal end", Placement::kForeground, [](PtyProgram& p) { p.Type("q"); }, false, "exit 0"},
    {"SIGTERM", Placement::kForeground, [](PtyProgram& p) { p.Signal(SIGTERM); }, false, "exit 143"},
    {"SIGHUP", Placement::kForeground, [](PtyProgram& p) { p.Signal(SIGHUP); }, false, "exit 129"},
    {"Ctrl-C, a key in the protocol", Placement::kForeground, [](PtyProgram& p) { p.Type("\x1b[99;5u"); }, false,
     "exit 130"},
    {"SIGTSTP", Placement::kForeground, [](PtyProgram& p) { p.Signal(SIGTSTP); }, true, "exit 0"},
    {"Ctrl-Z, a key in the protocol", Placement::kForeground, [](PtyProgram& p) { p.Type("\x1b[122;5u"); }, true,
     "exit 0"},
    // The keys' terminal hangs up; the screen's can still be written.
    {"the keys' terminal hung up", Placement::kOwnInput, [](PtyProgram& p) { p.HangUpInput(); }, false, "exit 3"},
};

TEST(KeyboardProtocol, IsPushedOnTheScreenAndPoppedOnEveryWayOut) {
  for (const WayOut& way : kWaysOut) {
    SCOPED_TRACE(way.what);
    ProbeOnTerminal probe(kAnswerWithKeyboard, {.placement = way.placement});
    ASSERT_TRUE(probe.ReadUntil(kPush));
    std::string output = probe.TakeOutput();
    way.leave(probe);
    if (way.resumes) {
      ASSERT_TRUE(probe.ReadUntil(kPush));
      output += probe.TakeOutput();
      probe.Type("q");
    }
    EXPECT_EQ(Ending(probe.WaitStatus()), way.ending);
    output += probe.TakeOutput();
    EXPECT_EQ(WrongTurns(output), "") << testing::PrintToString(output);
    std::size_t pushes = 0;
    for (std::size_t at = 0; (at = output.find(kPush, at)) != std::string::npos; ++at) ++pushes;
    EXPECT_EQ(pushes, way.resumes ? 2u : 1u);
  }
}

// A continue that no stop of the program's came before (one the terminal
// sent, or the end of a SIGSTOP) puts nothing back: the screen is drawn
// again, every mode as it was. A stop of the program's that does not take
// effect (the probe has no job control around it) undoes the modes and they
// are put back at once; a continue after it changes nothing more.
TEST(KeyboardProtocol, IsPushedOnceAndPoppedOnceWhateverContinuesAndStopsCome) {
  struct Step {
    std::function<void(PtyProgram&)> act;
    bool redraws;  // the screen is drawn whole again after it (SIGSTOP shows nothing until continued)
  };
  const Step cont{[](PtyProgram& p) { p.Signal(SIGCONT); }, true};
  const Step stop{[](PtyProgram& p) { p.Signal(SIGSTOP); }, false};
  const Step tstp{[](PtyProgram& p) { p.Signal(SIGTSTP); }, true};
  const Step ctrlZ{[](PtyProgram& p) { p.Type("\x1b[122;5u"); }, true};
  const struct {
    const char* what;
    std::vector<Step> steps;
    std::size_t pushes;
  } cases[] = {
      {"SIGCONT alone", {cont}, 1},
      {"SIGSTOP, then SIGCONT", {stop, cont}, 1},
      {"SIGTSTP, then SIGCONT", {tstp, cont}, 2},
      {"Ctrl-Z, then SIGCONT twice", {ctrlZ, cont, cont}, 2},
  };
  for (const auto& way : cases) {
    SCOPED_TRACE(way.what);
    ProbeOnTerminal probe(kAnswerWithKeyboard);
    ASSERT_TRUE(probe.ReadUntil(kPush));
    ASSERT_TRUE(probe.ReadUntil("ready"));
    std::string output = probe.TakeOutput();
    for (const Step& step : way.steps) {
      step.act(probe);
      if (step.redraws) {
        ASSERT_TRUE(probe.ReadUntil("ready"));
      }
      output += probe.TakeOutput();
    }
    probe.Type("q");
    EXPECT_EQ(Ending(probe.WaitStatus()), "exit 0");
    output += probe.TakeOutput();
    EXPECT_EQ(WrongTurns(output), "") << testing::PrintToString(output);
    std::size_t pushes = 0, pops = 0;
    for (std::size_t at = 0; (at = output.find(kPush, at)) != std::string::npos; ++at) ++pushes;
    for (std::size_t at = 0; (at = output.find(kPop, at)) != std::string::npos; ++at) ++pops;
    EXPECT_EQ(pushes, way.pushes) << testing::PrintToString(output);
    EXPECT_EQ(pops, pushes) << testing::PrintToString(output);
  }
}

TEST(KeyboardProtocol, IsNeitherPushedNorPoppedWhereTheTerminalDoesNotAnswer) {
  for (const std::string& answer : {kAnswerWithout, std::string()}) {
    SCOPED_TRACE(answer.empty() ? "no answer" : "no keyboard protocol");
    ProbeOnTerminal probe(answer);
    ASSERT_TRUE(probe.ReadUntil("ready"));
    probe.Signal(SIGTERM);
    EXPECT_EQ(Ending(probe.WaitStatus()), "exit 143");
    const std::string output = probe.TakeOutput();
    EXPECT_FALSE(std::regex_search(output, std::regex("\x1b\\[>[0-9]*u"))) << testing::PrintToString(output);
    EXPECT_EQ(output.find("\x1b[<"), std::string::npos) << testing::PrintToString(output);
  }
}

// With an Esc wait far longer than the test waits, a key that waited for it
// would never show: each of the protocol's forms is taken as it comes.
TEST(KeyboardProtocol, KeysInItsFormsArriveWithoutTheEscWait) {
  const struct {
    std::string bytes;
    std::string value;  // as the probe shows it: character, scan code
  } keys[] = {
      {"\x1b[27u", "27,0"},      // a lone Esc
      {"\x1b[27;3u", "0,1"},     // Alt+Esc
      {"\x1b[104;3u", "0,35"},   // Alt+H
      {"\x1b[97;5u", "1,0"},     // Ctrl+A
      {"\x1b[1;5A", "0,141"},    // Ctrl+Up
      {"\x1b[13~", "0,61"},      // F3
      {"\x1b[9;2u", "0,15"},     // Shift+Tab
      {"\x1b[13;3u", "0,28"},    // Alt+Enter
      {"\x1b[57419u", "0,72"},   // the keypad's Up
  };
  for (const auto& key : keys) {
    SCOPED_TRACE(testing::PrintToString(key.bytes));
    ProbeOnTerminal probe(kAnswerWithKeyboard, {.environment = {"ESCDELAY=100000"}});
    ASSERT_TRUE(probe.ReadUntil(kPush));
    probe.Type(key.bytes);
    const std::string shown = "key 1: " + key.value;
    ASSERT_TRUE(probe.ReadUntil(shown));
    const std::string output = probe.TakeOutput();
    const std::size_t after = output.find(shown) + shown.size();
    EXPECT_TRUE(after == output.size() || !std::isdigit(static_cast<unsigned char>(output[after])))
        << testing::PrintToString(output);  // the whole scan code
    probe.Type("q");
    EXPECT_EQ(Ending(probe.WaitStatus()), "exit 0");
  }
}

}  // namespace
}  // namespace kesp::test

#pragma once
// Runs of the real package in tmux, written as tables of steps: what to do
// (keys, a burst of typed text, a resize), then one fact the screen must show.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/tmux.h"

namespace kesp::test {

// How every cell of a fact looks: ANSI colours (-1 the terminal's own) and attributes.
struct Look {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool reverse = false;
  bool underline = false;
  bool lineDrawing = false;
};

// `text` on the screen from 1-based `row` and `col`, or anywhere when `row` is 0.
struct Fact {
  int row = 0;
  int col = 0;
  std::string text = {};
  std::optional<Look> look = {};
};

struct Step {
  std::vector<std::string> keys = {};  // tmux key names, sent together
  std::string typed = {};              // text typed in one burst
  std::optional<WindowSize> resize = {};
  Fact fact = {};
};

// Runs `steps` in order, each its action and then a wait until its fact
// holds. A fact that already held before its action would prove nothing, so
// that fails the step too. `check` is then asked of every screen (empty: nothing).
testing::AssertionResult RunSteps(const TmuxSession& session, const std::vector<Step>& steps,
                                  bool (*check)(const std::string& screen) = nullptr);

// The shell command line that runs `executable` in `dir`, then reports its
// exit status as "exit=N" after the terminal's settings (stty -a).
std::string RunThenReport(const std::filesystem::path& dir, const std::string& executable);

// Whether stty's report on the screen shows canonical input, echo, flow
// control and Ctrl-\ as the quit character.
bool InNormalMode(const std::string& screen);

// Puts the package's shipped control file into `dir`.
void CopyShippedControlFile(const std::filesystem::path& dir);

}  // namespace kesp::test

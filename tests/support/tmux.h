#pragma once
// Driving a real program inside tmux, for the end-to-end tests of the
// terminal. Each session has a tmux server of its own, with its socket in a
// folder of its own (tmux -S) and its terminal type set (tmux-256color unless
// the command sets TERM); the server is killed and the folder removed when
// the session goes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kesp::test {

// The path of an executable of the build, found through KESP_BIN.
std::string BuildExecutable(const std::string& name);

struct WindowSize {
  int columns = 80;
  int rows = 25;
};

class TmuxSession {
 public:
  // Runs the shell command line `command` in a window of `size`, with the
  // NAME=value settings of `environment` added to its environment. The
  // window stays after the program ends, showing what it left.
  explicit TmuxSession(const std::string& command, WindowSize size = {},
                       const std::vector<std::string>& environment = {});
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux's names: "Up", "Home", "Enter", "Escape", "M-h", "C-c", ...
  void SendKeys(const std::vector<std::string>& names) const;
  // Text typed as it stands.
  void SendText(const std::string& text) const;
  // Bytes as the terminal sends them (a mouse's report, which tmux cannot
  // make itself: send-keys only types), each passed to the program unchanged.
  void SendBytes(const std::string& bytes) const;
  void Resize(WindowSize size) const;

  // The screen's text, one line a row.
  std::string Screen() const;
  // The screen with the escape sequences of its colours and attributes.
  std::string StyledScreen() const;

  // Polls the screen until it shows `text` and has stopped changing, and
  // returns it; when `limit` runs out first, returns the last screen seen.
  std::string WaitFor(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

  // The process the window runs (the command's shell, or what it execs).
  int PanePid() const;
  // A format of the window's pane as tmux expands it ("#{mouse_sgr_flag}").
  std::string PaneFormat(const std::string& format) const;

  // From now on, everything the program writes is appended to the file
  // `path`; an empty path stops the copy.
  void CopyOutputTo(const std::filesystem::path& path) const;

  // The program's exit status once it has ended; nothing when `limit` runs out first.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

 private:
  std::string Tmux(std::vector<std::string> arguments) const;

  std::filesystem::path folder_;
};

// One cell of a styled screen. Colours are ANSI numbers (8-15 the bright
// ones), -1 the terminal's own.
struct StyledCell {
  std::string glyph = " ";
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool lineDrawing = false;  // drawn from the terminal's line-drawing set
};

// Whether a captured screen holds `text`; a failure shows the whole screen.
testing::AssertionResult Shows(const std::string& screen, const std::string& text);

class StyledScreen {
 public:
  // Reads the output of TmuxSession::StyledScreen.
  explicit StyledScreen(const std::string& captured);
  // The cell at 0-based `row` and `col`; a cell the capture left out is a plain blank.
  StyledCell At(int row, int col) const;

 private:
  std::vector<std::vector<StyledCell>> rows_;
};

}  // namespace kesp::test

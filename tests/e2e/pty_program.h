#pragma once
// A program run on a pseudo-terminal of the test's own (xterm-256color, a
// UTF-8 locale): the test reads everything it writes, answers its start-up
// probe where told, types its keys, resizes and signals it, and once it has
// ended, reads its wait status and the mode it left the terminal in.
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <termios.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kesp::test {

// How the program sits on its terminal.
enum class Placement {
  // The leader of its session, in the foreground of its controlling terminal.
  kForeground,
  // Keys come from a second terminal, not the controlling one, which
  // HangUpInput hangs up without a signal.
  kOwnInput,
  // In a background process group whose parent has gone (an orphaned group):
  // the terminal refuses it any change of its mode. Its exit status shows on
  // the terminal as "exit=N".
  kOrphanedGroup,
};

struct PtySetup {
  winsize size = {25, 80, 0, 0};
  std::filesystem::path folder = {};          // its working folder; empty: the test's
  std::vector<std::string> environment = {};  // NAME=value added
  Placement placement = Placement::kForeground;
  // Output is stopped (as by Ctrl-S) when the program starts: its first
  // write waits until ResumeOutput.
  bool outputStopped = false;
  // What the terminal answers as soon as the start-up probe's questions have
  // come (read up to their request for the device attributes); empty: it
  // answers nothing.
  std::string probeAnswer = {};
};

class PtyProgram {
 public:
  explicit PtyProgram(const std::vector<std::string>& command, const PtySetup& setup = {});
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // Reads until what has come holds `text` (or a few seconds pass).
  testing::AssertionResult ReadUntil(const std::string& text);
  // What has come since the last call.
  std::string TakeOutput();

  void Type(const std::string& bytes);
  void Resize(winsize size);
  void Signal(int signal);
  // The keys' terminal goes away (kOwnInput).
  void HangUpInput();
  void ResumeOutput();

  // Whether the program is waiting in a write to its standard output.
  bool WaitingToWrite() const;

  // The wait status once the program has ended, reading what it writes
  // meanwhile; nothing when it has not ended within a few seconds.
  std::optional<int> WaitStatus();
  // The mode of the terminal the program reads its keys from, as it is now.
  termios Mode() const;

 private:
  bool ReadSome(int timeoutMilliseconds);

  int master_ = -1, slave_ = -1;
  int inputMaster_ = -1, inputSlave_ = -1;  // kOwnInput
  pid_t child_ = -1;
  std::optional<int> status_;
  std::string output_;
  std::string probeAnswer_;  // until it is given
};

// How a wait status tells the program ended: "exit N", "signal N", or
// "running" for none.
std::string Ending(const std::optional<int>& status);

}  // namespace kesp::test

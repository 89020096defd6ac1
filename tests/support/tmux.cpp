/*
 * Runs tmux as a child process for each command and reads back what it prints. TmuxSession sends
 * its commands through Tmux, which adds the session's own socket, and RunTmux forks, execs, drains
 * the pipe and reaps the child. The constructor starts the server with its options and window; the
 * destructor kills it before removing the folder. StyledScreen turns a capture with escape
 * sequences into rows of cells, carrying one running style through the text.
 */
#include "tests/support/tmux.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace kesp::test {
namespace {

constexpr std::chrono::milliseconds kPollInterval{10};
// One name does for every session because each has a server of its own.
constexpr const char* kSessionName = "kesp";
// The terminal type inside every session, whatever this tmux's own default.
constexpr const char* kDefaultTerminal = "tmux-256color";

// The environment for tmux: outside any tmux the test itself may run in, and
// in a UTF-8 locale so that screens come back as UTF-8.
std::vector<std::string> TmuxEnvironment() {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string setting = *entry;
    const std::string name = setting.substr(0, setting.find('='));
    // The inherited LANG and LC_ALL go too: with two entries of one name it would be unclear which
    // one counts.
    if (name != "TMUX" && name != "TMUX_PANE" && name != "LANG" && name != "LC_ALL") environment.push_back(setting);
  }
  environment.push_back("LANG=C.UTF-8");
  environment.push_back("LC_ALL=C.UTF-8");
  return environment;
}

// The pointers lead into `strings`, which must outlive them and stay unchanged. The null at the
// end is what exec needs to find the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs tmux with `arguments` and returns what it printed.
std::string RunTmux(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "tmux");
  // Both arrays are built before the fork, so the child's branch has no strings to allocate before
  // its exec.
  std::vector<std::string> environment = TmuxEnvironment();
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe for tmux");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start tmux");
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    execvpe("tmux", argv.data(), envp.data());
    // Reached only when the exec failed. _exit skips the exit handlers and stdio buffers the child
    // inherited from the test.
    _exit(127);
  }
  // The parent must give up its write end, or read would never report the end of the output.
  close(output[1]);
  std::string printed;
  char buffer[4096];
  // Zero means that all write ends are closed. A read interrupted by a signal is tried again;
  // another error ends the loop.
  for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) printed.append(buffer, static_cast<std::size_t>(got));
    else if (errno != EINTR) break;
  }
  close(output[0]);
  int status = 0;
  // Waited for only after the pipe is drained: a child with more output than the pipe holds would
  // block on its write while the test waited for its end.
  waitpid(child, &status, 0);
  return printed;
}

// A fresh folder for a session's tmux socket.
std::filesystem::path SocketFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kesp-tmux-XXXXXX").string();
  // mkdtemp replaces the six X in place, so `pattern` then holds the folder's real name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder for the tmux socket");
  return pattern;
}

}  // namespace

std::string BuildExecutable(const std::string& name) {
  const char* bin = std::getenv("KESP_BIN");
  // Absolute, so the path still holds after the command changes directory, as the one from
  // RunThenReport does.
  return std::filesystem::absolute(std::filesystem::path(bin != nullptr ? bin : "bin") / name).string();
}

TmuxSession::TmuxSession(const std::string& command, WindowSize size, const std::vector<std::string>& environment)
    : folder_(SocketFolder()) {
  // A lone ";" separates tmux commands, so one call does it all. The options come before
  // new-session so that the window has them from its start: without the status line every row
  // belongs to the program, and remain-on-exit keeps the pane readable after its end.
  std::vector<std::string> arguments = {"start-server", ";", "set-option", "-g", "status", "off", ";",
                                        "set-option", "-g", "remain-on-exit", "on", ";",
                                        "set-option", "-g", "default-terminal", kDefaultTerminal, ";",
                                        "new-session", "-d", "-s", kSessionName,
                                        "-x", std::to_string(size.columns), "-y", std::to_string(size.rows)};
  // These are options of new-session and must stand before the command, its last argument.
  for (const std::string& setting : environment) {
    arguments.push_back("-e");
    arguments.push_back(setting);
  }
  arguments.push_back(command);
  Tmux(arguments);
}

TmuxSession::~TmuxSession() {
  Tmux({"kill-server"});
  // With an error code a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TmuxSession::Tmux(std::vector<std::string> arguments) const {
  // Options of tmux itself must come before the command's name. The empty configuration file keeps
  // the user's settings out, and -u has tmux write UTF-8.
  arguments.insert(arguments.begin(), {"-S", (folder_ / "tmux.sock").string(), "-f", "/dev/null", "-u"});
  return RunTmux(std::move(arguments));
}

void TmuxSession::SendKeys(const std::vector<std::string>& names) const {
  std::vector<std::string> arguments = {"send-keys", "-t", kSessionName};
  arguments.insert(arguments.end(), names.begin(), names.end());
  Tmux(arguments);
}

// With -l a text such as "Enter" is typed letter by letter, not taken as a key's name.
void TmuxSession::SendText(const std::string& text) const { Tmux({"send-keys", "-t", kSessionName, "-l", text}); }

void TmuxSession::SendBytes(const std::string& bytes) const {
  std::vector<std::string> arguments = {"send-keys", "-t", kSessionName, "-H"};
  for (const char byte : bytes) {
    // Room for two digits and the closing null. The cast below matters where char is signed: byte
    // 0xE9 would widen to ffffffe9 and be cut to "ff".
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(byte));
    arguments.emplace_back(hex);
  }
  Tmux(arguments);
}

void TmuxSession::Resize(WindowSize size) const {
  Tmux({"resize-window", "-t", kSessionName, "-x", std::to_string(size.columns), "-y", std::to_string(size.rows)});
}

std::string TmuxSession::Screen() const { return Tmux({"capture-pane", "-p", "-t", kSessionName}); }

// -N keeps the spaces at a row's end, whose colours would otherwise be lost.
std::string TmuxSession::StyledScreen() const { return Tmux({"capture-pane", "-p", "-e", "-N", "-t", kSessionName}); }

std::string TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string previous;
  for (;;) {
    const std::string screen = Screen();
    // Two equal captures in a row count as settled; the text alone may already stand on a
    // half-drawn screen.
    if (screen.find(text) != std::string::npos && screen == previous) return screen;
    if (std::chrono::steady_clock::now() > deadline) return screen;
    previous = screen;
    std::this_thread::sleep_for(kPollInterval);
  }
}

int TmuxSession::PanePid() const { return std::atoi(PaneFormat("#{pane_pid}").c_str()); }

std::string TmuxSession::PaneFormat(const std::string& format) const {
  std::string value = Tmux({"display-message", "-p", "-t", kSessionName, format});
  // tmux ends the printed value with a newline that is no part of it.
  if (value.ends_with('\n')) value.pop_back();
  return value;
}

void TmuxSession::CopyOutputTo(const std::filesystem::path& path) const {
  if (path.empty()) {
    // pipe-pane without a command closes the pipe that is open.
    Tmux({"pipe-pane", "-t", kSessionName});
  } else {
    Tmux({"pipe-pane", "-o", "-t", kSessionName, "cat >> '" + path.string() + "'"});
  }
}

std::optional<int> TmuxSession::WaitForExit(std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() <= deadline) {
    const std::string state = Tmux({"display-message", "-p", "-t", kSessionName, "#{pane_dead} #{pane_dead_status}"});
    // "1 3" and its newline are four characters and give 3. A dead pane whose status is still
    // missing gives "1 ", three with the newline, and is polled again.
    if (state.starts_with("1 ") && state.size() > 3) return std::atoi(state.c_str() + 2);
    // The pane is marked dead when its terminal closes, but the status comes
    // only once the server reaps the process, and tmux can miss that child's
    // end until another child of the server ends: start one.
    if (state.starts_with("1 ")) Tmux({"run-shell", "true"});
    std::this_thread::sleep_for(kPollInterval);
  }
  return std::nullopt;
}

namespace {

// Applies one SGR sequence's parameters to the running style.
void ApplyStyle(const std::vector<int>& parameters, StyledCell& style) {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const int p = parameters[i];
    if (p >= 30 && p <= 37) {
      style.foreground = p - 30;
    } else if (p >= 40 && p <= 47) {
      style.background = p - 40;
    } else if (p >= 90 && p <= 97) {
      // The bright colours follow the eight plain ones: 94 gives 12.
      style.foreground = p - 90 + 8;
    } else if (p >= 100 && p <= 107) {
      style.background = p - 100 + 8;
    } else if ((p == 38 || p == 48) && i + 2 < parameters.size() && parameters[i + 1] == 5) {
      (p == 38 ? style.foreground : style.background) = parameters[i + 2];
      // Skips the two parameters just used: in 38;5;196 the 5 would otherwise be read as blink.
      i += 2;
    } else if (p == 0) {
      // A reset clears colours and attributes, but the line-drawing set is switched by shift out
      // and shift in, so it stays.
      style = StyledCell{.lineDrawing = style.lineDrawing};
    } else {
      switch (p) {
        case 1: style.bold = true; break;
        case 4: style.underline = true; break;
        case 5: style.blink = true; break;
        case 7: style.reverse = true; break;
        case 22: style.bold = false; break;
        case 24: style.underline = false; break;
        case 25: style.blink = false; break;
        case 27: style.reverse = false; break;
        case 39: style.foreground = -1; break;
        case 49: style.background = -1; break;
        default: break;
      }
    }
  }
}

std::size_t Utf8Length(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

}  // namespace

StyledScreen::StyledScreen(const std::string& captured) {
  StyledCell style;  // tmux carries the style on from one line to the next
  rows_.emplace_back();
  for (std::size_t i = 0; i < captured.size();) {
    const auto byte = static_cast<unsigned char>(captured[i]);
    if (byte == '\n') {
      rows_.emplace_back();
      ++i;
    } else if (byte == 0x0E || byte == 0x0F) {  // shift out to the line-drawing set, and back
      style.lineDrawing = byte == 0x0E;
      ++i;
    } else if (byte == 0x1B && i + 1 < captured.size() && captured[i + 1] == '[') {
      // The sequence runs to its first byte from 0x40 to 0x7E. Only one ending in 'm' changes the
      // style; others are skipped whole.
      std::size_t end = i + 2;
      while (end < captured.size() && !(captured[end] >= 0x40 && captured[end] <= 0x7E)) ++end;
      if (end < captured.size() && captured[end] == 'm') {
        std::vector<int> parameters;
        std::string field;
        // Includes the final byte, so that it closes the last field as a semicolon does: "1;31m"
        // gives 1 and 31, and a bare "m" gives 0, the reset.
        for (std::size_t j = i + 2; j <= end; ++j) {
          if (j == end || captured[j] == ';') {
            parameters.push_back(field.empty() ? 0 : std::atoi(field.c_str()));
            field.clear();
          } else {
            field += captured[j];
          }
        }
        ApplyStyle(parameters, style);
      }
      i = end + 1;
    } else {
      StyledCell cell = style;
      cell.glyph = captured.substr(i, Utf8Length(byte));
      rows_.back().push_back(cell);
      // Moves by what substr returned, which is shorter when the capture ends inside a character.
      i += cell.glyph.size();
    }
  }
}

StyledCell StyledScreen::At(int row, int col) const {
  if (row < 0 || col < 0 || row >= static_cast<int>(rows_.size()) || col >= static_cast<int>(rows_[row].size())) {
    return {};
  }
  return rows_[row][col];
}

testing::AssertionResult Shows(const std::string& screen, const std::string& text) {
  if (screen.find(text) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no \"" << text << "\" on the screen:\n" << screen;
}

}  // namespace kesp::test

#include "screen/terminal/terminal_backend.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "screen/console.h"
#include "screen/escaped_text.h"
#include "screen/terminal/frame_writer.h"
#include "screen/terminal/key_reader.h"
#include "screen/terminal/keyboard_protocol.h"
#include "screen/terminal/mouse_reports.h"
#include "screen/terminal/picture.h"
#include "screen/terminal/startup_probe.h"
#include "screen/terminal/terminal_features.h"
#include "screen/terminal/terminal_gone.h"
#include "screen/terminal/terminal_modes.h"
#include "screen/terminal/terminal_signals.h"
#include "screen/terminal/terminal_write.h"
#include "screen/terminal/terminfo.h"
#include "screen/terminal/undo_stack.h"

namespace kesp {
namespace {

// How long a start-up that asked for a larger size waits for it.
constexpr std::chrono::milliseconds kProbeWait{100};

bool terminalOpen = false;

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Whether the locale the user runs in is a UTF-8 one: its name, from the
// first of LC_ALL, LC_CTYPE and LANG that is set, says so. The name is what
// counts, not whether this machine has the locale installed: the terminal
// at the other end of a remote login shows what the name says.
bool LocaleIsUtf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    if (!Set(name)) continue;
    std::string value = std::getenv(name);
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
    return value.find("utf-8") != std::string::npos || value.find("utf8") != std::string::npos;
  }
  return false;
}

// What the terminal shows: bright colours where it has sixteen, bold for the
// bright ones where it has eight, none where it has fewer or NO_COLOR is set.
Palette PaletteOf(const TerminalCapabilities& caps) {
  if (Set("NO_COLOR") || caps.setaf.empty() || caps.setab.empty()) return Palette::kMonochrome;
  if (caps.colors >= 16) return Palette::kSixteenColours;
  return caps.colors >= 8 ? Palette::kEightColours : Palette::kMonochrome;
}

// The program's mode: keys one at a time, unechoed and untranslated; Ctrl-C
// and Ctrl-Z keep their signals, Ctrl-\ is the PC's character 28 and Ctrl-S
// and Ctrl-Q are keys (no flow control). A line feed only moves down, as the
// frame writer's moves expect.
termios ProgramMode(termios mode) {
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | ISTRIP | IXON | IXOFF);
  mode.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  mode.c_cc[VQUIT] = _POSIX_VDISABLE;
  return mode;
}

// The terminal's size, where it tells it, at most kLargestTerminal.
std::optional<TerminalSize> SizeNow() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return std::nullopt;
  return TerminalSize{std::min<int>(size.ws_row, kLargestTerminal.rows),
                      std::min<int>(size.ws_col, kLargestTerminal.columns)};
}

class TerminfoTerminal final : public TerminalBackend {
 public:
  TerminfoTerminal();

  bool Monochrome() const override { return palette_ == Palette::kMonochrome; }
  void Present(const Console& console) override;
  bool WaitForInput(const Console& console, std::deque<Input>& queue, std::optional<KeyDeadline> deadline) override;
  void TakeArrivedInput(std::deque<Input>& queue) override;
  void Bell() override { Send(bel_); }

 private:
  void Send(std::string_view bytes);
  void AwaitRequestedSize();
  void ReadInput(short events);
  void ReadWaitingInput();
  void TakeProbeAnswers();
  std::string ScreenSetting() const;
  void ReadSize();
  void HandleEvents(const Console& console);
  void TurnOnTheMouse();
  void Hold(const Input& input);
  std::size_t TakeInput(std::deque<Input>& queue);

  Palette palette_ = Palette::kMonochrome;
  PaletteChoice paletteChoice_ = PaletteChoice::kPc;
  MouseChoice mouseChoice_ = MouseChoice::kTake;
  std::string bel_;
  std::optional<FrameWriter> writer_;
  std::optional<KeyReader> keys_;
  int wakeFd_ = -1;
  TerminalSize size_;
  std::deque<Input> held_;  // typed while the terminal is too small
  bool mouseWanted_ = false;  // the probe's answers say the mouse's reports are to be turned on
  bool framePresented_ = false;
  // Ctrl-C and Ctrl-Z as the terminal's settings name them: the keyboard
  // protocol sends them as keys, where the line discipline would have made
  // them signals.
  Key interruptKey_, suspendKey_;
  ProbeReplies replies_;  // the start-up probe's answers so far
  bool probeAnswered_ = false;
  TerminalModes modes_{STDOUT_FILENO};

  // The start-up's request for a size the screen fits in, and the size before it.
  std::optional<TerminalSize> sizeBefore_;
  TerminalSize requested_;
  std::optional<TerminalCapabilities> caps_;
  std::string enter_;  // the sequence that takes the terminal into the program's screen
  std::string leave_;  // the sequence that ends it

  // Declared last, so destroyed first: its steps may use every member above,
  // on the way out and when the constructor throws alike.
  UndoStack undo_;
};

TerminfoTerminal::TerminfoTerminal() {
  if (terminalOpen) throw std::runtime_error("the terminal is in use already");
  terminalOpen = true;
  undo_.Push([] { terminalOpen = false; });

  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') throw std::runtime_error("TERM is not set");
  caps_ = ReadTerminfo(term);
  if (!caps_) throw std::runtime_error("the terminal type \"" + Escaped(term) + "\" is not known");
  if (caps_->cup.empty()) throw std::runtime_error("the terminal type \"" + Escaped(term) + "\" cannot place the cursor");
  palette_ = PaletteOf(*caps_);
  const char* paletteSetting = std::getenv("KESP_PALETTE");
  const std::optional<PaletteChoice> choice = PaletteChoiceOf(paletteSetting);
  if (!choice) throw std::runtime_error("KESP_PALETTE=" + Escaped(paletteSetting) + " is neither pc nor terminal");
  paletteChoice_ = *choice;
  const char* mouseSetting = std::getenv("KESP_MOUSE");
  const std::optional<MouseChoice> mouse = MouseChoiceOf(mouseSetting);
  if (!mouse) throw std::runtime_error("KESP_MOUSE=" + std::string(mouseSetting) + " is neither 0 nor 1");
  mouseChoice_ = *mouse;
  bel_ = caps_->bel;

  termios original;
  if (tcgetattr(STDIN_FILENO, &original) != 0) throw std::runtime_error("cannot read the terminal's settings");
  wakeFd_ = terminal_signals::Install(STDIN_FILENO, STDOUT_FILENO, original);
  undo_.Push([] { terminal_signals::Remove(); });
  const termios program = ProgramMode(original);
  undo_.Push([original] { tcsetattr(STDIN_FILENO, TCSADRAIN, &original); });
  if (tcsetattr(STDIN_FILENO, TCSADRAIN, &program) != 0) throw std::runtime_error("cannot change the terminal's settings");
  terminal_signals::SetProgramMode(program);
  interruptKey_ = Key::Char(program.c_cc[VINTR]);  // a disabled one, 0, is no key the decoder gives
  suspendKey_ = Key::Char(program.c_cc[VSUSP]);

  keys_.emplace(STDIN_FILENO, caps_->keys, EscWait(std::getenv("ESCDELAY")));
  writer_.emplace(*caps_, LocaleIsUtf8() ? Glyphs::kUtf8 : Glyphs::kLineDrawing);

  leave_ = LeaveSequence(*caps_, std::nullopt);
  size_ = SizeNow().value_or(TerminalSize{kScreenRows, kScreenColumns});
  enter_ = writer_->Enter();
  std::string screen = enter_;
  if (!ScreenFits(size_)) {  // most terminals open at 80 x 24: ask for room, once
    sizeBefore_ = size_;
    requested_ = {std::max(size_.rows, kScreenRows), std::max(size_.columns, kScreenColumns)};
    screen += SizeRequest(requested_);
  }
  undo_.Push([this] { modes_.UndoAll(); });
  modes_.Set(TerminalMode::kScreen, screen, leave_, ProbeQuery(AsksForThePalette(*caps_, palette_, paletteChoice_), RepeatTrial(*caps_)));
  if (sizeBefore_) AwaitRequestedSize();
  ReadWaitingInput();  // a terminal that has gone already fails the start-up
  ReadSize();
}

void TerminfoTerminal::Send(std::string_view bytes) {
  if (!WriteToTerminal(STDOUT_FILENO, bytes)) throw TerminalGone();
}

// Waits for the size the start-up asked for, so that the notice for a small
// terminal does not flash up first: until the terminal is resized, or has
// answered the probe (which it does once it has taken the request), or the
// wait is over. Keys typed meanwhile stay for the program.
void TerminfoTerminal::AwaitRequestedSize() {
  const auto deadline = std::chrono::steady_clock::now() + kProbeWait;
  for (auto now = std::chrono::steady_clock::now(); now < deadline && !probeAnswered_;
       now = std::chrono::steady_clock::now()) {
    pollfd fds[2] = {{keys_->Fd(), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count())) <= 0) continue;
    if (fds[1].revents & POLLIN) return;  // resized; the main loop takes the event as well
    ReadInput(fds[0].revents);
  }
}

// Acts on what poll() says of standard input: reads the bytes that have
// arrived, taking out the probe's answers among them, or, where the
// terminal has gone, ends the run.
void TerminfoTerminal::ReadInput(short events) {
  if (events & POLLIN) {
    keys_->Read();
    TakeProbeAnswers();
  } else if (events & (POLLHUP | POLLERR | POLLNVAL)) {
    throw TerminalGone();
  }
}

// Reads what standard input holds already, without waiting.
void TerminfoTerminal::ReadWaitingInput() {
  pollfd input = {keys_->Fd(), POLLIN, 0};
  if (poll(&input, 1, 0) > 0) ReadInput(input.revents);
}

// The answers to the start-up probe, whenever they come: once the last has
// come, what they say the terminal has is turned on for the frames and keys
// after them, and the PC's colours set in a write of their own.
void TerminfoTerminal::TakeProbeAnswers() {
  if (probeAnswered_) return;
  keys_->TakeProbeReplies(replies_);
  if (!replies_.finished) return;
  probeAnswered_ = true;
  const TerminalFeatures features = FeaturesOf(*caps_, palette_, paletteChoice_, mouseChoice_, replies_);
  writer_->SetSynchronized(features.synchronizedOutput);
  writer_->Use(features.beyondTerminfo);
  if (features.keyboardProtocol) {
    modes_.Set(TerminalMode::kKeyboardProtocol, std::string(kPushDisambiguation), std::string(kPopKeyboardMode));
  }
  if (features.palette) modes_.Set(TerminalMode::kPalette, features.palette->set, features.palette->undo);
  mouseWanted_ = features.mouseReports;
  TurnOnTheMouse();
}

// The mouse's reports, once they are wanted and a frame has been shown.
void TerminfoTerminal::TurnOnTheMouse() {
  if (!mouseWanted_ || !framePresented_) return;
  mouseWanted_ = false;
  modes_.Set(TerminalMode::kMouse, std::string(kMouseReportsOn), std::string(kMouseReportsOff));
}

// How the program's screen is set again after a stop: the size asked for at
// the start asked for again where it had taken effect, since the stop gave
// back the old one.
std::string TerminfoTerminal::ScreenSetting() const {
  return sizeBefore_ && size_ == requested_ ? enter_ + SizeRequest(requested_) : enter_;
}

void TerminfoTerminal::ReadSize() {
  if (const std::optional<TerminalSize> now = SizeNow(); now && *now != size_) {
    writer_->Forget();
    size_ = *now;
  }
  if (sizeBefore_) {
    // While the terminal has the size asked for, the end asks for the old one again.
    leave_ = LeaveSequence(*caps_, size_ == requested_ ? sizeBefore_ : std::nullopt);
    modes_.Change(TerminalMode::kScreen, ScreenSetting(), leave_);
  }
}

void TerminfoTerminal::Present(const Console& console) {
  const Picture picture = ScreenFits(size_) ? ScreenPicture(console, palette_, size_) : NoticePicture(size_);
  Send(writer_->Frame(picture));
  framePresented_ = true;
  TurnOnTheMouse();
}

void TerminfoTerminal::HandleEvents(const Console& console) {
  const int events = terminal_signals::TakeEvents();
  if (events & terminal_signals::kContinued) {
    // After a stop of ours, the screen is entered afresh with every mode the
    // stop undid; after any other, what the terminal shows may have been
    // written over: the next frame draws it all.
    if (modes_.PutBackAfterStop()) {
      writer_->Entered();
    } else {
      writer_->Forget();
    }
  }
  if (events & (terminal_signals::kResized | terminal_signals::kContinued)) {
    ReadSize();
    Present(console);
  }
}

// Keeps a key or pointer event for the queue: Ctrl-C and Ctrl-Z as the
// keyboard protocol sends them are their signals, and a pointer event goes
// to the console's cell beneath it, or nowhere where the notice for a small
// terminal shows or it is on the border.
void TerminfoTerminal::Hold(const Input& input) {
  if (const auto* event = std::get_if<PointerEvent>(&input)) {
    const std::optional<CellPlace> cell =
        ScreenFits(size_) ? ConsoleCellAt(size_, {event->row, event->column}) : std::nullopt;
    if (cell) held_.push_back(PointerEvent{event->action, event->button, cell->row, cell->column});
  } else if (input == Input(interruptKey_)) {
    raise(SIGINT);
  } else if (input == Input(suspendKey_)) {
    raise(SIGTSTP);
  } else {
    held_.push_back(input);
  }
}

// Moves the keys and pointer events decoded so far to the queue, unless the
// terminal is too small for the screen: then the keys wait until it is
// large enough.
std::size_t TerminfoTerminal::TakeInput(std::deque<Input>& queue) {
  for (const Input& input : keys_->Take()) Hold(input);
  if (!ScreenFits(size_)) return 0;
  const std::size_t taken = held_.size();
  queue.insert(queue.end(), held_.begin(), held_.end());
  held_.clear();
  return taken;
}

bool TerminfoTerminal::WaitForInput(const Console& console, std::deque<Input>& queue,
                                    std::optional<KeyDeadline> deadline) {
  while (TakeInput(queue) == 0) {
    if (deadline && std::chrono::steady_clock::now() >= *deadline) return false;
    pollfd fds[2] = {{keys_->Fd(), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    const int ready = poll(fds, 2, WaitMilliseconds(keys_->PollTimeout(), deadline));
    if (ready < 0 && errno != EINTR) throw TerminalGone();
    if (ready <= 0) continue;
    if (fds[1].revents & POLLIN) HandleEvents(console);
    ReadInput(fds[0].revents);
  }
  return true;
}

void TerminfoTerminal::TakeArrivedInput(std::deque<Input>& queue) {
  ReadWaitingInput();
  TakeInput(queue);
}

}  // namespace

OpenedDisplay OpenTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return {nullptr, "standard input and output must be a terminal"};
  try {
    return {std::make_unique<TerminfoTerminal>(), {}};
  } catch (const std::exception& failure) {
    return {nullptr, failure.what()};
  }
}

}  // namespace kesp

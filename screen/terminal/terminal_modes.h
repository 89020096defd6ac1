#pragma once
// The modes the program sets on the terminal (its own screen, the keyboard
// protocol, ...), each with the bytes that set it and the bytes that undo it.
// Each is set once and undone once. What undoes everything set, in reverse
// order, is the reset sequence that an ending signal or a stop writes; after
// a stop the modes stay undone until the main loop puts back exactly what the
// stop undid, and a continue without a stop puts back nothing.
#include <string>
#include <string_view>
#include <vector>

namespace kesp {

enum class TerminalMode { kScreen, kKeyboardProtocol, kPalette, kMouse };

class TerminalModes {
 public:
  // The bytes go to `outFd`.
  explicit TerminalModes(int outFd) : outFd_(outFd) {}
  TerminalModes(const TerminalModes&) = delete;
  TerminalModes& operator=(const TerminalModes&) = delete;

  // Sets `mode` on the terminal, `then` following in the same write (the
  // bytes after it, such as questions, are sent even while a stop has the
  // modes undone: the mode is then set with the others when they are put
  // back). Throws TerminalGone when the terminal takes no more.
  void Set(TerminalMode mode, std::string set, std::string undo, std::string_view then = {});
  // How a mode already set is set again and undone from now on.
  void Change(TerminalMode mode, std::string set, std::string undo);
  // After a stop undid the modes: sets them all again, in the order they were
  // set first, and says so; false, sending nothing, when no stop undid them.
  bool PutBackAfterStop();
  // Undoes every mode on the terminal, in reverse order; none is set afterwards.
  void UndoAll() noexcept;

 private:
  struct Setting {
    TerminalMode mode;
    std::string set;
    std::string undo;
  };

  void PublishReset() const;

  int outFd_;
  std::vector<Setting> settings_;  // in the order they were set
};

}  // namespace kesp

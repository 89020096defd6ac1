#include "package/terminal/terminal_run.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/command_printer/descendants.h"
#include "package/command_line/standard_error.h"
#include "package/edition/edition.h"
#include "package/terminal/configured_printer.h"
#include "package/terminal/last_words.h"
#include "screen/terminal/terminal_backend.h"

namespace kesp {
namespace {

// The terminal edition: the terminal of standard input and output, the
// printer of KESP_PRINTER, and lines on standard error, said once the
// terminal is back; nothing is drawn over the screen as the tour plays.
class TerminalEdition final : public Edition {
 public:
  explicit TerminalEdition(std::string_view command) : command_(command) {}

  std::string SettingsFault() const override { return PrinterSettingFault(); }

  std::string PaceSetting(std::string_view value) const override {
    return "KESP_TOUR_PACE=\"" + std::string(value) + '"';
  }

  OpenedDisplay OpenDisplay() override { return OpenTerminal(); }

  // From now on a signal that ends the run keeps what this printer owes.
  std::unique_ptr<Printer> PrinterForRun(bool kiosk) override {
    std::unique_ptr<Printer> printer = ConfiguredPrinter(kiosk);
    KeepOwedLinesAtASignal(printer.get(), command_);
    return printer;
  }

  void Say(std::string_view text) override { SayOnStandardError(command_, text); }

  void TellEnd(const EditionEnd& end) override {
    KeepOwedLinesAtASignal(nullptr, command_);
    if (!end.failure.empty()) Say(end.failure);
    for (const std::string& notice : end.printing.notices) Say(notice);
    std::fputs(end.printing.unkeptLines.c_str(), stderr);
    if (end.printer != nullptr) SayWhatBecameOfThePrintouts(command_, *end.printer);
  }

 private:
  std::string_view command_;
};

std::string_view PaceSetting() {
  const char* setting = std::getenv("KESP_TOUR_PACE");
  return setting != nullptr ? setting : "";
}

}  // namespace

int RunInTerminal(std::string_view command, std::string_view first, std::optional<TourUse> tour,
                  std::chrono::milliseconds kioskIdle) {
  // The run's only children are its printer commands: whatever they start
  // stays theirs to end, after each job and once more here at the end.
  AdoptEveryDescendant();
  TerminalEdition edition(command);
  const int status =
      RunEdition(edition, {.first = std::string(first), .tour = tour, .pace = PaceSetting(), .kioskIdle = kioskIdle});
  EndEveryDescendant();
  return status;
}

}  // namespace kesp

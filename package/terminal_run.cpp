#include "package/terminal_run.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/posix_files/posix_files.h"
#include "package/configured_printer.h"
#include "package/last_words.h"
#include "package/programs.h"
#include "package/standard_error.h"
#include "package/tour_run.h"
#include "screen/terminal/terminal_backend.h"
#include "screen/terminal/terminal_gone.h"

namespace kesp {
namespace {

// The printer of each run: a looping tour has a fresh one for each of its
// runs, the one before finished as at the end of any run; what those ends
// say waits until the terminal is back.
class RunPrinters {
 public:
  RunPrinters(std::string_view command, bool loopingTour) : command_(command), loopingTour_(loopingTour) {}

  Printer& Fresh() {
    if (printer_) Keep(printer_->FinishRun());
    printer_ = ConfiguredPrinter(loopingTour_);
    KeepOwedLinesAtASignal(printer_.get(), command_);
    return *printer_;
  }

  // The last run's printer finished: what every run's end said, and whether printing failed in any.
  PrinterEndReport Finish() {
    if (printer_) Keep(printer_->FinishRun());
    KeepOwedLinesAtASignal(nullptr, command_);
    return std::move(said_);
  }

  void SayWhatBecameOfThem() const {
    if (printer_) SayWhatBecameOfThePrintouts(command_, *printer_);
  }

 private:
  void Keep(PrinterEndReport report) {
    said_.notices.insert(said_.notices.end(), report.notices.begin(), report.notices.end());
    said_.unkeptLines += report.unkeptLines;
    said_.failed = said_.failed || report.failed;
  }

  std::string_view command_;
  bool loopingTour_;
  std::unique_ptr<Printer> printer_;
  PrinterEndReport said_;
};

std::string_view PaceSetting() {
  const char* setting = std::getenv("KESP_TOUR_PACE");
  return setting != nullptr ? setting : "";
}

}  // namespace

int RunInTerminal(std::string_view command, std::string_view first, std::optional<TourUse> tour,
                  std::chrono::milliseconds kioskIdle) {
  if (!PackagePrograms().contains(first)) {
    SayOnStandardError(command, std::string(first) + " is not part of this build");
    return 1;
  }
  if (const std::string fault = PrinterSettingFault(); !fault.empty()) {
    SayOnStandardError(command, fault);
    return 2;
  }
  const std::optional<double> pace = TourPace(tour ? PaceSetting() : "");
  if (!pace) {
    SayOnStandardError(command, "KESP_TOUR_PACE=\"" + std::string(PaceSetting()) +
                                    "\" is not a positive number (2 plays the tour twice as fast)");
    return 2;
  }
  std::string whyNot;
  std::string failure;
  bool failed = false;
  const bool kiosk = tour == TourUse::kKiosk;
  RunPrinters printers(command, kiosk);
  {
    std::unique_ptr<TerminalBackend> terminal = OpenTerminal(whyNot);
    if (!terminal) {
      SayOnStandardError(command, whyNot);
      return 2;
    }
    PosixFiles files;
    try {
      if (tour) {
        // Nothing is drawn over the screen: the terminal shows the programs alone.
        TourPlayer player(*terminal, ShippedTour(), {.pace = *pace, .loops = kiosk, .idle = kioskIdle});
        Console console(player);
        failed = PlayTour(player, console, files, PackagePrograms(), [&]() -> Printer& { return printers.Fresh(); }).failed;
      } else {
        Console console(*terminal);
        Machine machine{console, printers.Fresh(), files, PackagePrograms(), {}};
        failed = RunPackage(machine, first).failed;
      }
    } catch (const TerminalGone&) {
      // the terminal went away: end quietly
    } catch (const std::exception& error) {
      failure = error.what();
    } catch (...) {
      failure = "unexpected failure";
    }
  }  // the terminal is restored here, before any message is printed
  if (!failure.empty()) {
    SayOnStandardError(command, failure);
    failed = true;
  }
  const PrinterEndReport printing = printers.Finish();
  for (const std::string& notice : printing.notices) SayOnStandardError(command, notice);
  std::fputs(printing.unkeptLines.c_str(), stderr);
  printers.SayWhatBecameOfThem();
  return failed || printing.failed ? 1 : 0;
}

}  // namespace kesp

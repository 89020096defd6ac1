#include "package/terminal_run.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "base/posix_files/posix_files.h"
#include "package/configured_printer.h"
#include "package/last_words.h"
#include "package/programs.h"
#include "package/standard_error.h"
#include "screen/terminal/terminal_backend.h"
#include "screen/terminal/terminal_gone.h"

namespace kesp {
int RunInTerminal(std::string_view command, std::string_view first) {
  if (!PackagePrograms().contains(first)) {
    SayOnStandardError(command, std::string(first) + " is not part of this build");
    return 1;
  }
  if (const std::string fault = PrinterSettingFault(); !fault.empty()) {
    SayOnStandardError(command, fault);
    return 2;
  }
  std::string whyNot;
  std::string failure;
  bool failed = false;
  std::unique_ptr<Printer> printer = ConfiguredPrinter();
  KeepOwedLinesAtASignal(printer.get(), command);
  {
    std::unique_ptr<TerminalBackend> terminal = OpenTerminal(whyNot);
    if (!terminal) {
      SayOnStandardError(command, whyNot);
      return 2;
    }
    Console console(*terminal);
    PosixFiles files;
    Machine machine{console, *printer, files, PackagePrograms(), {}};
    try {
      failed = RunPackage(machine, first).failed;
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
  const PrinterEndReport printing = printer->FinishRun();
  KeepOwedLinesAtASignal(nullptr, command);
  for (const std::string& notice : printing.notices) SayOnStandardError(command, notice);
  std::fputs(printing.unkeptLines.c_str(), stderr);
  SayWhatBecameOfThePrintouts(command, *printer);
  return failed || printing.failed ? 1 : 0;
}

}  // namespace kesp

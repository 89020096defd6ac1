#include "package/terminal_run.h"

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "common/printer.h"
#if KESP_PDF
#include "common/pdf/pdf_printer.h"
#endif
#include "package/programs.h"
#include "screen/terminal/terminal_backend.h"

namespace kesp {

int RunInTerminal(std::string_view executable, std::string_view first) {
  const std::string name(executable.substr(executable.find_last_of('/') + 1));
  if (!PackagePrograms().contains(first)) {
    std::cerr << name << ": " << first << " is not part of this build\n";
    return 1;
  }
  std::string whyNot;
  std::string failure;
  {
    std::unique_ptr<TerminalBackend> terminal = OpenTerminal(whyNot);
    if (!terminal) {
      std::cerr << name << ": " << whyNot << '\n';
      return 2;
    }
    std::unique_ptr<Printer> printer = ConfiguredPrinter();
    Console console(*terminal);
    Machine machine{console, *printer, PackagePrograms(), {}};
    try {
      RunPackage(machine, first);
    } catch (const TerminalGone&) {
      return 0;  // the terminal went away: end quietly
    } catch (const std::exception& error) {
      failure = error.what();
    } catch (...) {
      failure = "unexpected failure";
    }
  }  // the terminal is restored here, before any message is printed
#if KESP_PDF
  if (const std::string notice = pdf::PaperNotice(); !notice.empty()) std::cerr << name << ": " << notice << '\n';
#endif
  if (!failure.empty()) {
    std::cerr << name << ": " << failure << '\n';
    return 1;
  }
  return 0;
}

}  // namespace kesp

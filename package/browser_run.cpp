// The browser edition's entry: the page runs the package through kesp_run,
// once when it has loaded and again for each new start. The files are in the
// current folder, which the page has made the program's folder in the
// browser's storage; the printer is always the file PRINTOUT.TXT there.
#include <emscripten.h>

#include <exception>
#include <memory>
#include <string>

#include "base/file_printer/file_printer.h"
#include "base/posix_files/posix_files.h"
#include "package/programs.h"
#include "screen/browser/browser_backend.h"

// Tells the page why the run stopped, for it to show.
EM_JS(void, kesp_page_failed, (const char* message), { Module.page.failed(UTF8ToString(message)); });

namespace kesp {
namespace {

// The run from `first` to its end; the failure that stopped it, or empty.
std::string RunInPage(const std::string& first, bool monochrome) {
  if (!PackagePrograms().contains(first)) return first + " is not part of this build";
  try {
    const std::unique_ptr<TerminalBackend> page = OpenPage(monochrome);
    FilePrinter printer(kDefaultPrinterFile, PrinterPath::Default, kPrinterTimeout);
    Console console(*page);
    PosixFiles files;
    Machine machine{console, printer, files, PackagePrograms(), {}};
    const bool failed = RunPackage(machine, first).failed;
    // Lines printed without a form feed are written now; a file that cannot
    // take them is the run's failure.
    const PrinterEndReport printing = printer.FinishRun();
    if (printing.failed) return printing.notices.empty() ? "the printout could not be written" : printing.notices.front();
    if (failed) return "it ended on the system error it showed";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unexpected failure";
  }
  return {};
}

}  // namespace
}  // namespace kesp

// 0 when the run came to its end, 1 when a failure stopped it (told to the page).
extern "C" EMSCRIPTEN_KEEPALIVE int kesp_run(const char* first, int monochrome) {
  const std::string failure = kesp::RunInPage(first, monochrome != 0);
  if (failure.empty()) return 0;
  kesp_page_failed(failure.c_str());
  return 1;
}

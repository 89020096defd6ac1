// The browser edition's entry: the page runs the package through kesp_run,
// once when it has loaded and again for each new start. The files are in the
// current folder, which the page has made the program's folder in the
// browser's storage; the printer is always the file PRINTOUT.TXT there.
#include <emscripten.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_printer/file_printer.h"
#include "base/posix_files/posix_files.h"
#include "package/programs.h"
#include "package/tour_run.h"
#include "screen/browser/browser_backend.h"

// Tells the page why the run stopped, for it to show.
EM_JS(void, kesp_page_failed, (const char* message), { Module.page.failed(UTF8ToString(message)); });

// Tells the page, for its status line, that the tour plays, or that it has
// stopped in a chapter and the visitor has the keys.
EM_JS(void, kesp_page_tour_playing, (), { Module.page.tourPlaying(); });
EM_JS(void, kesp_page_tour_stopped, (const char* chapter), { Module.page.tourStopped(UTF8ToString(chapter)); });

namespace kesp {
namespace {

constexpr int kFailed = 1;
constexpr int kRefused = 2;  // a setting in the address that cannot work

// What a run has to say when it is over: 0, or why it failed (told to the page).
int Told(int status, const std::string& failure) {
  if (!failure.empty()) kesp_page_failed(failure.c_str());
  return status;
}

// The printer's end, as at the end of every run: lines printed without a
// form feed are written now; a file that cannot take them is a failure.
std::string Finished(FilePrinter& printer) {
  const PrinterEndReport printing = printer.FinishRun();
  if (!printing.failed) return {};
  return printing.notices.empty() ? "the printout could not be written" : printing.notices.front();
}

// The run from `first` to its end, or the tour (`tour` of the address:
// nothing for none, "" in kiosk use, "once"); the failure that stopped it,
// or empty.
std::string RunInPage(const std::string& first, bool monochrome, std::optional<std::string_view> tour, double pace) {
  if (!PackagePrograms().contains(first)) return first + " is not part of this build";
  try {
    const std::unique_ptr<TerminalBackend> page = OpenPage(monochrome);
    PosixFiles files;
    bool failed = false;
    std::optional<FilePrinter> printer;
    std::string printing;  // the first failure of a run's printer
    const auto finish = [&] {
      if (!printer) return;
      const std::string failure = Finished(*printer);
      if (printing.empty()) printing = failure;
    };
    // A kiosk's printout holds one tour's reports: each of its runs rewrites it.
    const bool kiosk = tour == "";
    const auto fresh = [&]() -> Printer& {
      finish();
      return printer.emplace(kDefaultPrinterFile, kiosk ? PrinterPath::Fresh : PrinterPath::Default, kPrinterTimeout);
    };
    if (tour) {
      TourPlayer player(*page, ShippedTour(),
                        {.pace = pace, .loops = kiosk, .playing = [] { kesp_page_tour_playing(); },
                         .stopped = [](std::string_view chapter) { kesp_page_tour_stopped(std::string(chapter).c_str()); }});
      Console console(player);
      failed = PlayTour(player, console, files, PackagePrograms(), fresh).failed;
    } else {
      Console console(*page);
      Machine machine{console, fresh(), files, PackagePrograms(), {}};
      failed = RunPackage(machine, first).failed;
    }
    finish();
    if (!printing.empty()) return printing;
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

// 0 when the run came to its end, 1 when a failure stopped it, 2 when the
// address asks for a tour that cannot be: `tour` (null for none) "" or
// "once", with `pace` (null for 1) a positive number. Why is told to the page.
extern "C" EMSCRIPTEN_KEEPALIVE int kesp_run(const char* first, int monochrome, const char* tour, const char* pace) {
  using kesp::Told;
  std::optional<std::string_view> tourAsked;
  std::optional<double> factor = 1;
  if (tour != nullptr) {
    tourAsked = tour;
    if (*tourAsked != "" && *tourAsked != "once")
      return Told(kesp::kRefused, "tour=" + std::string(tour) + " in the address: the tour is ?tour, or ?tour=once to play it once");
    factor = kesp::TourPace(pace != nullptr ? pace : "");
    if (!factor)
      return Told(kesp::kRefused, "pace=" + std::string(pace) + " in the address is not a positive number (2 plays the tour twice as fast)");
  }
  const std::string failure = kesp::RunInPage(first, monochrome != 0, tourAsked, *factor);
  return Told(failure.empty() ? 0 : kesp::kFailed, failure);
}

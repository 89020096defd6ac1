// The browser edition's entry: the page runs the package through kesp_run,
// once when it has loaded and again for each new start. The files are in the
// current folder, which the page has made the program's folder in the
// browser's storage; the printer is always the file PRINTOUT.TXT there.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_printer/file_printer.h"
#include "package/edition/edition.h"
#include "screen/browser/browser_backend.h"
#include "screen/escaped_text.h"

// Tells the page why the run stopped, for it to show.
EM_JS(void, kesp_page_failed, (const char* message), { Module.page.failed(UTF8ToString(message)); });

// Tells the page, for its status line, that the tour plays, or that it has
// stopped in a chapter and the visitor has the keys.
EM_JS(void, kesp_page_tour_playing, (), { Module.page.tourPlaying(); });
EM_JS(void, kesp_page_tour_stopped, (const char* chapter), { Module.page.tourStopped(UTF8ToString(chapter)); });

namespace kesp {
namespace {

// The browser edition: the page's display, the printer file PRINTOUT.TXT,
// the tour's state in the page's status line, and one failure told to the
// page, which shows it when the run is over.
class PageEdition final : public Edition {
 public:
  explicit PageEdition(bool monochrome) : monochrome_(monochrome) {}

  std::string PaceSetting(std::string_view value) const override { return "pace=" + std::string(value) + " in the address"; }

  OpenedDisplay OpenDisplay() override { return {OpenPage(monochrome_), {}}; }

  // A kiosk's printout holds one tour's reports: each of its runs rewrites it.
  std::unique_ptr<Printer> PrinterForRun(bool kiosk) override {
    return std::make_unique<FilePrinter>(kDefaultPrinterFile, kiosk ? PrinterPath::Fresh : PrinterPath::Default,
                                         kPrinterTimeout);
  }

  void TourPlaying() override { kesp_page_tour_playing(); }
  void TourStopped(std::string_view chapter) override { kesp_page_tour_stopped(std::string(chapter).c_str()); }

  void Say(std::string_view text) override { kesp_page_failed(std::string(text).c_str()); }

  // The first of what went wrong: the failure that stopped the run, a
  // printout that could not be written, or the system error the run showed.
  void TellEnd(const EditionEnd& end) override {
    if (!end.failure.empty()) {
      Say(end.failure);
    } else if (end.printing.failed) {
      Say(end.printing.notices.empty() ? "the printout could not be written" : end.printing.notices.front());
    } else if (end.failed) {
      Say("it ended on the system error it showed");
    }
  }

 private:
  bool monochrome_;
};

}  // namespace
}  // namespace kesp

// 0 when the run came to its end, 1 when a failure stopped it, 2 when the
// address asks for a tour that cannot be: `tour` (null for none) "" or
// "once", with `pace` (null for 1) a positive number. Why is told to the page.
extern "C" EMSCRIPTEN_KEEPALIVE int kesp_run(const char* first, int monochrome, const char* tour, const char* pace) {
  kesp::PageEdition page(monochrome != 0);
  std::optional<kesp::TourUse> use;
  if (tour != nullptr) {
    const std::string_view asked = tour;
    if (asked != "" && asked != "once") {
      page.Say("tour=" + kesp::Escaped(asked) + " in the address: the tour is ?tour, or ?tour=once to play it once");
      return kesp::kRunRefused;
    }
    use = asked == "once" ? kesp::TourUse::kOnce : kesp::TourUse::kKiosk;
  }
  return kesp::RunEdition(page, {.first = first, .tour = use, .pace = pace != nullptr ? pace : ""});
}

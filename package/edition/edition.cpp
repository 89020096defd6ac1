/*
 * Turns a request for a run into an exit status. RunEdition refuses unusable settings first, then
 * hands the opened display and the printers to Play, which runs either the programs or the tour on
 * a console. The printers outlive the display's scope, so their reports are gathered and told only
 * once it is gone. What is thrown during play is caught and shapes the EditionEnd that TellEnd
 * receives.
 */
#include "package/edition/edition.h"

#include <exception>

#include "base/posix_files/posix_files.h"
#include "base/program_names.h"
#include "package/edition/run_printers.h"
#include "package/programs/programs.h"
#include "package/tour/tour_run.h"
#include "screen/console.h"
#include "screen/escaped_text.h"

namespace kesp {
namespace {

// The programs from the first one asked for, or the tour, on `display`; how
// the last run ended.
EndOfRun Play(Edition& edition, TerminalBackend& display, const EditionRun& run, double pace, RunPrinters& printers) {
  PosixFiles files;
  if (!run.tour) {
    Console console(display);
    Machine machine{console, printers.Fresh(), files, PackagePrograms(), {}};
    return RunPackage(machine, run.first);
  }
  // The console draws on the player and the player on the display, so the player is declared first
  // and destroyed after the console.
  TourPlayer player(display, ShippedTour(),
                    {.pace = pace,
                     .use = *run.tour,
                     .idle = run.kioskIdle,
                     .playing = [&edition] { edition.TourPlaying(); },
                     .stopped = [&edition](std::string_view chapter) { edition.TourStopped(chapter); }});
  Console console(player);
  return PlayTour(player, console, files, PackagePrograms(), [&]() -> Printer& { return printers.Fresh(); });
}

}  // namespace

int RunEdition(Edition& edition, const EditionRun& run) {
  if (!PackagePrograms().contains(run.first)) {
    edition.Say(Escaped(run.first) + " is not part of this build: the programs are " + programs::NamesInWords());
    return kRunFailed;
  }
  if (const std::string fault = edition.SettingsFault(); !fault.empty()) {
    edition.Say(fault);
    return kRunRefused;
  }
  // Without a tour the pace is passed as empty, so a bad pace setting cannot refuse an ordinary
  // run.
  const std::optional<double> pace = TourPace(run.tour ? run.pace : "");
  if (!pace) {
    edition.Say(edition.PaceSetting(Escaped(run.pace)) + " is not a positive number (2 plays the tour twice as fast)");
    return kRunRefused;
  }
  RunPrinters printers([&] { return edition.PrinterForRun(run.tour == TourUse::kKiosk); });
  EditionEnd end;
  {
    const OpenedDisplay opened = edition.OpenDisplay();
    if (!opened.display) {
      edition.Say(opened.whyNot);
      return kRunRefused;
    }
    try {
      // An exception leaves end.failed false: a display that went away can still end with status
      // 0, while the other handlers fill end.failure and so give kRunFailed.
      end.failed = Play(edition, *opened.display, run, *pace, printers).failed;
    } catch (const DisplayGone&) {
      // the display went away: end quietly
    } catch (const std::exception& error) {
      end.failure = Escaped(error.what());  // a failure's message is one line, whatever it repeats
    } catch (...) {
      end.failure = "unexpected failure";
    }
  }  // the display is closed here (a terminal restored), before anything is said
  end.printing = printers.Finish();
  // Taken after Finish, so the printer is a finished one; it belongs to `printers`, and the
  // pointer is good only until this function returns.
  end.printer = printers.Last();
  edition.TellEnd(end);
  return end.failed || !end.failure.empty() || end.printing.failed ? kRunFailed : 0;
}

}  // namespace kesp

#pragma once
// One routine runs the package for both editions, the terminal's and the
// browser's. It checks what the run is asked for, opens the edition's
// display, runs the programs from the first one asked for, or plays the
// self-running tour, with a fresh printer for each run, finishes the
// printers once the display has closed, and has the edition tell how it all
// ended. An edition gives it what is its own: its display, its printers, and
// where and how it says things.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/printer.h"
#include "package/tour/tour_player.h"
#include "package/tour/tour_use.h"
#include "screen/backend.h"

namespace kesp {

// What a run of an edition is asked for.
struct EditionRun {
  std::string first = {};                     // the program the run starts at
  std::optional<TourUse> tour = std::nullopt;  // the self-running tour instead, from the tutorial's title screen
  std::string_view pace = {};                  // the tour's pace setting as given; empty for 1
  std::chrono::milliseconds kioskIdle = kKioskIdle;
};

// How a run that started ended, for the edition to tell.
struct EditionEnd {
  std::string failure;        // what stopped it (an unexpected failure); empty when nothing did
  bool failed = false;        // the error handler's final line ended it
  PrinterEndReport printing;  // what the printers said at their ends
  const Printer* printer = nullptr;  // the last run's printer, finished
};

class Edition {
 public:
  virtual ~Edition() = default;

  // Why the edition's own settings cannot work (the run is refused with
  // status 2 before the display opens); empty when they can.
  virtual std::string SettingsFault() const { return {}; }
  // The tour's pace setting as a refusal names it: KESP_TOUR_PACE="0"
  // (`value` escaped already).
  virtual std::string PaceSetting(std::string_view value) const = 0;
  // The display of the run, or why there is none (refused with status 2).
  virtual OpenedDisplay OpenDisplay() = 0;

  // The printer of a fresh run; a kiosk's printout holds one tour's reports.
  virtual std::unique_ptr<Printer> PrinterForRun(bool kiosk) = 0;
  // Beside the screen: the tour plays a run; it has stopped in `chapter`.
  virtual void TourPlaying() {}
  virtual void TourStopped(std::string_view /*chapter*/) {}

  // Why the run is refused or cannot go on.
  virtual void Say(std::string_view text) = 0;
  // How a run that started ended, once the display has closed.
  virtual void TellEnd(const EditionEnd& end) = 0;
};

// Exit statuses of an edition's run: it failed or printing was left undone;
// it was refused before the display opened.
inline constexpr int kRunFailed = 1;
inline constexpr int kRunRefused = 2;

// Runs the package as `run` asks, in `edition`; returns the exit status: 0,
// kRunFailed or kRunRefused.
int RunEdition(Edition& edition, const EditionRun& run);

}  // namespace kesp

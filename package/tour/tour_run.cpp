#include "package/tour/tour_run.h"

#include "base/program_names.h"
#include "base/run_time_error.h"

namespace kesp {
namespace {

// The monitor type whose ready-made record the control file holds; a file
// the programs cannot use holds none, and the tutorial reports it.
std::optional<MonitorType> StoredMonitorType(LocalFiles& files) {
  try {
    return ReadyMadeMonitorType(files);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

}  // namespace

EndOfRun PlayTour(TourPlayer& player, Console& console, LocalFiles& files, const ProgramRegistry& registry,
                  const std::function<Printer&()>& freshPrinter) {
  for (;;) {
    Machine machine{console, freshPrinter(), files, registry, {}, &player};
    player.StartRun(StoredMonitorType(files));
    const EndOfRun end = RunPackage(machine, programs::KESPTEXT);
    if (end.leftIdle) console.ClearScreen();  // as the tutorial ends a run
    if (!player.Loops()) return end;
    player.Pause(console);
  }
}

}  // namespace kesp

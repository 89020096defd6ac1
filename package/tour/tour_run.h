#pragma once
// The self-running tour as runs of the package: each a fresh run from the
// tutorial's title screen, whatever program the edition would start at.
#include <functional>

#include "framework/program.h"
#include "package/tour/tour_player.h"

namespace kesp {

// Plays the tour of `player`, whose keys the console reads, in fresh runs
// of the programs of `registry`, each with the printer `freshPrinter` gives
// it (the edition finishes the one before as at the end of any run) and the
// player as the run's listener. Once, it returns how its run ended, a
// visitor's run too. In kiosk use every run that ends (at the tour's end, at
// a visitor's end, or after the idle time: the run's result says which) is
// followed by the pause and a fresh run, for as long as the process runs.
EndOfRun PlayTour(TourPlayer& player, Console& console, LocalFiles& files, const ProgramRegistry& registry,
                  const std::function<Printer&()>& freshPrinter);

}  // namespace kesp

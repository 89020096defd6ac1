#pragma once
// The self-running tour's table (data/tour-steps.txt as the package plays
// it, built in): chapters of steps, each a PC key and the seconds a viewer
// needs to take in what it leads to.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/control_file.h"
#include "screen/key.h"

namespace kesp {

struct TourStep {
  // The key; none for the first step (the screen the run starts with) and
  // for the choice of the monitor type.
  std::optional<Key> key;
  bool choosesMonitorType = false;  // the arrow key to the stored record's monitor type
  double seconds = 0;
  std::size_t chapter = 0;
};

struct Tour {
  std::vector<std::string> chapters;
  std::vector<TourStep> steps;
};

// A positive decimal number such as 2, 0.5 or .25 (digits, at most one
// point, nothing else); nothing for anything else.
std::optional<double> PositiveDecimal(std::string_view text);

// Reads a tour table; a line it cannot read throws std::invalid_argument
// naming the line.
Tour ReadTour(std::string_view table);

// The tour the package ships, read once.
const Tour& ShippedTour();

// A key the tour types in a run, the seconds before it in which the screen
// the key before it led to is taken in, and its chapter.
struct TourKey {
  Key key;
  double secondsBefore = 0;
  std::size_t chapter = 0;
};

// What the tour types in a run whose control file holds the ready-made
// record of `stored` (nothing: none of them): the title screen offers COLOR
// OR EGA, then MONOCHROME.
std::vector<TourKey> TourKeys(const Tour& tour, std::optional<MonitorType> stored);

}  // namespace kesp

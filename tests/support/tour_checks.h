#pragma once
// The tour's table as the tests walk it and watch it play: the keys up to
// each step whose screen the table describes, and what that screen shows.
// The package plays data/tour-steps.txt without what it says of the screens
// (a step's text from its "|" on); the tests read that from the same file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "package/tour/tour_table.h"
#include "screen/console.h"

namespace kesp::test {

// Text at a 1-based row and column, each of its cells with `attribute` where
// the table gives one; or the end of the run.
struct TourFact {
  int row = 0;
  int col = 0;
  std::string text = {};  // UTF-8, as the table writes it
  std::optional<int> attribute = {};
  bool end = false;
};

struct TourCheck {
  std::vector<Key> keys = {};  // typed together; none for the screen the run starts with
  TourFact fact = {};
};

// A tour table as the package reads it, and what each of its steps says the
// screen shows then (empty where it says nothing).
struct CheckedTour {
  Tour tour;
  std::vector<std::string> shows;
};
CheckedTour ReadCheckedTour(std::string_view table);

// The checks of data/tour-steps.txt. The tests' control file holds the
// colour record, so the choice of the monitor type is no key. A fact the
// tests cannot read throws, naming the step.
std::vector<TourCheck> TourChecks();

// Whether the cells show `fact` (never the end of a run).
bool CellsShow(const std::array<Cell, kScreenCells>& cells, const TourFact& fact);

}  // namespace kesp::test

/*
 * Rounds first, then rules out whatever the cast to int could not represent.
 */
#include "base/console_colours.h"

#include <cmath>
#include <limits>

namespace kesp {

int RoundWhole(double value) {
  const double whole = std::nearbyint(value);
  // NaN would fail both comparisons below and reach the cast.
  if (std::isnan(whole)) return 0;
  if (whole <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (whole >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(whole);
}

}  // namespace kesp

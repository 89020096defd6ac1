#pragma once
// A property that does not hold in a fuzz target: it is named on standard
// error and the process aborts, which libFuzzer records as a crash together
// with the input that caused it.
#include <cstdio>
#include <cstdlib>

namespace kesp::fuzz {

inline void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property does not hold: %s\n", property);
  std::abort();
}

}  // namespace kesp::fuzz

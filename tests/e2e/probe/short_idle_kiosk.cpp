// The terminal edition's kiosk, kesp --tour, with the time without a key
// before it starts again shortened to a moment, for the end-to-end test of
// that restart.
#include <chrono>

#include "package/terminal/terminal_run.h"

int main() {
  constexpr std::chrono::milliseconds kShortIdle{300};
  return kesp::RunInTerminal("kesp", "KESPTEXT", kesp::TourUse::kKiosk, kShortIdle);
}

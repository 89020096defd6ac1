#pragma once

namespace kesp {

// How the self-running tour is played: once, to the end of its run, or again
// and again as in a kiosk.
enum class TourUse { kOnce, kKiosk };

}  // namespace kesp

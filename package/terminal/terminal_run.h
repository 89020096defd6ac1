#pragma once
#include <chrono>
#include <optional>
#include <string_view>

#include "package/tour/tour_player.h"
#include "package/tour/tour_use.h"

namespace kesp {

// Runs the package in the terminal of standard input and output, starting
// with `first`, or plays the self-running tour (`tour`, whose kiosk starts
// again after `kioskIdle` without a key), with the printer KESP_PRINTER
// names; returns the process's exit status. What is said on standard error
// names `command`.
int RunInTerminal(std::string_view command, std::string_view first, std::optional<TourUse> tour = std::nullopt,
                  std::chrono::milliseconds kioskIdle = kKioskIdle);

}  // namespace kesp

#pragma once
// The end of the run for a printer that still holds lines: one more
// delivery, and where that fails, the lines kept in UNPRINTED.TXT.
#include <functional>
#include <string>

#include "base/printer.h"

namespace kesp {

inline constexpr const char* kUnprintedFileName = "UNPRINTED.TXT";

// Runs `deliver` once for the bytes `held`. When it fails, what `held` still
// holds then is appended to UNPRINTED.TXT of the current directory (a
// regular file only, never through a link), and the report says so and
// marks the run failed.
PrinterEndReport LastDelivery(const std::function<void()>& deliver, const std::string& held);

}  // namespace kesp

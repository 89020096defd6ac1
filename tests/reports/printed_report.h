#pragma once
// A report of KESPDMO1 as the recording printer receives it.
#include <string>
#include <vector>

#include "base/request_codes.h"

namespace kesp::test {

// The lines of the report that `request` asks for, printed with a key other
// than Esc in its explanation window, form feed included.
std::vector<std::string> PrintedReport(const Request& request);

}  // namespace kesp::test

#pragma once
// The three sample estimate reports as the lines the printer receives.
#include <string>
#include <vector>

namespace kesp::reports {

enum class Report { Detail, Subdivision, Division };

// The report's lines in print order, without the closing form feed.
std::vector<std::string> SampleReportLines(Report report);

}  // namespace kesp::reports

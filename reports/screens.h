#pragma once
// What KESPDMO1 shows on the screen: the report notice and, for each request
// code, the window that explains the report and offers to print it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/request_codes.h"
#include "framework/canned_screen.h"
#include "reports/sample_reports.h"
#include "screen/text_screen.h"

namespace kesp::reports {

// The explanation text starts in this column whatever the window's left column.
inline constexpr int kExplanationColumn = 21;
inline constexpr int kExplanationWidth = 56;

struct Explanation {
  Request request;
  Report report;
  TextWindow window;  // the text lines, an empty line and the prompt, each two blanks in
};

// The notice with the report heading and the printer hint.
const ScreenImage& ReportNotice();

// One explanation per request code, in the order of the dispatch.
std::span<const Explanation> Explanations();

}  // namespace kesp::reports

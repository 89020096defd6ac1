#pragma once
// kespmenu's way to the detail report's key and back out of the run, as
// steps of a run of the real package in tmux.
#include <string>
#include <vector>

#include "tests/support/screen_steps.h"

namespace kesp::test {

// From kespmenu's first screen to the detail report's key: the Print Menu,
// the detail report's notice and its explanation window.
extern const std::vector<Step> kUpToTheDetailReportsKey;
// The detail report's key, and then what the screen shows.
Step PrintTheDetailReport(const Fact& then);
// The way out once the report is printed: the Print Menu closed and the
// tutorial's topic menu, where Esc then ends the run.
extern const std::vector<Step> kLeaveThroughTheMenus;
inline const Fact kPrinted = {22, 23, std::string(53, ' ')};  // the explanation window's prompt gone
inline const Fact kPrinterFault = {23, 3, "Device Fault - Check Your Printer, Press <RETURN> When Ready"};

}  // namespace kesp::test

#pragma once
// The requests that the shell hands to the demonstration programs: the code
// it leaves in RequestCode, and the program that serves it. The shell's menus
// and the programs' dispatch use these same definitions.
#include <string_view>

#include "base/program_names.h"

namespace kesp {

struct Request {
  std::string_view code;  // compared as exact text
  std::string_view program;
};

namespace requests {
// The estimate screens.
inline constexpr Request EA{"EA", programs::KESPDEMO};  // Add A New Estimate
inline constexpr Request ED{"ED", programs::KESPDEMO};  // Delete An Estimate
inline constexpr Request LA{"LA", programs::KESPDEMO};  // List All Estimates
inline constexpr Request CD{"CD", programs::KESPDEMO};  // Change Estimate Detail
inline constexpr Request CH{"CH", programs::KESPDEMO};  // Change Estimate Description
inline constexpr Request DRS1{"DRS1", programs::KESPDEMO};  // the displays: detail,
inline constexpr Request DRS2{"DRS2", programs::KESPDEMO};  // subdivision
inline constexpr Request DRS3{"DRS3", programs::KESPDEMO};  // and division report
// The printed reports: detail, subdivision and division.
inline constexpr Request PRS1{"PRS1", programs::KESPDMO1};
inline constexpr Request PRS2{"PRS2", programs::KESPDMO1};
inline constexpr Request PRS3{"PRS3", programs::KESPDMO1};
// The cost database: maintenance, the master list on the screen and on paper.
inline constexpr Request KPDM{"KPDM", programs::KESPDMO2};
inline constexpr Request KPDS{"KPDS", programs::KESPDMO2};
inline constexpr Request KPDP{"KPDP", programs::KESPDMO2};
}  // namespace requests

}  // namespace kesp

#pragma once
// The package's runs that print through the spooler, in tmux: the
// self-running tour, which prints the four sample reports, and the detail
// report printed by keys from the product menu (print_menu_steps.h); and the
// print jobs as the file printer writes them.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/print_menu_steps.h"

namespace kesp::test {

// Fast enough that the whole tour takes a few seconds.
inline const std::string kHighPace = "KESP_TOUR_PACE=200";
constexpr std::chrono::seconds kWholeTourLimit{90};

// The shell command line that runs the build's `program` with `arguments` in
// `folder` as the window's own process (its status is the window's), what it
// says on standard error kept in the file `errors` there.
std::string RunInFolder(const std::filesystem::path& folder, const std::string& program,
                        const std::string& arguments, const std::string& errors);

// The print jobs of what the file printer wrote: each report up to and
// including the line of its form feed.
std::vector<std::string> Jobs(const std::string& printed);

// The lines of a job as a page shows them: without their line ends and
// trailing blanks, the form feed left out.
std::vector<std::string> PageLines(const std::string& job);

}  // namespace kesp::test

#pragma once
// The cost item master list, built from the sample cost items: the first
// page on the screen and the list on paper.
#include <string>
#include <vector>

#include "framework/canned_screen.h"

namespace kesp::costdb {

// Rows 1 to 24 of the screen page: headings, then sections APP and ARC with
// two rows for each item.
ScreenImage MasterListPage();

// The printed list line by line: six heading lines, then each section as its
// header, its items and an empty line. Every non-empty line is exactly 132
// characters.
std::vector<std::string> PrintedMasterList();

}  // namespace kesp::costdb

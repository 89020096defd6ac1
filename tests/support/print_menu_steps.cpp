/*
 * Lists the keys to send and the text to expect after them, step by step, for reaching the detail
 * report and leaving again.
 */
#include "tests/support/print_menu_steps.h"

namespace kesp::test {

// The first step sends no keys: it holds only what must show before the first Down.
const std::vector<Step> kUpToTheDetailReportsKey = {
    {.fact = {25, 71, "X=Exit"}},
    {.keys = {"Down", "Down", "Enter"}, .fact = {12, 28, "Division Report (Commercial)"}},  // the Print Menu
    {.keys = {"Enter"}, .fact = {24, 3, "Press any key"}},
    {.keys = {"Enter"}, .fact = {22, 23, "Press <ESC> to return or any key to begin printing .."}},
};

Step PrintTheDetailReport(const Fact& then) { return {.typed = "p", .fact = then}; }

const std::vector<Step> kLeaveThroughTheMenus = {
    {.keys = {"Escape"}, .fact = {0, 0, "Print An Estimate"}},  // the sub-menu closed
    {.typed = "x", .fact = {0, 0, "RETURN TO DOS"}},            // the tutorial's topic menu
};

}  // namespace kesp::test

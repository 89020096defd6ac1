// The title screen: the logo, the product's name and the monitor-type choice.
#include "tutorial/screens.h"

namespace kesp::tutorial {

// A framed house: the roof rising to its ridge on row 2, the eaves on row 6,
// the walls with a door, and the sill on row 9.
const std::vector<LogoPoint> LogoPoints = {
    {2, 12},
    {3, 10}, {3, 14},
    {4, 8}, {4, 16},
    {5, 6}, {5, 18},
    {6, 4}, {6, 5}, {6, 6}, {6, 7}, {6, 8}, {6, 9}, {6, 10}, {6, 11}, {6, 12},
    {6, 13}, {6, 14}, {6, 15}, {6, 16}, {6, 17}, {6, 18}, {6, 19}, {6, 20},
    {7, 6}, {7, 11}, {7, 12}, {7, 13}, {7, 18},
    {8, 6}, {8, 11}, {8, 13}, {8, 18},
    {9, 4}, {9, 5}, {9, 6}, {9, 7}, {9, 8}, {9, 9}, {9, 10}, {9, 11}, {9, 12},
    {9, 13}, {9, 14}, {9, 15}, {9, 16}, {9, 17}, {9, 18}, {9, 19}, {9, 20},
    {-1, -1},
};

const TextAt kTitleProductLine = {7, 26, " THE TALLYFRAME            "};
const TextAt kTitleDemonstrationLine = {9, 26, "      DEMONSTRATION        "};

const std::array<std::string, 3> kMonitorEntries = {"", "  COLOR OR EGA  ", "  MONOCHROME    "};
const ScreenRegion kMonitorWindow = {12, 29, 15, 46};

}  // namespace kesp::tutorial

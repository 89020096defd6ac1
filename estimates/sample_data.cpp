/*
 * Holds the texts and figures that the estimate screens lay out as rows. The screen functions walk
 * these tables by index, so the order of the entries is their order on the screen, and the size of
 * a table decides how far down the page it reaches. The header has to be included: its extern
 * declarations give these const arrays external linkage, which a const at namespace scope
 * otherwise lacks.
 */
#include "estimates/sample_data.h"

namespace kesp::estimates {

// Entry 0 also supplies the heading of the cost item list, so Fans has to stay first. The
// highlighted entry is found by position too: index 13 for screen row 16.
const std::array<Section, 16> kContents = {{
    {"FAN", "Fans"},
    {"FEN", "Fences"},
    {"FES", "Fences, Subcontract"},
    {"FIB", "Fiberglass Panels"},
    {"FIR", "Fireplace Materials"},
    {"FLO", "Flooring Materials"},
    {"FLS", "Flooring, Subcontract"},
    {"FOU", "Foundation Bolts"},
    {"GDO", "Garage Door Operators"},
    {"GDS", "Garage Doors, Subcontract"},
    {"GDW", "Garage Doors, Weatherstripped"},
    {"GLA", "Glass"},
    {"GLZ", "Glazing, Subcontract"},
    {"GUT", "Gutters and Downspouts"},
    {"GYP", "Gypsum Drywall and Accessories"},
    {"GYS", "Gypsum Wallboard, Subcontract"},
}};

// Descriptions are kept whole here. FAN001 has 57 characters, so its first 52 break off after "HP
// ATTI".
const std::array<DatabaseItem, 16> kFans = {{
    {"FAN001", "30X30 (5,100/3,370 CFM) TWO SPEED, HORIZ 1/3 HP ATTIC FAN"},
    {"FAN002", "36X36 (7,500/4,950 CFM) TWO SPEED, HORIZ 1/3 HP ATTIC FAN"},
    {"FAN003", "42X42 (10,200/6,730 CFM) TWO SPEED, HORIZ 1/2 HP ATTIC FAN"},
    {"FAN004", "30X30 (5,100/3,370 CFM) TWO SPEED, VERT 1/3 HP ATTIC FAN"},
    {"FAN005", "36X36 (7,500/4,950 CFM) TWO SPEED, VERT 1/3 HP ATTIC FAN"},
    {"FAN006", "ADD FOR TIME SWITCH, ATTIC FAN"},
    {"FAN007", "ADD FOR AUTOMATIC SHUTTER, 30X30 ATTIC FAN"},
    {"FAN008", "ADD FOR AUTOMATIC SHUTTER, 36X36 ATTIC FAN"},
    {"FAN009", "POWER ROOF VENT (1,200 CFM) W/THERMOSTAT, 1/10 HP"},
    {"FAN010", "GABLE VENT FAN (1,600 CFM) W/THERMOSTAT & HUMIDISTAT"},
    {"FAN011", "50 CFM CEILING EXHAUST FAN, BATH (W/O LIGHT)"},
    {"FAN012", "70 CFM CEILING EXHAUST FAN W/LIGHT, BATH"},
    {"FAN013", "110 CFM CEILING EXHAUST FAN W/LIGHT & NIGHT LIGHT, BATH"},
    {"FAN014", "52 IN CEILING PADDLE FAN, 4 BLADE W/LIGHT KIT"},
    {"FAN015", "180 CFM DIRECT VENT WALL FAN (W/SWITCH) KITCHEN EXH"},
    {"FAN016", "300 CFM DIRECT VENT WALL FAN (W/SWITCH) KITCHEN EXH"},
}};

// Figures are in the order hours, labour, material, other. Ten lines on every other row from row 4
// end on row 22; an eleventh would land on the footer row 24.
const std::array<TotalLine, 10> kSubdivisions = {{
    {"APP", "Appraisal Fees", {0, 0, 0, 450}},
    {"ARC", "Architectural Illustrations", {0, 0, 0, 350}},
    {"BLP", "Blueprinting", {0, 0, 0, 125}},
    {"BLS", "Building Inspection Service, Subcontract", {0, 0, 0, 275}},
    {"BUI", "Building Paper", {2, 38, 64, 0}},
    {"CAB", "Cabinets", {10, 202, 1252, 0}},
    {"CAP", "Carpentry", {0, 10453, 7363, 0}},
    {"CAR", "Carpeting, Subcontract", {0, 0, 0, 3303}},
    {"CAU", "Caulking", {16, 311, 142, 0}},
    {"CLO", "Closet Door Systems", {6, 118, 892, 0}},
}};

// Items of one subdivision must stand together, because the detail display closes a group when the
// first three characters change. The cabinets add up to 202 labour and 1252 material, as in
// kSubdivisions, but to 9 hours against its 10.
const std::array<EstimateItem, 13> kItems = {{
    {"CAB023", "60 W, 4 DOOR, 4 DRAWER FRONT BASE CABINET", 1, "EA", {1, 26, 225, 0}},
    {"CAB031", "36 W, 2 DOOR SINK BASE CABINET", 1, "EA", {1, 24, 142, 0}},
    {"CAB042", "30 W, 2 DOOR WALL CABINET, 30 IN HIGH", 3, "EA", {2, 44, 264, 0}},
    {"CAB055", "18 W, 4 DRAWER BASE CABINET", 1, "EA", {1, 22, 168, 0}},
    {"CAB066", "24 W, 84 IN HIGH PANTRY CABINET", 1, "EA", {2, 42, 236, 0}},
    {"CAB073", "PLASTIC LAMINATE COUNTERTOP W/BACKSPLASH", 22, "LF", {2, 44, 217, 0}},
    {"CAP003", "BETTER QUALITY HOUSE", 1850, "SF", {0, 10453, 7363, 0}},
    {"CAR003", "NYLON PLUSH CARPET W/PAD, INSTALLED", 118, "SY", {0, 0, 0, 2655}},
    {"CAR006", "BERBER CARPET W/PAD, INSTALLED", 24, "SY", {0, 0, 0, 648}},
    {"CAU015", "3/8  (1.29 LF PER FLUID OZ) ACRYLIC LATEX", 125, "LF", {4, 75, 28, 0}},
    {"CAU021", "1/2  (.73 LF PER FLUID OZ) ACRYLIC LATEX", 80, "LF", {3, 52, 31, 0}},
    {"CAU033", "1/4  (2.90 LF PER FLUID OZ) SILICONE", 40, "LF", {1, 21, 9, 0}},
    {"CAU042", "3/8  (1.29 LF PER FLUID OZ) BUTYL RUBBER", 160, "LF", {5, 96, 44, 0}},
}};

// The number counts on where the one-character code turns to letters: 9 is 9, A is 10, B is 11.
const std::array<DivisionTotal, 9> kDivisions = {{
    {'1', "GENERAL REQUIREMENTS", 1, {1, 41, 50, 46598}},
    {'2', "SITE WORK", 2, {318, 12402, 8960, 24750}},
    {'3', "CONCRETE", 3, {1544, 60216, 71385, 0}},
    {'4', "MASONRY", 4, {1162, 46480, 38744, 0}},
    {'5', "METALS", 5, {406, 16646, 52318, 8400}},
    {'8', "DOORS AND WINDOWS", 8, {297, 11880, 41275, 0}},
    {'9', "FINISHES", 9, {1083, 42237, 33190, 18650}},
    {'A', "SPECIALTIES", 10, {38, 1490, 4253, 0}},
    {'B', "EQUIPMENT", 11, {27, 1107, 15880, 0}},
}};

}  // namespace kesp::estimates

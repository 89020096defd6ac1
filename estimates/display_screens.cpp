// The three estimate displays: the cost item detail and the subdivision
// totals of the residential sample estimate, and the division totals of the
// commercial one. Every figure is a whole number of hours or dollars.
#include <array>
#include <string>

#include "estimates/estimate_screen.h"
#include "estimates/line_format.h"

namespace kesp {
namespace {

// --- layout shared by the three displays -------------------------------------

constexpr TextAt kFigureHeadings[] = {
    {1, 45, "LABOR"}, {1, 53, "LABOR"}, {1, 61, "MATL"},  {1, 67, "OTHER"}, {2, 45, "HOURS"},
    {2, 54, "COST"},  {2, 61, "COST"},  {2, 67, "TOTAL"}, {2, 75, "TOTAL"},
};
// QTY ends in column 38 and U/M starts in 40, matching the quantity and unit columns of ItemLine.
constexpr TextAt kItemHeadings[] = {
    {1, 1, "COST"}, {2, 1, "ITEM"}, {2, 8, "DESCRIPTION"}, {2, 36, "QTY"}, {2, 40, "U/M"},
};
// Item and total lines may use rows 4 to 22, which leaves row 23 empty above the footer.
constexpr int kRuleRow = 3, kFirstLineRow = 4, kLastLineRow = 22, kFooterRow = 24, kFooterColumn = 51;

// Headings, the rule under them and the estimate's name in the footer.
BlockBuilder DisplayLayout(std::string_view estimateName, bool withItemHeadings) {
  BlockBuilder rows(kImageRows);
  // Total lines have no quantity or unit, and their names run on through column 39, so only the
  // detail display gets these headings.
  if (withItemHeadings) rows.Place(kItemHeadings);
  rows.Place(kFigureHeadings);
  // The rule is 79 characters long because the last figure column of the lines below ends in
  // column 79.
  rows.Place({{kRuleRow, 1, std::string(79, '-')}, {kFooterRow, kFooterColumn, estimateName}});
  return rows;
}

// --- the residential sample estimate ------------------------------------------

constexpr std::string_view kResidentialEstimate = "Ridge Road Lot#3";

// Holds no grand total: the line formatter gets it from Figures::Total() when the line is built.
struct TotalLine {
  std::string_view code, name;
  Figures figures;
};

// Its subdivision totals. The hours are the estimate's exact hours rounded,
// so they may differ from the sum of the rounded hours of the items.
constexpr std::array<TotalLine, 10> kSubdivisions = {{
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

// The figures are for the whole quantity, not per unit, since the detail display adds them up
// without multiplying. The first three characters of the code name the subdivision, and items of
// one subdivision must stand next to each other, or it would get more than one total line.
struct ItemLineValues {
  std::string_view code, description;
  int quantity;
  std::string_view unit;
  Figures figures;
};

// Its cost items from the cabinets on, as far as the detail display's first
// page reaches: the page ends inside the caulking items.
constexpr std::array<ItemLineValues, 13> kItems = {{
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

// Searches the subdivision totals from the top, so the first match wins. The result points to a
// literal and stays valid.
std::string_view SubdivisionName(std::string_view code) {
  for (const TotalLine& s : kSubdivisions)
    if (s.code == code) return s.name;
  // An unknown code gives an empty name, and its total line would then show no name. CAB, CAP, CAR
  // and CAU, which the items use, are all in the table.
  return {};
}

// Adds field by field, for the running total of a subdivision on the detail display.
Figures operator+(const Figures& a, const Figures& b) {
  return {a.hours + b.hours, a.labour + b.labour, a.material + b.material, a.other + b.other};
}

// --- the commercial sample estimate -------------------------------------------

constexpr std::string_view kCommercialEstimate = "Administration Building";

// The division is a single character because it is the first character of the cost item code. From
// 10 on a letter stands in for the number, so 'A' goes with 10 and 'B' with 11, and the number is
// kept separately for the printed name.
struct DivisionValues {
  char division;
  std::string_view name;
  int number;
  Figures figures;
};

// The array size is written out: an entry too many does not compile, while a size too large leaves
// an empty entry at the end that the display would still place as a line.
constexpr std::array<DivisionValues, 9> kDivisions = {{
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

}  // namespace

// Each subdivision's items, its total line and an empty row, until the page is full.
EstimateScreen DetailDisplayScreen() {
  // Traced with the table: CAB takes rows 4 to 9 and its total row 10, CAP 12 and 13, CAR 15 to
  // 17, and the four CAU items 19 to 22, which fills the page.
  BlockBuilder rows = DisplayLayout(kResidentialEstimate, true);
  int row = kFirstLineRow;
  std::size_t i = 0;
  while (i < kItems.size() && row <= kLastLineRow) {
    const std::string_view subdivision = kItems[i].code.substr(0, 3);
    Figures total{};
    // Shares i with the outer loop, so the next round starts at the first item of the next
    // subdivision. The outer loop has just tested the same limits and an item matches its own
    // prefix, so at least one item is taken each round and the outer loop ends.
    for (; i < kItems.size() && kItems[i].code.starts_with(subdivision) && row <= kLastLineRow; ++i) {
      const ItemLineValues& item = kItems[i];
      rows.Place({row++, 1, ItemLine(item.code, item.description, item.quantity, item.unit, item.figures)});
      // Adds the rounded figures as shown. For CAB the hours come to 9, while the subdivision
      // display has 10 from the exact hours.
      total = total + item.figures;
    }
    // If a row is left here, the subdivision's items have all been shown, so a total never covers
    // only part of them. After the CAU items row is 23 and no total is placed.
    if (row <= kLastLineRow) rows.Place({row, 1, SubdivisionLine(subdivision, SubdivisionName(subdivision), total)});
    row += 2;  // the total line and the empty row after it
  }
  // With no frame and no highlight, the program that shows this screen goes straight from the
  // picture to the help window.
  return {MakeScreenImage(rows),
          ScreenFrame::None,
          std::nullopt,
          HelpWindowAt(20, 56,
           {
               "You may display the cost items which you have",
               "entered into an estimate at any time as depicted on",
               "this screen.  The cost items always appear in code",
               "sequence, no matter in what order they were entered.",
               "All amounts are rounded to the nearest dollar, and",
               "the description is shortened so that each cost item",
               "takes only one line on the display.",
               "",
               "Press <ESC> to return or any key to remove window ...",
           })};
}

EstimateScreen SubdivisionDisplayScreen() {
  BlockBuilder rows = DisplayLayout(kResidentialEstimate, false);
  for (std::size_t i = 0; i < kSubdivisions.size(); ++i) {
    const TotalLine& s = kSubdivisions[i];
    // Every second row is used, so the ten totals take rows 4, 6 and so on to 22. Nothing checks
    // the limit here: an eleventh would land on row 24, the footer's row.
    rows.Place({kFirstLineRow + 2 * static_cast<int>(i), 1, SubdivisionLine(s.code, s.name, s.figures)});
  }
  return {MakeScreenImage(rows),
          ScreenFrame::None,
          std::nullopt,
          HelpWindowAt(20, 56,
           {
               "In the Tallyframe, Subdivisions are",
               "referred to as the summary totals of the first three",
               "characters of the cost item code.  This display shows",
               "the summary totals for all of the cost items which",
               "start with the same three characters.  For commercial",
               "estimates, a division total, which totals the cost",
               "items by the first character of the cost item code,",
               "can also be included.",
               "",
               "Press <ESC> to return or any key to remove window ...",
           })};
}

EstimateScreen DivisionDisplayScreen() {
  BlockBuilder rows = DisplayLayout(kCommercialEstimate, false);
  for (std::size_t i = 0; i < kDivisions.size(); ++i) {
    const DivisionValues& d = kDivisions[i];
    // Same spacing as the subdivision totals: nine divisions end on row 20, which leaves room for
    // one more on row 22. The number is joined to the name, as in "SPECIALTIES 10".
    rows.Place({kFirstLineRow + 2 * static_cast<int>(i), 1, DivisionLine(d.division, d.name, d.number, d.figures)});
  }
  return {MakeScreenImage(rows),
          ScreenFrame::None,
          std::nullopt,
          HelpWindowAt(20, 56,
           {
               "This display is used for commercial estimates. The",
               "commercial database has been grouped into the 16 CSI",
               "divisions.  The estimate need not be finished to run",
               "this display: it always shows a summary of the cost",
               "items which have been entered so far.",
               "",
               "Press <ESC> to return or any key to remove window ...",
           })};
}

}  // namespace kesp

// The canned estimate screens: their layouts, the rows built from the sample
// data, and the help window of each.
#include "estimates/screens.h"

#include <string>

#include "estimates/line_format.h"
#include "estimates/sample_data.h"

namespace kesp::estimates {
namespace {

// --- the cost item scan -------------------------------------------------------

constexpr int kContentsTopRow = 3;
// Counted in screen rows. Moving kContentsTopRow without this constant selects another entry.
constexpr int kSelectedRow = 16;  // Gutters and Downspouts
// The heading occupies row 2, directly above. The sixteen items then run from row 3 to row 18.
constexpr int kItemsTopRow = 3;

constexpr std::string_view kScanPrompt = "Enter Cost Item Code, PgUp, PgDn, or 'END' To Exit:";

// --- layout shared by the three displays -------------------------------------

constexpr TextAt kFigureHeadings[] = {
    {1, 45, "LABOR"}, {1, 53, "LABOR"}, {1, 61, "MATL"},  {1, 67, "OTHER"}, {2, 45, "HOURS"},
    {2, 54, "COST"},  {2, 61, "COST"},  {2, 67, "TOTAL"}, {2, 75, "TOTAL"},
};
// Only for the display that lists single items; the subdivision and division displays have no
// quantity or unit columns.
constexpr TextAt kItemHeadings[] = {
    {1, 1, "COST"}, {2, 1, "ITEM"}, {2, 8, "DESCRIPTION"}, {2, 36, "QTY"}, {2, 40, "U/M"},
};
// Lines may use rows 4 to 22, which is 19 rows, or ten when every other row stays empty. Row 23
// separates them from the footer.
constexpr int kRuleRow = 3, kFirstLineRow = 4, kLastLineRow = 22, kFooterRow = 24, kFooterColumn = 51;

// Headings, the rule under them and the estimate's name in the footer.
BlockBuilder DisplayLayout(std::string_view estimateName, bool withItemHeadings) {
  // The block must have kImageRows lines, because MakeScreenImage asserts that number when the
  // caller hands the finished block over.
  BlockBuilder rows(kImageRows);
  if (withItemHeadings) rows.Place(kItemHeadings);
  // Each lower heading ends in the last column of its right-aligned figures: 49, 57, 64, 71 and
  // 79.
  rows.Place(kFigureHeadings);
  // The rule ends in column 79 with the total column and leaves column 80 blank.
  rows.Place({{kRuleRow, 1, std::string(79, '-')}, {kFooterRow, kFooterColumn, estimateName}});
  // Handed over by value, so each display adds its lines to a block of its own.
  return rows;
}

// Finds the name for a three-character code by an exact match, so a full item code such as CAB023
// would find nothing. The result is a view into the table's literals and needs no owner.
std::string_view SubdivisionName(std::string_view code) {
  for (const TotalLine& s : kSubdivisions)
    if (s.code == code) return s.name;
  // A code without an entry gives an empty name; its total line is still laid out.
  return {};
}

// Adds the four stored figures only. The line total needs no sum of its own, because Total() works
// it out from the added costs.
Figures operator+(const Figures& a, const Figures& b) {
  // The values are matched to the members of Figures by position, and all four are int, so a
  // change of their order there would mix up costs without a compile error.
  return {a.hours + b.hours, a.labour + b.labour, a.material + b.material, a.other + b.other};
}

}  // namespace

// --- estimate entry -----------------------------------------------------------

EstimateScreen HeaderEntryScreen() {
  // The picture leaves row 4 and the border columns free, because DrawScreenFrame puts its
  // separator on row 4. The title has to stand on row 3, from which it is read for the screen
  // reader. Six help lines start the window on row 16, below the prompt on row 11.
  return {MakeScreenImage({
              {2, 30, "Your Company Name Here"},
              {3, 30, "Estimate Header Entry"},
              {6, 3, "1 - Estimate Number:"},
              {6, 25, "89-349R"},
              {7, 3, "2 - Estimate Name:"},
              {7, 25, "River Estates"},
              {8, 3, "3 - Desc:"},
              {8, 14, "Residence for Qarlen"},
              {9, 3, "4 - Date:"},
              {9, 14, "01/08/90"},
              {11, 3, "ENTER FIELD NUMBER, 'DELETE' OR PRESS <RETURN> TO ACCEPT:"},
          }),
          ScreenFrame::WithSeparator,
          std::nullopt,
          HelpWindowAt(20, 56,
           {
               "You may change the name, description or date",
               "information on your estimate with this screen.  You",
               "may also use this screen to delete an estimate from",
               "the system.",
               "",
               "Press <ESC> to return or any key to remove window ...",
           })};
}

// The per-unit figures times the quantity give the extensions at the right,
// and the total is the labor, material and other extensions.
EstimateScreen DetailEntryScreen() {
  // The amounts are fixed text and nothing is calculated, so a change to one has to be carried
  // through by hand: 100 LF times 0.0608 hours is 6.08, times $2.20 is $220.00 and times $.50 is
  // $50.00, which makes $270.00. The help window starts one column further left than the others
  // but is one wider, so its right edge is also column 19 + 57 + 1 = 77.
  return {MakeScreenImage({
              {2, 30, "Your Company Name Here"},
              {3, 30, "Estimate Detail Entry"},
              {6, 3, "Estimate #:"},
              {6, 16, "89-349R"},
              {6, 26, "Name:"},
              {6, 33, "River Estates"},
              {6, 71, "01/08/90"},
              {7, 3, "DESCRIPTION"},
              {7, 16, "Residence for Qarlen"},
              {9, 3, "0 - Mode"},
              {9, 13, "U"},
              {10, 3, "1 - Item Code"},
              {10, 18, "305002"},
              {11, 3, "2 - Description"},
              {11, 21, "EDGE FORMS, TO 6FT HIGH, 1.5BF"},
              {12, 3, "3 - Unit Measure"},
              {12, 21, "LF"},
              {13, 3, "4 - Labor Hours Per U/M"},
              {13, 36, "0.0608 Hrs."},
              {13, 69, "6.08  Hrs."},
              {14, 3, "5 - Labor Cost Per U/M"},
              {14, 35, "$2.20"},
              {14, 66, "$220.00"},
              {15, 3, "6 - Material Cost Per U/M"},
              {15, 35, "$ .50"},
              {15, 67, "$50.00"},
              {16, 3, "7 - Other Cost Per U/M"},
              {16, 37, ".00"},
              {16, 70, ".00"},
              {17, 3, "8 - Quantity"},
              {17, 37, "100 LF"},
              {18, 56, "Total"},
              {18, 66, "$270.00"},
              {20, 3, "Enter Field #:"},
              {20, 25, "To Change or Press <RETURN> To Accept"},
              {22, 3, "MODES: (U)pdate or add; (D)elete; (F)orward Scan; (B)ackward Scan; (E)xit"},
          }),
          ScreenFrame::WithSeparator,
          std::nullopt,
          HelpWindowAt(19, 57,
           {
               "When you add cost items to an estimate, you can scan",
               "the KPD Database quickly to find the cost items, or",
               "you may add your own cost items by filling in the",
               "screen as shown.",
               "",
               "This screen is also used to change or delete any cost",
               "item which has already been entered into the estimate.",
               "",
               "Press <ESC> to view the next screen or any key to",
               "remove window ...",
           })};
}

// --- the cost item scan -------------------------------------------------------


EstimateScreen CostItemContentsScreen() {
  BlockBuilder rows(kImageRows);
  // One entry to a row without gaps, so that row minus kContentsTopRow is always the index; the
  // selection below relies on this.
  for (std::size_t i = 0; i < kContents.size(); ++i)
    rows.Place({kContentsTopRow + static_cast<int>(i), 1, ContentsEntry(kContents[i].code, kContents[i].name)});
  rows.Place({21, 3, kScanPrompt});
  // Row 16 gives index 13. The subtraction is not checked, so the row has to stay within the
  // table.
  const Section& selected = kContents[kSelectedRow - kContentsTopRow];
  // The bar is the same entry laid out again, with its first two characters skipped because it
  // begins in column 3. A width of 77 takes it to column 79 and spares the frame. The help window
  // spans rows 10 to 23 and columns 20 to 77, so it overlaps the bar's row.
  return {MakeScreenImage(rows),
          ScreenFrame::Plain,
          // The entry again without its two leading blanks, as a bar up to the frame.
          Highlight{kSelectedRow, 3, ContentsEntry(selected.code, selected.name), 3, 77},
          HelpWindowAt(20, 56,
           {
               "When you scan for a cost item, you can press F3 at",
               "the cost item prompt and this screen will appear.",
               "The table of contents may be scanned by pressing the",
               "Page Up and Page Down keys.  Move the bar to the",
               "section you want with the Up and Down Arrow keys and",
               "press <RETURN> to select it.  You may also start your",
               "scan anywhere in the database by entering 1 or 2",
               "characters of the cost item code and pressing F3 at",
               "the cost item prompt.",
               "",
               "Press <ESC> to view the next screen or any key to",
               "remove window ...",
           })};
}

EstimateScreen CostItemListScreen() {
  BlockBuilder rows(kImageRows);
  // Entry 0 has to be the section whose items kFans holds; nothing compares the two.
  rows.Place({2, 1, CostItemHeading(kContents[0].code, kContents[0].name)});
  for (std::size_t i = 0; i < kFans.size(); ++i)
    rows.Place({kItemsTopRow + static_cast<int>(i), 1, CostItemRow(kFans[i].code, kFans[i].description, kFanUnit)});
  // Both texts lie below the last item on row 18, and on separate rows.
  rows.Place({{22, 3, kScanPrompt}, {23, 59, "Enter Quantity"}});
  // Row 12 is that of the tenth item, kItemsTopRow + 9, written out as a number, so it has to be
  // changed together with the top row or the item order. The six blanks are the whole text, hence
  // start 1 and width 6.
  return {MakeScreenImage(rows),
          ScreenFrame::Plain,
          // An empty entry field to the right of the unit of FAN010.
          Highlight{12, 72, std::string(6, ' '), 1, 6},
          HelpWindowAt(20, 56,
           {
               "You can select cost items to include in your estimate",
               "by entering the desired quantity next to the items",
               "you want.  When your selections are complete, you",
               "return to the Estimate Detail Entry screen, where the",
               "items you have selected may be reviewed or changed.",
               "",
               "Press <ESC> to view the next screen or any key to",
               "remove window ...",
           })};
}

// --- the estimate displays and the list of estimates ---------------------------

// Each subdivision's items, its total line and an empty row, until the page is full.
EstimateScreen DetailDisplayScreen() {
  // The only display that asks for the item headings, since its lines carry quantity and unit.
  BlockBuilder rows = DisplayLayout(kResidentialEstimate, true);
  // The next free row throughout: items move it by one, a finished group by two.
  int row = kFirstLineRow;
  // Shared by both loops. The inner one advances it, so the outer one resumes at the first item of
  // the next group.
  std::size_t i = 0;
  // With the present items the cabinets take rows 4 to 9 and their total row 10, carpentry rows 12
  // and 13, carpeting rows 15 to 17 and caulking rows 19 to 22.
  while (i < kItems.size() && row <= kLastLineRow) {
    // The first three characters of the code name the subdivision. The view points into the
    // literal, so it stays valid while i moves on.
    const std::string_view subdivision = kItems[i].code.substr(0, 3);
    // Starts from zero for each group; the braces clear all four figures.
    Figures total{};
    // Stops at the end of the items, at a new subdivision or at the end of the page. The outer
    // condition guarantees at least one pass, so i advances each time and the outer loop ends. The
    // items must be in code order, or one subdivision would get several totals.
    for (; i < kItems.size() && kItems[i].code.starts_with(subdivision) && row <= kLastLineRow; ++i) {
      const EstimateItem& item = kItems[i];
      rows.Place({row++, 1, ItemLine(item.code, item.description, item.quantity, item.unit, item.figures)});
      // Sums the rounded figures of the items, so the cabinets show 9 hours here and 10 on the
      // subdivision display.
      total = total + item.figures;
    }
    // A group cut off by the page end leaves row at 23, so no partial sum is ever shown as a
    // total. A group that ends exactly on row 22 goes without its total line as well.
    if (row <= kLastLineRow) rows.Place({row, 1, SubdivisionLine(subdivision, SubdivisionName(subdivision), total)});
    // Also runs when no total was placed; row is then past the page and the outer loop ends.
    row += 2;  // the total line and the empty row after it
  }
  // Without a frame, because the lines begin in column 1 and the footer uses row 24. Nine help
  // lines give a window from row 13 to 23, which leaves the footer readable.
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

// Takes its totals ready-made from kSubdivisions rather than adding up kItems, which holds only
// part of the estimate.
EstimateScreen SubdivisionDisplayScreen() {
  BlockBuilder rows = DisplayLayout(kResidentialEstimate, false);
  for (std::size_t i = 0; i < kSubdivisions.size(); ++i) {
    const TotalLine& s = kSubdivisions[i];
    // Every other row from row 4: the tenth entry falls on 4 + 2 * 9 = 22, the last line row.
    // There is no check here, so a longer table would run into the footer.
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

// Differs from the subdivision display in its estimate and in its lines, which carry a division
// character and a number.
EstimateScreen DivisionDisplayScreen() {
  BlockBuilder rows = DisplayLayout(kCommercialEstimate, false);
  for (std::size_t i = 0; i < kDivisions.size(); ++i) {
    const DivisionTotal& d = kDivisions[i];
    // Nine divisions reach row 4 + 2 * 8 = 20, which leaves room for one more.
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

EstimateScreen EstimateListScreen() {
  // The two estimate names are written out again here and have to match kResidentialEstimate and
  // kCommercialEstimate. Each estimate takes two rows, with its description under the name. The
  // number 87010 stands before ADMIN because digits sort before letters.
  return {MakeScreenImage({
              {2, 30, "Your Company Name Here"},
              {3, 35, "List Estimates"},
              {6, 3, "87010"},
              {6, 10, "Ridge Road Lot#3"},
              {7, 10, "Single Family Dwelling, 1850 Sq. Ft."},
              {8, 3, "ADMIN"},
              {8, 10, "Administration Building"},
              {9, 10, "Brackwell Valley College, 4410 Linden Avenue"},
              {22, 3, "End Of File - Press <RETURN>"},
          }),
          ScreenFrame::WithSeparator,
          std::nullopt,
          HelpWindowAt(20, 56,
           {
               "All of the estimates which have been entered into",
               "Tallyframe are displayed in alphabetical order.",
               "",
               "Press <ESC> to return or any key to remove window ...",
           })};
}

}  // namespace kesp::estimates

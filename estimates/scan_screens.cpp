// The cost item scan: the KPD Database's table of contents with its
// selection bar, and the cost items of the Fans section with a quantity field.
#include <array>
#include <string>

#include "estimates/estimate_screen.h"
#include "estimates/line_format.h"

namespace kesp {
namespace {

// Both members are views of string literals, so copies of an entry stay valid for the whole run.
struct Section {
  std::string_view code, name;
};

// The first page of the table of contents, from row 3 on.
constexpr std::array<Section, 16> kContents = {{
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
// Sixteen entries from here fill rows 3 to 18 and leave the prompt on row 21 clear.
constexpr int kContentsTopRow = 3;
// A screen row, not an index: 16 - 3 gives entry 13. It has to lie between 3 and 18, or the lookup
// leaves the table.
constexpr int kSelectedRow = 16;  // Gutters and Downspouts

struct CostItem {
  std::string_view code, description;
};

// The items of the Fans section as the database holds them; the list shows
// the first 52 characters of each description.
constexpr std::array<CostItem, 16> kFans = {{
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
constexpr std::string_view kFanUnit = "EA";
// FAN010, at index 9, falls on row 3 + 9 = 12, the row on which the quantity field is placed.
constexpr int kItemsTopRow = 3;

// Shared by both scan screens, on row 21 under the contents and on row 22 under the item list. Its
// 51 characters take columns 3 to 53.
constexpr std::string_view kScanPrompt = "Enter Cost Item Code, PgUp, PgDn, or 'END' To Exit:";

}  // namespace

// Lays out the entries and the prompt as a plain picture, then describes the selection bar
// separately, since the bar is written over the picture in another attribute.
EstimateScreen CostItemContentsScreen() {
  // MakeScreenImage asserts that the block has exactly kImageRows lines.
  BlockBuilder rows(kImageRows);
  for (std::size_t i = 0; i < kContents.size(); ++i)
    rows.Place({kContentsTopRow + static_cast<int>(i), 1, ContentsEntry(kContents[i].code, kContents[i].name)});
  rows.Place({21, 3, kScanPrompt});
  // Derived from the row, so that the bar repeats the very entry that lies under it.
  const Section& selected = kContents[kSelectedRow - kContentsTopRow];
  // The bar starts at character 3 of the entry, counted from 1, and at column 3, so its text
  // covers the same text in the picture. Its 77 cells end in column 79, just before the frame in
  // column 80. Twelve help lines put the top of the window on row 22 - 12 = 10.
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

// Shows one section only: the heading on row 2 is taken from the first contents entry and the rows
// from kFans, so these two have to name the same section.
EstimateScreen CostItemListScreen() {
  BlockBuilder rows(kImageRows);
  rows.Place({2, 1, CostItemHeading(kContents[0].code, kContents[0].name)});
  for (std::size_t i = 0; i < kFans.size(); ++i)
    rows.Place({kItemsTopRow + static_cast<int>(i), 1, CostItemRow(kFans[i].code, kFans[i].description, kFanUnit)});
  // The second text stands on row 23 from column 59, clear of the prompt on the row above.
  rows.Place({{22, 3, kScanPrompt}, {23, 59, "Enter Quantity"}});
  // The field is six blanks in columns 72 to 77, visible only through its attribute. It is placed
  // by fixed numbers and does not follow kItemsTopRow or the order of kFans. Eight help lines put
  // the window's top on row 14, so the field on row 12 stays in view.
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

}  // namespace kesp

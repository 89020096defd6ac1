// The texts of the eight screens at their rows and columns, their frames and
// their help windows.
#include "estimates/screens.h"
#include "tests/estimates/kespdemo_fixture.h"
#include "tests/support/help_window_fit.h"

namespace kesp::test {
namespace {

// One expected text. The screen is the 0-based position in the request's sequence, while row and
// column count from 1.
struct Quoted {
  Request request;
  int screen, row, col;
  std::string_view text;
};

// Blanks at the end of a text are part of the check: they prove that the field or line stops
// there. The entry screens are quoted under ED and CD, which show them first, without an Esc. The
// contents and the item list are reached only through EA, as its screens 2 and 3.
const std::vector<Quoted> kQuoted = {
    // Estimate Header Entry
    {requests::ED, 0, 2, 30, "Your Company Name Here"},
    {requests::ED, 0, 3, 30, "Estimate Header Entry"},
    {requests::ED, 0, 6, 3, "1 - Estimate Number:  89-349R "},
    {requests::ED, 0, 7, 3, "2 - Estimate Name:    River Estates "},
    {requests::ED, 0, 8, 3, "3 - Desc:  Residence for Qarlen "},
    {requests::ED, 0, 9, 3, "4 - Date:  01/08/90 "},
    {requests::ED, 0, 11, 3, "ENTER FIELD NUMBER, 'DELETE' OR PRESS <RETURN> TO ACCEPT: "},
    // Estimate Detail Entry
    {requests::CD, 0, 2, 30, "Your Company Name Here"},
    {requests::CD, 0, 3, 30, "Estimate Detail Entry"},
    {requests::CD, 0, 6, 3, "Estimate #:  89-349R   Name:  River Estates"},
    {requests::CD, 0, 6, 71, "01/08/90"},
    {requests::CD, 0, 7, 3, "DESCRIPTION  Residence for Qarlen "},
    {requests::CD, 0, 9, 3, "0 - Mode  U "},
    {requests::CD, 0, 10, 3, "1 - Item Code  305002 "},
    {requests::CD, 0, 11, 3, "2 - Description   EDGE FORMS, TO 6FT HIGH, 1.5BF "},
    {requests::CD, 0, 12, 3, "3 - Unit Measure  LF "},
    {requests::CD, 0, 13, 3, "4 - Labor Hours Per U/M"},
    {requests::CD, 0, 13, 36, "0.0608 Hrs."},
    {requests::CD, 0, 13, 69, "6.08  Hrs."},
    {requests::CD, 0, 14, 3, "5 - Labor Cost Per U/M"},
    {requests::CD, 0, 14, 35, "$2.20"},
    {requests::CD, 0, 14, 66, "$220.00"},
    {requests::CD, 0, 15, 3, "6 - Material Cost Per U/M"},
    {requests::CD, 0, 15, 35, "$ .50"},
    {requests::CD, 0, 15, 67, "$50.00"},
    {requests::CD, 0, 16, 3, "7 - Other Cost Per U/M"},
    {requests::CD, 0, 16, 37, ".00"},
    {requests::CD, 0, 16, 70, ".00"},
    {requests::CD, 0, 17, 3, "8 - Quantity"},
    {requests::CD, 0, 17, 37, "100 LF"},
    {requests::CD, 0, 18, 56, "Total     $270.00 "},
    {requests::CD, 0, 20, 3, "Enter Field #:"},
    {requests::CD, 0, 20, 25, "To Change or Press <RETURN> To Accept"},
    {requests::CD, 0, 22, 3, "MODES: (U)pdate or add; (D)elete; (F)orward Scan; (B)ackward Scan; (E)xit"},
    // Cost item table of contents
    {requests::EA, 2, 3, 1, "\xBA FAN   Fans...................................................."},
    {requests::EA, 2, 18, 3, "GYS   Gypsum Wallboard, Subcontract..........................."},
    {requests::EA, 2, 21, 3, "Enter Cost Item Code, PgUp, PgDn, or 'END' To Exit: "},
    // Cost item list
    {requests::EA, 3, 2, 3, "FAN FANS ....................................................  "},
    {requests::EA, 3, 3, 3, "FAN001  30X30 (5,100/3,370 CFM) TWO SPEED, HORIZ 1/3 HP ATTI EA "},
    {requests::EA, 3, 4, 3, "FAN002  36X36 (7,500/4,950 CFM) TWO SPEED, HORIZ 1/3 HP ATTI EA "},
    {requests::EA, 3, 8, 3, "FAN006  ADD FOR TIME SWITCH, ATTIC FAN                       EA "},
    {requests::EA, 3, 18, 3, "FAN016  300 CFM DIRECT VENT WALL FAN (W/SWITCH) KITCHEN EXH  EA "},
    {requests::EA, 3, 22, 3, "Enter Cost Item Code, PgUp, PgDn, or 'END' To Exit: "},
    {requests::EA, 3, 23, 59, "Enter Quantity"},
    // Displays: the representative rows as they stand
    {requests::DRS1, 0, 1, 1, "COST "},
    {requests::DRS1, 0, 2, 1, "ITEM   DESCRIPTION "},
    {requests::DRS1, 0, 2, 35, " QTY U/M "},
    {requests::DRS1, 0, 4, 1, "CAB023 60 W, 4 DOOR, 4 DRAWER FR     1 EA       1      26    225      0     251 "},
    {requests::DRS1, 0, 10, 1, "CAB *  Cabinets........................         9     202   1252      0    1454 "},
    {requests::DRS1, 0, 12, 1, "CAP003 BETTER QUALITY HOUSE       1850 SF       0   10453   7363      0   17816 "},
    {requests::DRS1, 0, 13, 1, "CAP *  Carpentry"},
    {requests::DRS1, 0, 17, 1, "CAR *  Carpeting, Subcontract"},
    {requests::DRS1, 0, 19, 1, "CAU015 3/8  (1.29 LF PER FLUID O   125 LF       4      75     28      0     103 "},
    {requests::DRS1, 0, 24, 51, "Ridge Road Lot#3"},
    {requests::DRS2, 0, 4, 1, "APP *  Appraisal Fees..................         0       0      0    450     450 "},
    {requests::DRS2, 0, 10, 1, "BLS *  Building Inspection Service, Sub  "},
    {requests::DRS2, 0, 14, 1, "CAB *  Cabinets........................        10     202   1252      0    1454 "},
    {requests::DRS2, 0, 24, 51, "Ridge Road Lot#3"},
    {requests::DRS3, 0, 4, 1, "1  **  GENERAL REQUIREMENTS 1                   1      41     50  46598   46689 "},
    {requests::DRS3, 0, 18, 1, "A  **  SPECIALTIES 10                          38    1490   4253      0    5743 "},
    {requests::DRS3, 0, 24, 51, "Administration Building"},
    // List Estimates
    {requests::LA, 0, 2, 30, "Your Company Name Here"},
    {requests::LA, 0, 3, 35, "List Estimates"},
    {requests::LA, 0, 6, 3, "87010  Ridge Road Lot#3 "},
    {requests::LA, 0, 7, 10, "Single Family Dwelling, 1850 Sq. Ft. "},
    {requests::LA, 0, 8, 3, "ADMIN  Administration Building "},
    {requests::LA, 0, 22, 3, "End Of File - Press <RETURN> "},
};

// Every entry starts a run of its own, so no quote depends on the one before it, and a mismatch
// doesn't stop the rest from being checked.
TEST_F(KespDemoTest, EveryQuotedTextStandsAtItsRowAndColumn) {
  for (const Quoted& q : kQuoted) {
    // The help window is taken away by default, and it has to be: the detail entry's total in row
    // 18, column 56, for example, lies under its window, which covers rows 12 to 23 and columns 19
    // to 77.
    ShowScreen(q.request, q.screen);
    EXPECT_EQ(Row(q.row, q.col, static_cast<int>(q.text.size())), q.text)
        << q.request.code << " screen " << q.screen << " row " << q.row;
  }
}

// The headings are checked at the same places on all three displays, so moving them on one display
// alone fails here.
TEST_F(KespDemoTest, DisplaysShareTheirFigureHeadings) {
  // The headings are stacked in two rows, so LABOR in row 1 and HOURS in row 2, both at column 45,
  // head the same figures.
  const std::vector<TextAt> headings = {
      {1, 45, "LABOR"}, {1, 53, "LABOR"}, {1, 61, "MATL "}, {1, 67, "OTHER "}, {2, 45, "HOURS "},
      {2, 54, "COST "}, {2, 61, "COST "}, {2, 67, "TOTAL "}, {2, 75, "TOTAL "},
  };
  for (const Request& request : {requests::DRS1, requests::DRS2, requests::DRS3}) {
    ShowScreen(request, 0);
    for (const TextAt& h : headings)
      EXPECT_EQ(Row(h.row, h.column, static_cast<int>(h.text.size())), h.text) << request.code << " row " << h.row;
    // Only the detail display names its items on the left. On the other two, everything before
    // column 45, where the first figure heading starts, must be blank in both rows.
    if (request.code != requests::DRS1.code) {  // no item headings
      EXPECT_EQ(Row(1, 1, 44), std::string(44, ' ')) << request.code;
      EXPECT_EQ(Row(2, 1, 44), std::string(44, ' ')) << request.code;
    }
  }
}

// The rows that hold nothing, beside the frame.
struct EmptyRows {
  // Rows are counted from 1, and the screen is the position in the request's sequence, as in
  // Quoted.
  Request request;
  int screen;
  std::vector<int> rows;
};

// Catches stray text that the quoted places would miss. The lists have to follow the layout: when
// a screen gains a line, its row must come out of the list here.
TEST_F(KespDemoTest, RowsWithoutTextAreBlank) {
  const std::vector<EmptyRows> cases = {
      {requests::ED, 0, {5, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
      {requests::CD, 0, {5, 8, 19, 21, 23, 24}},
      {requests::EA, 2, {2, 19, 20, 22, 23, 24}},
      {requests::EA, 3, {19, 20, 21, 24}},
      {requests::DRS1, 0, {11, 14, 18, 23}},
      {requests::DRS2, 0, {5, 7, 9, 11, 13, 15, 17, 19, 21, 23}},
      {requests::DRS3, 0, {5, 7, 9, 11, 13, 15, 17, 19, 21, 22, 23}},
      {requests::LA, 0, {5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24}},
  };
  for (const EmptyRows& c : cases) {
    // The window must be away, since it would cover many of these rows with its own text.
    ShowScreen(c.request, c.screen);
    // The displays have no frame, so all 80 columns must be blank. On the other screens columns 1
    // and 80 hold the sides, which leaves the 78 columns from 2 to 79.
    const bool framed = !c.request.code.starts_with("DRS");
    for (const int row : c.rows)
      EXPECT_EQ(Row(row, framed ? 2 : 1, framed ? 78 : 80), std::string(framed ? 78 : 80, ' '))
          << c.request.code << " screen " << c.screen << " row " << row;
  }
}

struct Framing {
  Request request;
  int screen;
  // Whether a line runs across row 4 from side to side, under the title.
  bool separator;
};

// Checks the outline at its corners and sides, and the colours at chosen places: all of row 1, the
// right side from row 2 to 24, and the inside of row 5.
TEST_F(KespDemoTest, EntryScanAndListScreensAreFramedInTheConsoleColours) {
  // Its two ends are the same byte as the sides, so a row 4 holding this line still passes the
  // side checks in the loop below.
  const std::string sideToSide = FrameLine('\xBA', 78, '\xBA');
  const std::vector<Framing> framings = {
      {requests::ED, 0, true}, {requests::CD, 0, true}, {requests::EA, 2, false},
      {requests::EA, 3, false}, {requests::LA, 0, true},
  };
  for (const Framing& f : framings) {
    SCOPED_TRACE(std::string(f.request.code) + " screen " + std::to_string(f.screen));
    ShowScreen(f.request, f.screen);
    EXPECT_EQ(Row(1), FrameLine('\xC9', 78, '\xBB'));
    EXPECT_EQ(Row(25), FrameLine('\xC8', 78, '\xBC'));
    // Works both ways: the entry and list screens must have the line, and the two scan screens
    // must not, as they have an entry in row 4.
    EXPECT_EQ(Row(4) == sideToSide, f.separator);
    for (int row = 2; row <= 24; ++row) {
      EXPECT_EQ(Row(row, 1, 1), "\xBA");
      EXPECT_EQ(Row(row, 80, 1), "\xBA");
      EXPECT_EQ(Attr(row, 80), kNormalAttr);
    }
    EXPECT_TRUE(AllAttr(Screen(), 1, 1, 80, kNormalAttr));
    // Row 5 stands for the inside, from column 2 to 79. It has a different attribute constant from
    // the frame, so the colours must change right at the sides.
    EXPECT_TRUE(AllAttr(Screen(), 5, 2, 78, kScreenTextAttr));
  }
}

// The displays draw in rows 1 to 24 only, so a line the shell left in row 25 has to survive the
// drawing, the removal of the help window and the hand-back.
TEST_F(KespDemoTest, DisplaysHaveNoFrameAndLeaveRow25AsItWas) {
  // Runs on each new console before the program starts, so every run below, the last Demo
  // included, begins with this text in row 25.
  beforeStart = [](Console& console) {
    console.Locate(25, 1);
    console.Print("the shell's hot-key line");
  };
  for (const Request& request : {requests::DRS1, requests::DRS2, requests::DRS3}) {
    // Taking the window away redraws what was underneath, so row 25 and the rule are checked in
    // both states.
    for (const bool shown : {true, false}) {
      SCOPED_TRACE(std::string(request.code) + (shown ? " shown" : " removed"));
      ShowScreen(request, 0, shown);
      EXPECT_EQ(Row(25, 1, 24), "the shell's hot-key line");
      // The rule stops at column 79, and column 80 stays blank as it does in rows 1 and 2; a frame
      // would have put its side there.
      EXPECT_EQ(Row(3), std::string(79, '-') + " ");
      EXPECT_EQ(Row(1, 80, 1), " ");
      EXPECT_EQ(Row(2, 80, 1), " ");
      // The name at the foot of a display starts in column 51, so the 50 columns before it must be
      // empty.
      EXPECT_EQ(Row(24, 1, 50), std::string(50, ' '));
      for (int row = 1; row <= 24; ++row) EXPECT_EQ(Attr(row, 1), kScreenTextAttr) << row;
    }
  }
  // Once the display hands back, row 25 still shows what was there.
  ASSERT_TRUE(Demo(requests::DRS2, {keys::Esc}));
  EXPECT_EQ(Row(25, 1, 24), "the shell's hot-key line");
}

// A help window: its rectangle and some of its lines as they stand.
struct Window {
  Request request;
  int screen;
  ScreenRegion region;
  std::vector<std::pair<int, std::string_view>> lines;  // line number (1-based), text
};

// For each window this checks two opposite corners, the colours of every inner row and the right
// border, and the selected lines over the full inner width.
TEST_F(KespDemoTest, HelpWindowsFillTheirFramesWithTheirLines) {
  const std::string_view toReturn = "Press <ESC> to return or any key to remove window ...";
  // At 67 characters the whole prompt is too long for the inner width of 56 or 57, so it goes on
  // in a second line, "remove window ...". The shorter prompt above has 53 and fits even with its
  // two leading blanks.
  const std::string_view toNext = "Press <ESC> to view the next screen or any key to";
  const std::vector<Window> windows = {
      {requests::ED, 0, {16, 20, 23, 77},
       {{1, "You may change the name, description or date"},
        {2, "information on your estimate with this screen.  You"}, {5, ""}, {6, toReturn}}},
      {requests::CD, 0, {12, 19, 23, 77},
       {{1, "When you add cost items to an estimate, you can scan"},
        {2, "the KPD Database quickly to find the cost items, or"}, {5, ""}, {8, ""}, {9, toNext},
        {10, "remove window ..."}}},
      {requests::EA, 2, {10, 20, 23, 77},
       {{1, "When you scan for a cost item, you can press F3 at"},
        {2, "the cost item prompt and this screen will appear."}, {10, ""}, {11, toNext},
        {12, "remove window ..."}}},
      {requests::EA, 3, {14, 20, 23, 77},
       {{1, "You can select cost items to include in your estimate"},
        {2, "by entering the desired quantity next to the items"}, {6, ""}, {7, toNext},
        {8, "remove window ..."}}},
      {requests::DRS1, 0, {13, 20, 23, 77},
       {{1, "You may display the cost items which you have"},
        {2, "entered into an estimate at any time as depicted on"}, {8, ""}, {9, toReturn}}},
      {requests::DRS2, 0, {12, 20, 23, 77},
       {{1, "In the Tallyframe, Subdivisions are"}, {2, "referred to as the summary totals of the first three"},
        {9, ""}, {10, toReturn}}},
      {requests::DRS3, 0, {15, 20, 23, 77},
       {{1, "This display is used for commercial estimates. The"},
        {2, "commercial database has been grouped into the 16 CSI"}, {6, ""}, {7, toReturn}}},
      {requests::LA, 0, {18, 20, 23, 77}, {{3, ""}, {4, toReturn}}},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(std::string(w.request.code) + " screen " + std::to_string(w.screen));
    const ScreenRegion r = w.region;
    // The columns between the borders: 77 - 20 - 1 = 56, or 57 for the detail entry, whose window
    // starts in column 19.
    const int width = r.right - r.left - 1;
    ShowScreen(w.request, w.screen, true);
    // Opposite corners fix the rectangle: a window shifted or sized differently would miss at
    // least one of them.
    EXPECT_EQ(Screen().At(r.top, r.left), MakeCell(0xC9, kWindowFrameAttr));
    EXPECT_EQ(Screen().At(r.bottom, r.right), MakeCell(0xBC, kWindowFrameAttr));
    for (int row = r.top + 1; row < r.bottom; ++row) {
      // Covers the blanks too, so a line that coloured only its own letters would fail.
      EXPECT_TRUE(AllAttr(Screen(), row, r.left + 1, width, kWindowTextAttr)) << row;
      EXPECT_EQ(Attr(row, r.right), kWindowFrameAttr) << row;
    }
    for (const auto& [line, text] : w.lines) {
      std::string expected = "  " + std::string(text);
      // Padded to the full inner width, so characters of the screen underneath showing through
      // after a short line would be noticed.
      expected.resize(static_cast<std::size_t>(width), ' ');
      EXPECT_EQ(Row(r.top + line, r.left + 1, width), expected) << "line " << line;
    }
  }
}

// Needs no fixture or run: it takes the screens straight from the functions that build them, so it
// covers all their help lines, not just the ones quoted above.
TEST(EstimateScreenTexts, EveryHelpLineFitsItsWindowBesideTheTwoLeadingBlanks) {
  using namespace estimates;
  // The functions share one type, which lets the braced list deduce. A screen added later is only
  // checked once its function is put in this list.
  for (const auto make : {HeaderEntryScreen, DetailEntryScreen, CostItemContentsScreen, CostItemListScreen,
                          DetailDisplayScreen, SubdivisionDisplayScreen, DivisionDisplayScreen, EstimateListScreen}) {
    EXPECT_TRUE(HelpLinesFit(make().help));
  }
}

}  // namespace
}  // namespace kesp::test

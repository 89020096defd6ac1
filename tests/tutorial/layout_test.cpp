// The layout of every page and menu introduction as written, before the
// screen frame goes over it: title, text rows, indentation, colours, and
// columns 1 and 80 left blank.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "screen/headless_backend.h"
#include "tests/tutorial/tutorial_run.h"
#include "tutorial/screens.h"

namespace kesp {
namespace {
using test::AttrAt;
using test::FrameLine;
using test::kNameAttr;
using test::kNormalAttr;
using test::kTitleAttr;
using test::RowText;
using namespace tutorial;

// Marks a row count that the layout test leaves unchecked.
constexpr int kUnfixed = -1;

// A row the text starts elsewhere than after 3 to 9 blanks: exactly at
// `column`, or when `rightOf` at some column beyond it.
struct OtherStart {
  int row, column;
  bool rightOf = false;
};

// One screen and where its parts must stand, with rows and columns counted from 1. Exactly one of
// page and menu is set, and Write chooses by whether page is null.
struct LayoutCase {
  const char* name;
  const Page* page;        // or
  const MenuScreen* menu;  // a menu's introduction
  int titleRow, titleColumn;
  std::string_view title;
  int firstRow, lastRow, textRows;  // textRows: the non-blank ones
  int nameRows;                     // rows with a name in HighlightColour
  std::vector<OtherStart> otherStarts = {};
};

// Read A1 as: title in row 5 from column 23, text from row 7 to row 21 with 10 non-blank rows, one
// of them holding a highlighted name. E1 also has row 16 start in column 11 exactly, while T1
// wants row 11 to start in column 11 or later.
const LayoutCase kLayouts[] = {
    {"TopicMenu", nullptr, &kTopicMenu, 5, 27, "QUICK AND EASY ESTIMATING", 7, 14, 7, 3},
    {"AboutMenu", nullptr, &kAboutMenu, 5, 25, "WHAT'S THIS SYSTEM ALL ABOUT ?", 7, 12, kUnfixed, 1},
    {"CustomerMenu", nullptr, &kCustomerMenu, 5, 26, "HERE'S WHAT OUR CUSTOMERS SAY", 7, 10, kUnfixed, 0},
    {"A1", &kPageA1, nullptr, 5, 23, "A Simplified Operating Environment", 7, 21, 10, 1},
    {"B1", &kPageB1, nullptr, 5, 22, "An Integrated KPD Cost Item Database", 7, 22, 12, 1},
    {"B2", &kPageB2, nullptr, 5, 16, "An Integrated KPD Cost Item Database  (continued)", 7, 21, 9, 0},
    {"C1", &kPageC1, nullptr, 5, 26, "Fast and Accurate Estimating", 7, 20, 10, 1},
    {"C2", &kPageC2, nullptr, 5, 19, "Fast and Accurate Estimating   (continued)", 7, 20, 10, 0},
    {"C3", &kPageC3, nullptr, 5, 19, "Fast and Accurate Estimating   (continued)", 7, 13, 5, 0},
    {"D1", &kPageD1, nullptr, 5, 23, "SCALEWRIGHT-XT Plan Measurement Program", 7, 19, 11, 1},
    {"D2", &kPageD2, nullptr, 5, 17, "SCALEWRIGHT-XT Plan Measurement Program (continued)", 7, 17, 9, 0},
    {"E1", &kPageE1, nullptr, 4, 20, "A System That Can Grow With Your Company", 6, 22, 13, 3, {{16, 11}}},
    {"H", &kPageH, nullptr, 5, 30, "HOW DOES IT WORK ?", 8, 19, 10, 0},
    {"G1", &kPageG1, nullptr, 5, 26, "GREAT !  HOW DO I GET ONE  ?", 7, 21, kUnfixed, kUnfixed, {{7, 13}, {21, 20}}},
    {"G2", &kPageG2, nullptr, 5, 29, "Satisfaction Guaranteed ", 7, 15, 8, 3},
    {"W1", &kPageW1, nullptr, 5, 11, "Who Are Some Of The Companies Using VELT Estimating Products", 8, 18, 10, 0},
    {"W2", &kPageW2, nullptr, 4, 11, "Who Are Some Of The Companies Using VELT Estimating Products", 6, 22, 12, 0},
    {"T1", &kPageT1, nullptr, 5, 23, "What Do Our Customers Have To Say", 7, 19, 10, 0,
     {{11, 10, true}, {12, 10, true}, {18, 10, true}, {19, 10, true}}},
    {"T2", &kPageT2, nullptr, 5, 17, "What Do Our Customers Have To Say (continued)", 8, 21, 10, 0,
     {{12, 10, true}, {13, 10, true}, {20, 10, true}, {21, 10, true}}},
};

// Finds a case by its name and throws on an unknown one, so that a mistyped name fails the test.
const LayoutCase& Case(std::string_view name) {
  for (const LayoutCase& c : kLayouts)
    if (c.name == name) return c;
  throw std::invalid_argument(std::string(name));
}

class PageWriting : public ::testing::Test {
 protected:
  PageWriting() { console.SetColours(15, 1, 4); }

  void Write(const LayoutCase& c) {
    const TutorialColours colours{chained, scheme};
    if (c.page != nullptr) {
      WriteTextScreen(console, colours, c.page->title, c.page->text);
    } else {
      WriteTextScreen(console, colours, c.menu->title, c.menu->introduction);
    }
  }

  // Compares characters only, so a coloured blank still counts as blank.
  bool Blank(int row) const { return RowText(console, row) == std::string(kScreenColumns, ' '); }
  // Blanks are passed over, because a space may carry a colour without showing any text.
  bool HasAttr(int row, int attr) const {
    for (int col = 1; col <= kScreenColumns; ++col)
      if (AttrAt(console, row, col) == attr && CellChar(console.At(row, col)) != ' ') return true;
    return false;
  }
  // The search counts from 0 and columns from 1. On a blank row nothing is found and the result is
  // 0, which is no column.
  int FirstColumn(int row) const { return static_cast<int>(RowText(console, row).find_first_not_of(' ')) + 1; }

  HeadlessBackend backend;
  Console console{backend};
  ConsoleColours chained{15, 1, 4};
  ColourScheme scheme{12, 14, 3, 71, 112, 31};
};

// GoogleTest finds this through the argument's type and prints the name in its messages in place
// of the struct's raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// PageWriting is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Layout : public PageWriting, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, FollowsTheScreenConventions) {
  const LayoutCase& c = GetParam();
  Write(c);

  EXPECT_EQ(RowText(console, 2, 23, 24), "TALLYFRAME DEMONSTRATION");
  EXPECT_EQ(RowText(console, 3), FrameLine('\xCC', 78, '\xB9'));
  const int titleLength = static_cast<int>(c.title.size());
  EXPECT_EQ(RowText(console, c.titleRow, c.titleColumn, titleLength), c.title);
  EXPECT_TRUE(test::AllAttr(console, c.titleRow, c.titleColumn, titleLength, kTitleAttr));
  EXPECT_TRUE(Blank(c.titleRow + 1));

  std::set<int> textRows, nameRows;
  // Starts below the title, so that the title row counts neither as text nor as a name row.
  for (int row = c.titleRow + 1; row <= kScreenRows; ++row) {
    EXPECT_EQ(CellChar(console.At(row, 1)), ' ') << "row " << row;
    EXPECT_EQ(CellChar(console.At(row, kScreenColumns)), ' ') << "row " << row;
    if (Blank(row)) continue;
    textRows.insert(row);
    if (HasAttr(row, kNameAttr)) nameRows.insert(row);
  }
  // Stops the test here if there is no text, since the first and last elements of an empty set
  // must not be read.
  ASSERT_FALSE(textRows.empty());
  EXPECT_EQ(*textRows.begin(), c.firstRow);
  EXPECT_EQ(*textRows.rbegin(), c.lastRow);
  if (c.textRows != kUnfixed) {
    EXPECT_EQ(static_cast<int>(textRows.size()), c.textRows);
  }
  if (c.nameRows != kUnfixed) {
    EXPECT_EQ(static_cast<int>(nameRows.size()), c.nameRows);
  }

  for (const int row : textRows) {
    const int first = FirstColumn(row);
    bool other = false;
    for (const OtherStart& start : c.otherStarts) {
      if (start.row != row) continue;
      other = true;
      if (start.rightOf) {
        EXPECT_GT(first, start.column) << "row " << row;
      } else {
        EXPECT_EQ(first, start.column) << "row " << row;
      }
    }
    if (!other) {
      // 3 to 9 blanks in front put the first character in columns 4 to 10.
      EXPECT_TRUE(first >= 4 && first <= 10) << "row " << row << " starts in column " << first;
    }
  }
}

// GoogleTest wants unique names of letters, digits and underscores here, which a new entry in
// kLayouts has to respect.
INSTANTIATE_TEST_SUITE_P(Tutorial, Layout, ::testing::ValuesIn(kLayouts),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Only the ordering pages carry prices, and only E1 a line in the title colour.
TEST_F(PageWriting, TitleColourInTheTextOnlyForPricesAndTheUpgradeContact) {
  // The screens go onto one console in turn, so each Write has to replace the one before it;
  // colour left behind would count against the next.
  for (const LayoutCase& c : kLayouts) {
    Write(c);
    // On G1 a row has the title colour exactly when it shows a $, on E1 only row 22 has it, and on
    // the others no row does. Menu introductions have a null page and so fall under the last.
    for (int row = c.titleRow + 1; row <= kScreenRows; ++row)
      EXPECT_EQ(HasAttr(row, kTitleAttr), c.page == &kPageG1 ? RowText(console, row).find('$') != std::string::npos
                                                             : c.page == &kPageE1 && row == 22)
          << c.name << " row " << row;
  }
}

TEST_F(PageWriting, TheLargerProductsNameStandsWhereThePageNeedsIt) {
  Write(Case("E1"));
  // Part of row 7, alone on row 16 from column 11, and at the start of row 22.
  EXPECT_TRUE(HasAttr(7, kNameAttr));
  EXPECT_TRUE(HasAttr(7, kNormalAttr));
  const std::string alone = RowText(console, 16);
  const int start = FirstColumn(16);
  // The last character's index counts from 0, so its column is index + 1 and the length is index +
  // 2 - start. With start 11 and a last index of 14 that is 5.
  const int length = static_cast<int>(alone.find_last_not_of(' ')) + 2 - start;
  EXPECT_TRUE(test::AllAttr(console, 16, start, length, kNameAttr));
  const int contact = FirstColumn(22);
  EXPECT_EQ(AttrAt(console, 22, contact), kNameAttr);
  // The name on row 22 must read as on row 16; substr counts from 0, hence start - 1.
  EXPECT_EQ(RowText(console, 22, contact, length), alone.substr(static_cast<std::size_t>(start - 1), length));
  // The first column after the name. From here to the last character the title colour must hold,
  // blanks between words included.
  const int rest = contact + length;
  const int end = static_cast<int>(RowText(console, 22).find_last_not_of(' ')) + 1;
  EXPECT_TRUE(test::AllAttr(console, 22, rest, end - rest + 1, kTitleAttr));
}

TEST_F(PageWriting, TheOrderingPageHasItsOfferAndContactLines) {
  Write(Case("G1"));
  const std::string offer = RowText(console, 7);
  EXPECT_NE(offer.find("1990"), std::string::npos);
  // From column 13 the length is the last index + 1 - 13 + 1, or index - 11: a last index of 70
  // gives 59 columns.
  EXPECT_TRUE(test::AllAttr(console, 7, 13, static_cast<int>(offer.find_last_not_of(' ')) - 11, kNormalAttr));
  const int end = static_cast<int>(RowText(console, 21).find_last_not_of(' ')) + 1;
  // Here end is already a column, so the length from column 20 is end - 20 + 1.
  EXPECT_TRUE(test::AllAttr(console, 21, 20, end - 19, kNameAttr));
  EXPECT_TRUE(HasAttr(9, kNormalAttr));
}

}  // namespace
}  // namespace kesp

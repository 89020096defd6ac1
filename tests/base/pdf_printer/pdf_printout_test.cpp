// The printouts as PDF pages: the lines read back from each page are the
// lines the text printer receives for the same keys, on every paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "base/pdf_printer/paper.h"
#include "base/pdf_printer/pdf_printer.h"
#include "tests/base/pdf_printer/poppler.h"
#include "tests/base/pdf_printer/printout_runs.h"
#include "tests/support/recording_printer.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

using Lines = std::vector<std::string>;

// The pages a recording printer received, split at the form feeds.
std::vector<Lines> RecordedPages(const Lines& recorded) {
  std::vector<Lines> pages(1);
  for (const std::string& line : recorded) {
    if (line == "\f") {
      pages.emplace_back();
    } else {
      pages.back().push_back(line);
    }
  }
  pages.pop_back();  // after the last form feed
  return pages;
}

// Every printout through one PDF printer and through the recording printer.
struct PrintedBoth {
  std::vector<Lines> textPages;
  std::string pdf;
};

PrintedBoth PrintEverything(const pdf::Paper& paper, const std::string& name) {
  RecordingPrinter text;
  const std::string pdf = (std::filesystem::current_path() / name).string();
  {
    const std::unique_ptr<Printer> printer = pdf::PdfPrinter(pdf, paper, "printouts");
    for (const Printout& printout : Printouts()) {
      EXPECT_TRUE(PrintThrough(text, printout)) << printout.name;
      EXPECT_TRUE(PrintThrough(*printer, printout)) << printout.name;
    }
  }
  return {RecordedPages(text.lines), pdf};
}

struct PaperCase {
  const char* name;
  const char* pageSize;  // as pdfinfo reports it
  double fontSize;
  int leftMarginCells;
};

const PaperCase kPaperCases[] = {
    {"greenbar", "1071 x 792 pts", 12, 8},
    {"fanfold", "1071 x 792 pts", 12, 8},
    {"a4", "841.89 x 595.28 pts (A4)", 8, 22},
    {"letter", "792 x 612 pts (letter)", 8.25, 14},
};

void PrintTo(const PaperCase& paper, std::ostream* out) { *out << paper.name; }

class PdfPaperTest : public ::testing::TestWithParam<PaperCase> {
 protected:
  TempDir dir;
};

TEST_P(PdfPaperTest, EveryPrintoutIsAPageWhoseLinesReadBackInTheirColumns) {
  const pdf::Paper& paper = *pdf::PaperNamed(GetParam().name);
  const PrintedBoth printed = PrintEverything(paper, std::string(GetParam().name) + ".pdf");
  ASSERT_EQ(printed.textPages.size(), Printouts().size());
  EXPECT_EQ(PdfPageCount(printed.pdf), static_cast<int>(printed.textPages.size()));

  const pdf::TextGeometry text = pdf::TextGeometryOn(paper);
  EXPECT_EQ(text.FontSize(), GetParam().fontSize);
  for (std::size_t page = 0; page < printed.textPages.size(); ++page) {
    SCOPED_TRACE(Printouts()[page].name);
    EXPECT_EQ(PdfInfo(printed.pdf, "Page size"), GetParam().pageSize);
    const Lines expected = WithoutTrailingBlanks(printed.textPages[page]);
    const Lines read = PdfPageLines(printed.pdf, static_cast<int>(page) + 1, text.CellWidth());
    // The page's margin is the printout's own plus whole cells of paper.
    const std::size_t margin = CommonLeftMargin(read);
    EXPECT_EQ(margin, CommonLeftMargin(expected) + static_cast<std::size_t>(GetParam().leftMarginCells));
    EXPECT_EQ(WithoutLeftMargin(read, margin), WithoutLeftMargin(expected, CommonLeftMargin(expected)));
  }
}

INSTANTIATE_TEST_SUITE_P(Papers, PdfPaperTest, ::testing::ValuesIn(kPaperCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(PdfPaperGeometry, CondensedPagesKeepTheFanfoldPageInsideTheirMargins) {
  for (const pdf::Paper& paper : pdf::Papers()) {
    SCOPED_TRACE(paper.name);
    const pdf::TextGeometry text = pdf::TextGeometryOn(paper);
    const double right = text.left + pdf::kColumns * text.CellWidth();
    const double bottom = text.top - pdf::kLinesPerPage * text.LinePitch();
    EXPECT_GE(text.left, paper.marginX);
    EXPECT_LE(right, paper.width - paper.marginX);
    EXPECT_LE(text.top, paper.height - paper.marginY);
    EXPECT_GE(bottom, paper.marginY);
    const double cells = text.left / text.CellWidth();
    EXPECT_NEAR(cells, std::round(cells), 1e-9);
  }
  EXPECT_EQ(pdf::TextGeometryOn(pdf::DefaultPaper()).scale, 1.0);
  EXPECT_EQ(pdf::DefaultPaper().name, "greenbar");
}

// The paper under the text, at 72 dpi: the first band (lines 1 to 3) green,
// the second (lines 4 to 6) white, right of the text where nothing is printed;
// a tractor hole grey. The first page is kept as a picture in the build folder
// (printout-greenbar.png) for people to look at.
TEST(PdfPaperRendering, GreenBandsAlternateWithWhiteAndTheTractorHolesShowFaintly) {
  TempDir dir;
  const PrintedBoth greenbar = PrintEverything(pdf::DefaultPaper(), "greenbar.pdf");
  const PrintedBoth fanfold = PrintEverything(*pdf::PaperNamed("fanfold"), "fanfold.pdf");
  const auto green = [](Rgb c) { return c.green > c.red + 15 && c.green > c.blue + 15 && c.green > 200; };
  const auto white = [](Rgb c) { return c.red > 250 && c.green > 250 && c.blue > 250; };
  const auto faint = [](Rgb c) { return c.red == c.green && c.green == c.blue && c.red > 150 && c.red < 250; };
  constexpr int kBesideText = 1020;
  for (const int page : {1, 4}) {
    SCOPED_TRACE(page);
    for (const int y : {2, 18, 34, 90, 738}) EXPECT_TRUE(green(PdfPixel(greenbar.pdf, page, kBesideText, y))) << y;
    for (const int y : {38, 54, 70, 126, 790}) EXPECT_TRUE(white(PdfPixel(greenbar.pdf, page, kBesideText, y))) << y;
    EXPECT_TRUE(white(PdfPixel(fanfold.pdf, page, kBesideText, 18)));
    for (const int x : {18, 1071 - 18}) {
      EXPECT_TRUE(faint(PdfPixel(greenbar.pdf, page, x, 18))) << x;
      EXPECT_TRUE(faint(PdfPixel(fanfold.pdf, page, x, 54))) << x;
      EXPECT_TRUE(white(PdfPixel(greenbar.pdf, page, x, 36))) << x;  // between two holes
    }
  }
  if (const char* bin = std::getenv("KESP_BIN"); bin != nullptr) {
    SavePdfPageAsPng(greenbar.pdf, 1, (std::filesystem::path(bin).parent_path() / "printout-greenbar.png").string());
  }
}

TEST(PdfDocumentTitle, NamesThePackageAndTheDateOfTheRun) {
  TempDir dir;
  const std::time_t now = std::time(nullptr);
  char today[16];
  std::strftime(today, sizeof today, "%Y-%m-%d", std::localtime(&now));
  pdf::ConfiguredPdfPrinter("titled.pdf")->Print(PrintJob{}, kJobStart);
  EXPECT_EQ(PdfInfo("titled.pdf", "Title"), std::string("Tallyframe demonstration package: printout of ") + today);
}

}  // namespace
}  // namespace kesp::test

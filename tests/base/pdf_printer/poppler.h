#pragma once
// What poppler's command-line tools find in a PDF file: its information
// fields, a page's text laid out on the character grid, a page's pixels.
#include <string>
#include <vector>

namespace kesp::test {

// A field of pdfinfo's report ("Pages", "Page size", "Title"), as it prints it.
std::string PdfInfo(const std::string& pdf, const std::string& field);
int PdfPageCount(const std::string& pdf);

// The lines of page `page` (1-based) as pdftotext -layout reads them on a
// grid of `cellWidth` points, each without its trailing blanks, and without
// the empty lines after the last text.
std::vector<std::string> PdfPageLines(const std::string& pdf, int page, double cellWidth);

struct Rgb {
  int red, green, blue;
};

// The colour at (x, y) points from the top left of page `page`, rendered at 72 dpi.
Rgb PdfPixel(const std::string& pdf, int page, int x, int y);

// Renders page `page` at 72 dpi as `png`.
void SavePdfPageAsPng(const std::string& pdf, int page, const std::string& png);

// Lines without their trailing blanks, and without empty lines at the end.
std::vector<std::string> WithoutTrailingBlanks(std::vector<std::string> lines);

// How many leading blanks all the non-empty lines share.
std::size_t CommonLeftMargin(const std::vector<std::string>& lines);
std::vector<std::string> WithoutLeftMargin(std::vector<std::string> lines, std::size_t margin);

}  // namespace kesp::test

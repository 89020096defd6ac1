/*
 * Runs poppler's tools through the shell and turns what they print into values a test can compare.
 * Each query builds a command line and hands it to one function that collects the output and fails
 * the current test if the command cannot start or exits with an error; the query then picks its
 * field, lines or pixel out of that text. Nothing is kept between calls, so a file printed again
 * is read afresh. The line helpers trim expected and read lines alike, so that both can be
 * compared.
 */
#include "tests/base/pdf_printer/poppler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace kesp::test {
namespace {

// Single quotes keep blanks and shell characters literal; the text itself must hold no single
// quote.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The standard output of a command; a failure of the command fails the test.
std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return output;
  }
  char buffer[65536];
  // Appending by count keeps zero bytes, which the binary pixel output may contain.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  // The status is known only once the command has ended, so the pipe is read to its end first.
  const int status = ::pclose(pipe);
  EXPECT_EQ(status, 0) << command;
  return output;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::string PdfInfo(const std::string& pdf, const std::string& field) {
  for (const std::string& line : Split(Output("pdfinfo " + Quoted(pdf) + " 2>&1"))) {
    // With the colon the whole name has to match: "Page" would find neither "Pages:" nor "Page
    // size:".
    if (!line.starts_with(field + ":")) continue;
    const auto value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? "" : line.substr(value);
  }
  return "";
}

int PdfPageCount(const std::string& pdf) {
  const std::string pages = PdfInfo(pdf, "Pages");
  // A missing field gives -1, which no real count equals, where std::stoi would throw on the empty
  // text.
  return pages.empty() ? -1 : std::stoi(pages);
}

std::vector<std::string> PdfPageLines(const std::string& pdf, int page, double cellWidth) {
  const std::string pageNumber = std::to_string(page);
  std::string text = Output("pdftotext -layout -fixed " + std::to_string(cellWidth) + " -f " + pageNumber + " -l " +
                            pageNumber + " " + Quoted(pdf) + " -");
  // pdftotext ends a page with a form feed. Left in, it would become a last line that is not blank
  // and survive the trimming.
  if (!text.empty() && text.back() == '\f') text.pop_back();
  return WithoutTrailingBlanks(Split(text));
}

Rgb PdfPixel(const std::string& pdf, int page, int x, int y) {
  const std::string pageNumber = std::to_string(page);
  // At 72 dpi one pixel is one point, so x and y serve directly as the corner of a 1 by 1 crop.
  const std::string ppm = Output("pdftoppm -r 72 -f " + pageNumber + " -l " + pageNumber + " -x " + std::to_string(x) +
                                 " -y " + std::to_string(y) + " -W 1 -H 1 " + Quoted(pdf));
  // A binary PPM: "P6", width, height, the largest value, one blank, then the pixel.
  std::istringstream in(ppm);
  std::string magic;
  int width = 0, height = 0, largest = 0;
  in >> magic >> width >> height >> largest;
  // Takes exactly one byte. Skipping blanks with >> could swallow a colour value such as 10 or 32.
  in.get();
  unsigned char pixel[3] = {};
  in.read(reinterpret_cast<char*>(pixel), 3);
  EXPECT_TRUE(magic == "P6" && width == 1 && height == 1 && largest == 255 && in) << "not one pixel";
  return {pixel[0], pixel[1], pixel[2]};
}

void SavePdfPageAsPng(const std::string& pdf, int page, const std::string& png) {
  // pdftoppm adds ".png" itself, so "page.png" is passed as "page"; -singlefile keeps the page
  // number out of the name.
  const std::string root = png.substr(0, png.size() - std::string(".png").size());
  Output("pdftoppm -r 72 -png -singlefile -f " + std::to_string(page) + " " + Quoted(pdf) + " " + Quoted(root));
}

std::vector<std::string> WithoutTrailingBlanks(std::vector<std::string> lines) {
  // For a line of blanks alone the search gives npos, and npos + 1 is 0, so the whole line is
  // erased.
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::size_t CommonLeftMargin(const std::vector<std::string>& lines) {
  // npos is larger than any column, so the first line with text sets the margin; if there is none,
  // the result is 0.
  std::size_t margin = std::string::npos;
  for (const std::string& line : lines)
    if (!line.empty()) margin = std::min(margin, line.find_first_not_of(' '));
  return margin == std::string::npos ? 0 : margin;
}

std::vector<std::string> WithoutLeftMargin(std::vector<std::string> lines, std::size_t margin) {
  for (std::string& line : lines) line.erase(0, std::min(margin, line.size()));
  return lines;
}

}  // namespace kesp::test

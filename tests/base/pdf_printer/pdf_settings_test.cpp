// Choosing the PDF printer and its paper through KESP_PRINTER and KESP_PAPER.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "base/pdf_printer/paper.h"
#include "base/pdf_printer/pdf_printer.h"
#include "package/terminal/configured_printer.h"
#include "tests/base/pdf_printer/poppler.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

class PdfSettingsTest : public ::testing::Test {
 protected:
  // The environment belongs to the whole process, so a value left set here would reach later tests
  // in the same run.
  ~PdfSettingsTest() override {
    ::unsetenv("KESP_PRINTER");
    ::unsetenv("KESP_PAPER");
  }
  // Null removes the variable, while "" sets it to an empty value; the refusal cases use both.
  static void Set(const char* name, const char* value) {
    if (value == nullptr) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value, 1);
    }
  }
  TempDir dir;
};

TEST_F(PdfSettingsTest, APathEndingInPdfInAnyCaseNamesADocument) {
  for (const char* path : {"printout.pdf", "PRINTOUT.PDF", "a/b.Pdf", ".pdf"}) EXPECT_TRUE(pdf::IsPdfPath(path)) << path;
  // The dot is required, and a leading bar rules a path out even when it ends in .pdf.
  for (const char* path : {"", "pdf", "printout.pdf.txt", "printout.pd", "|lp printout.pdf", "printout_pdf"})
    EXPECT_FALSE(pdf::IsPdfPath(path)) << path;
}

TEST_F(PdfSettingsTest, KespPrinterEndingInPdfPrintsOnThePaperKespPaperNamesInAnyCase) {
  Set("KESP_PRINTER", "printout.PDF");
  Set("KESP_PAPER", "Letter");
  // An empty job still has its form feed, which ends a page, so there is a document for pdfinfo to
  // read.
  ConfiguredPrinter()->Print(PrintJob{}, kJobStart);
  EXPECT_EQ(PdfInfo("printout.PDF", "Page size"), "792 x 612 pts (letter)");
  // An unknown paper does not stop the printing: the page comes out at the size greenbar and
  // fanfold share.
  Set("KESP_PAPER", "a3");
  ConfiguredPrinter()->Print(PrintJob{}, kJobStart);
  EXPECT_EQ(PdfInfo("printout.PDF", "Page size"), "1071 x 792 pts");
}

TEST_F(PdfSettingsTest, OnlyAnUnknownPaperForAPdfDocumentIsRefused) {
  struct RefusalCase {
    const char* printer;
    const char* paper;
    const char* refusal;
  };
  // The same a3 is refused for printout.pdf but accepted for a text file, a command or no printer
  // at all. Control characters come back escaped, so a real newline in the value reads as a
  // backslash and an n.
  const RefusalCase cases[] = {
      {"printout.pdf", "a3", "KESP_PAPER=a3 is not one of the papers (greenbar, fanfold, a4, letter)"},
      {"printout.pdf", "a4\n\x1b", "KESP_PAPER=a4\\n\\x1b is not one of the papers (greenbar, fanfold, a4, letter)"},
      {"printout.pdf", "A4", ""},
      {"printout.pdf", "", ""},
      {"printout.pdf", nullptr, ""},
      {"printout.txt", "a3", ""},
      {"|true x.pdf", "a3", ""},
      {nullptr, "a3", ""},
  };
  // Both variables are set anew on each pass, so no case sees the values of the one before.
  for (const RefusalCase& test : cases) {
    Set("KESP_PRINTER", test.printer);
    Set("KESP_PAPER", test.paper);
    EXPECT_EQ(PrinterSettingFault(), test.refusal) << (test.printer ? test.printer : "unset") << ", "
                                                   << (test.paper ? test.paper : "unset");
  }
}

}  // namespace
}  // namespace kesp::test

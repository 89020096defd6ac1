// The reports on the pages of a real printer, as the README says to print
// them through CUPS: a driverless queue on an IPP Everywhere printer of the
// test's own, where CUPS's text filter sets each report at 17 characters and
// 8 lines an inch, so that a 132-column line stays one line; and the PDF
// printer's document sent with lp, whose pages read back in their columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/spooler/background_process.h"
#include "tests/spooler/ipp_everywhere_printer.h"
#include "tests/spooler/package_runs.h"
#include "tests/spooler/print_spooler.h"
#include "tests/spooler/readme_commands.h"
#include "tests/spooler/text_filter_pages.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"
#include "tests/support/wait_for.h"

namespace kesp::test {
namespace {

constexpr std::chrono::seconds kPrintingLimit{60};
const std::string kDocument = "$HOME/reports.pdf";  // the README's document

// The test's scheduler with the README's queue on the test's printer, and a
// folder for the package's runs.
struct PagePrinting {
  PagePrinting() {
    EXPECT_TRUE(Succeeded(
        spooler.Run(readme::Words(readme::kAddPagePrinter, {{"ipp://office.example/ipp/print", printer.Uri()}}))));
    // The scheduler makes the queue's driver from the printer's answers after
    // lpadmin has returned; until then the queue takes jobs as a raw queue.
    EXPECT_TRUE(WaitFor([&] { return spooler.Run({"lpoptions", "-p", "office", "-l"}).out.find("PageSize") != std::string::npos; },
                        kPrintingLimit))
        << spooler.Log();
    WriteShippedControlFile();
  }
  // Waits until the queue has printed `count` jobs in all.
  testing::AssertionResult Printed(std::size_t count) const {
    if (WaitFor([&] { return spooler.CompletedJobs("office") >= count; }, kPrintingLimit))
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << spooler.Log() << printer.Log();
  }

  PrintSpooler spooler;
  IppEverywherePrinter printer;
  TempDir dir;
};

// The tour once with the NAME=value `settings`, and alongside it the same to
// a file, whose print jobs it returns.
std::vector<std::string> PrintTheTour(const PagePrinting& p, std::vector<std::string> settings) {
  settings.push_back(kHighPace);
  TmuxSession printing(RunInFolder(p.dir.path(), "kesptext", "--tour=once", "printing.txt"), {}, settings);
  TmuxSession filed(RunInFolder(p.dir.path(), "kesptext", "--tour=once", "filed.txt"), {},
                    {kHighPace, "KESP_PRINTER=" + (p.dir.path() / "printout.txt").string()});
  EXPECT_EQ(printing.WaitForExit(kWholeTourLimit), 0) << ReadFile("printing.txt");
  EXPECT_EQ(filed.WaitForExit(kWholeTourLimit), 0);
  return Jobs(ReadFile("printout.txt"));
}

// The lines that show text, without their trailing blanks.
std::vector<std::string> TextLines(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& line) { return line.empty(); });
  return lines;
}

// The pages of pdftotext's text, each line without the margin that the
// page's lines share and without its trailing blanks.
std::vector<std::vector<std::string>> Pages(const std::string& text) {
  std::vector<std::vector<std::string>> pages(1);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    for (std::size_t feed; (feed = line.find('\f')) != std::string::npos; line.erase(0, feed + 1)) {
      pages.back().push_back(line.substr(0, feed));
      pages.emplace_back();
    }
    pages.back().push_back(line);
  }
  for (std::vector<std::string>& page : pages) {
    std::size_t margin = std::string::npos;
    for (std::string& line : page) {
      line.erase(line.find_last_not_of(' ') + 1);
      if (!line.empty()) margin = std::min(margin, line.find_first_not_of(' '));
    }
    for (std::string& line : page) line.erase(0, std::min(margin, line.size()));
    while (!page.empty() && page.back().empty()) page.pop_back();
    while (!page.empty() && page.front().empty()) page.erase(page.begin());
  }
  std::erase_if(pages, [](const std::vector<std::string>& page) { return page.empty(); });
  return pages;
}

TEST(OnARealPage, TheTextFilterSetsEachReportOnAPageWith132ColumnsToALine) {
  if (const std::string why = WhyNoSpooler(); !why.empty()) GTEST_SKIP() << why;
  PagePrinting p;
  const std::string setting = readme::PrinterSetting(readme::kPrintOnPages);
  WriteFile("key.txt", TextFilterPages::kKey);
  std::vector<std::string> printTheKey = readme::Words(setting.substr(1));
  printTheKey.push_back("key.txt");
  ASSERT_TRUE(Succeeded(p.spooler.Run(printTheKey)));
  ASSERT_TRUE(p.Printed(1));

  const std::vector<std::string> reports =
      PrintTheTour(p, {"KESP_PRINTER=" + readme::ThroughServer(setting, p.spooler.Server())});
  ASSERT_EQ(reports.size(), 4u);
  ASSERT_TRUE(p.Printed(1 + reports.size()));
  const std::vector<std::filesystem::path> documents = p.printer.Documents();
  ASSERT_EQ(documents.size(), 1 + reports.size());
  const TextFilterPages pages(documents.front(), 17, 8);
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE("report " + std::to_string(i + 1));
    const std::vector<std::string> lines = PageLines(reports[i]);
    const std::vector<std::string> page = pages.Lines(documents[i + 1], 1);
    EXPECT_EQ(page, lines);
    const std::string& widest = std::ranges::max(lines, {}, &std::string::size);
    EXPECT_EQ(widest.size(), 132u);
    EXPECT_NE(std::ranges::find(page, widest), page.end()) << widest;
  }
}

TEST(OnARealPage, ThePdfPrintersDocumentSentWithLpReadsBackInItsColumns) {
  if (const std::string why = WhyNoSpooler(); !why.empty()) GTEST_SKIP() << why;
  PagePrinting p;
  const std::string document = (p.dir.path() / "reports.pdf").string();
  const std::map<std::string, std::string> ours = {{"KESP_PRINTER=" + kDocument, "KESP_PRINTER=" + document},
                                                    {kDocument, document}};
  std::vector<std::string> settings = readme::Words(readme::kPrintToPdf, ours);
  settings.pop_back();  // the settings before "kesp"
  const std::vector<std::string> reports = PrintTheTour(p, settings);
  ASSERT_EQ(reports.size(), 4u);
  ASSERT_TRUE(Succeeded(p.spooler.Run(readme::Words(readme::kPrintThePdf, ours))));
  ASSERT_TRUE(p.Printed(1));
  const std::vector<std::filesystem::path> received = p.printer.Documents();
  ASSERT_EQ(received.size(), 1u);

  for (const std::string& pdf : {document, received.front().string()}) {
    SCOPED_TRACE(pdf);
    const CommandResult text = RunCommand(readme::Words(readme::kReadThePdf, {{kDocument, pdf}}),
                                          {.environment = {PathWithSystemCommands()}});
    ASSERT_TRUE(Succeeded(text));
    const std::vector<std::vector<std::string>> pages = Pages(text.out);
    ASSERT_EQ(pages.size(), reports.size()) << text.out;
    // The lines in their columns; pdftotext keeps no empty line of a page
    // that the spooler has turned to fit the paper.
    for (std::size_t i = 0; i < reports.size(); ++i)
      EXPECT_EQ(TextLines(pages[i]), TextLines(PageLines(reports[i]))) << "page " << i + 1;
  }
}

}  // namespace
}  // namespace kesp::test

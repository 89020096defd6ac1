// The PDF printer's pages and its file: where pages end, a document that is
// whole whenever it is read, and failures that lose nothing and print no
// page twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "base/pdf_printer/paper.h"
#include "base/pdf_printer/pdf_printer.h"
#include "base/run_time_error.h"
#include "tests/base/pdf_printer/poppler.h"
#include "tests/base/pdf_printer/printout_runs.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

constexpr double kCell = pdf::kFullCellWidth;
constexpr std::size_t kMargin = 8;  // the greenbar page's left margin in cells

std::unique_ptr<Printer> GreenbarPrinter(const std::string& path) {
  return pdf::PdfPrinter(path, pdf::DefaultPaper(), "test");
}

// Lines "<tag> 1" to "<tag> n".
Lines Numbered(const std::string& tag, int count) {
  Lines lines;
  for (int i = 1; i <= count; ++i) lines.push_back(tag + " " + std::to_string(i));
  return lines;
}

void Print(Printer& printer, const Lines& lines) {
  for (const std::string& line : lines) printer.PrintLine(line);
}

// A page's text as printed, without the paper's margin.
Lines PageText(const std::string& pdf, int page) {
  return WithoutLeftMargin(PdfPageLines(pdf, page, kCell), kMargin);
}

class PdfPagesTest : public ::testing::Test {
 protected:
  TempDir dir;
  const std::string pdf = (fs::current_path() / "printout.pdf").string();
};

// Lines "line 1" on, a form feed after each group of them, and the lines
// still unfinished when the printer goes: the pages that makes, as their
// numbers of lines.
struct BreakCase {
  const char* name;
  std::vector<int> formFedLines;
  int unfinishedLines;
  std::vector<int> pageLines;
};

const BreakCase kBreakCases[] = {
    {"a form feed", {3}, 0, {3}},
    {"past 66 lines", {70}, 0, {66, 4}},
    {"66 lines and a form feed", {66}, 0, {66}},
    {"two form feeds", {0, 0}, 0, {0, 0}},
    {"no form feed at the end", {2}, 5, {2, 5}},
};

TEST_F(PdfPagesTest, AFormFeedEndsAPageAndSoDoesTheSixtySixthLine) {
  for (const BreakCase& test : kBreakCases) {
    SCOPED_TRACE(test.name);
    {
      const std::unique_ptr<Printer> printer = GreenbarPrinter(pdf);
      int next = 1;
      for (const int lines : test.formFedLines) {
        for (const int end = next + lines; next < end; ++next) printer->PrintLine("line " + std::to_string(next));
        printer->FormFeed();
      }
      for (const int end = next + test.unfinishedLines; next < end; ++next)
        printer->PrintLine("line " + std::to_string(next));
    }
    ASSERT_EQ(PdfPageCount(pdf), static_cast<int>(test.pageLines.size()));
    int first = 1;
    for (std::size_t page = 0; page < test.pageLines.size(); ++page) {
      Lines expected;
      for (int i = first; i < first + test.pageLines[page]; ++i) expected.push_back("line " + std::to_string(i));
      EXPECT_EQ(PageText(pdf, static_cast<int>(page) + 1), expected) << "page " << page + 1;
      first += test.pageLines[page];
    }
  }
}

TEST_F(PdfPagesTest, TheFileHoldsEveryPageAsSoonAsItEndsAndTheRunsFirstPageStartsIt) {
  WriteFile("printout.pdf", "an earlier run's document");
  const std::unique_ptr<Printer> printer = GreenbarPrinter(pdf);
  printer->SetWidth(132);
  Print(*printer, Numbered("first", 3));
  EXPECT_EQ(ReadFile("printout.pdf"), "an earlier run's document");  // nothing is written within a page
  printer->FormFeed();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  Print(*printer, Numbered("second", 2));
  printer->FormFeed();
  EXPECT_EQ(PdfPageCount(pdf), 2);
  EXPECT_EQ(PageText(pdf, 1), Numbered("first", 3));
  EXPECT_EQ(PageText(pdf, 2), Numbered("second", 2));
  // Only the document is left beside it: each new file took its place.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(PdfPagesTest, AKillAfterTheSecondPageLeavesAValidTwoPageDocument) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::unique_ptr<Printer> printer = GreenbarPrinter(pdf);
    Print(*printer, Numbered("first", 2));
    printer->FormFeed();
    Print(*printer, Numbered("second", 2));
    printer->FormFeed();
    Print(*printer, Numbered("third", 2));  // the page being printed when the kill comes
    const char done = 'x';
    if (::write(ready[1], &done, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char done = 0;
  EXPECT_EQ(::read(ready[0], &done, 1), 1);
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(PdfPageCount(pdf), 2);
  EXPECT_EQ(PageText(pdf, 2), Numbered("second", 2));
}

TEST_F(PdfPagesTest, ALinkIsFollowedAndItsTargetReplaced) {
  fs::create_directory("papers");
  fs::create_symlink("papers/kept.pdf", "kept.pdf");        // to a file that is there
  fs::create_symlink("papers/new.pdf", "new.pdf");          // to one that is not, yet
  fs::create_symlink("new.pdf", "chained.pdf");             // through another link
  WriteFile("papers/kept.pdf", "old");
  fs::permissions("papers/kept.pdf", fs::perms(0640));
  for (const char* link : {"kept.pdf", "chained.pdf"}) {
    SCOPED_TRACE(link);
    const std::unique_ptr<Printer> printer = GreenbarPrinter(link);
    Print(*printer, Numbered("line", 2));
    printer->FormFeed();
  }
  EXPECT_TRUE(fs::is_symlink("kept.pdf"));
  EXPECT_TRUE(fs::is_symlink("new.pdf"));
  EXPECT_EQ(PageText("papers/kept.pdf", 1), Numbered("line", 2));
  EXPECT_EQ(PageText("papers/new.pdf", 1), Numbered("line", 2));
  EXPECT_EQ(fs::status("papers/kept.pdf").permissions(), fs::perms(0640));  // a replaced file keeps its own
}

// A page whose file cannot be written is a device fault; once the fault is
// cleared, the failed operation's retry writes it, and printing goes on with
// nothing lost and no page twice. The page ends at a form feed or at its
// 66th line.
TEST_F(PdfPagesTest, AFolderThatIsNotThereIsADeviceFaultAndTheRetryPrintsThePageOnce) {
  struct FaultCase {
    const char* name;
    int linesBeforeTheFault;  // the page ends on the operation after them
    bool endsWithFormFeed;
  };
  for (const FaultCase& test : {FaultCase{"form feed", 10, true}, FaultCase{"66th line", 65, false}}) {
    SCOPED_TRACE(test.name);
    fs::remove_all("later");
    const std::string path = "later/printout.pdf";
    const std::unique_ptr<Printer> printer = GreenbarPrinter(path);
    const Lines first = Numbered("first", test.endsWithFormFeed ? test.linesBeforeTheFault : 66);
    Print(*printer, Lines(first.begin(), first.begin() + test.linesBeforeTheFault));
    const std::function<void()> endOfPage = test.endsWithFormFeed ? std::function<void()>([&] { printer->FormFeed(); })
                                                                  : [&] { printer->PrintLine(first.back()); };
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        endOfPage();
        ADD_FAILURE() << "no fault";
      } catch (const RunTimeError& failure) {
        EXPECT_EQ(failure.number, error_number::kDeviceFault);
      }
    }
    fs::create_directory("later");
    endOfPage();
    EXPECT_EQ(PdfPageCount(path), 1);
    Print(*printer, Numbered("second", 2));
    printer->FormFeed();
    EXPECT_EQ(PdfPageCount(path), 2);
    EXPECT_EQ(PageText(path, 1), first);
    EXPECT_EQ(PageText(path, 2), Numbered("second", 2));
  }
}

TEST_F(PdfPagesTest, SomethingOtherThanAFileInTheWayIsADeviceFault) {
  fs::create_directory("printout.pdf");
  const std::unique_ptr<Printer> printer = GreenbarPrinter(pdf);
  printer->PrintLine("line");
  try {
    printer->FormFeed();
    ADD_FAILURE() << "no fault";
  } catch (const RunTimeError& failure) {
    EXPECT_EQ(failure.number, error_number::kDeviceFault);
  }
  EXPECT_TRUE(fs::is_directory("printout.pdf"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);  // no file left beside
}

// A document the user may not write is refused as the text printer refuses
// one, though its folder would let it be replaced. The tests may run as
// root, who may write anything: the printer then runs as an unprivileged
// user in a process of its own, the file being root's.
TEST_F(PdfPagesTest, ADocumentTheUserMayNotWriteIsADeviceFaultAndStaysAsItWas) {
  WriteFile(pdf, "someone else's document");
  fs::permissions(pdf, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dir.path(), fs::perms::all);
  const auto printAsTheUser = [&] {
    const std::unique_ptr<Printer> printer = GreenbarPrinter(pdf);
    printer->PrintLine("line");
    try {
      printer->FormFeed();
    } catch (const RunTimeError& failure) {
      return failure.number;
    }
    return 0;
  };
  if (::geteuid() != 0) {
    EXPECT_EQ(printAsTheUser(), error_number::kDeviceFault);
  } else {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      constexpr uid_t kNobody = 65534;
      const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
      ::_exit(dropped && printAsTheUser() == error_number::kDeviceFault ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the printer did not refuse the document";
  }
  EXPECT_EQ(ReadFile(pdf), "someone else's document");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);  // no file left beside
}

// The printer that notes each fault and then clears it, as a user would
// before pressing Return.
class ClearedAfterAFault : public Printer {
 public:
  ClearedAfterAFault(Printer& printer, std::function<void()> clear) : printer_(printer), clear_(std::move(clear)) {}
  void SetWidth(int columns) override { Noting([&] { printer_.SetWidth(columns); }); }
  void PrintLine(std::string_view text) override { Noting([&] { printer_.PrintLine(text); }); }
  void FormFeed() override { Noting([&] { printer_.FormFeed(); }); }
  std::vector<int> faults;

 private:
  void Noting(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const RunTimeError& failure) {
      faults.push_back(failure.number);
      clear_();
      throw;
    }
  }
  Printer& printer_;
  std::function<void()> clear_;
};

TEST_F(PdfPagesTest, ReturnAfterTheDeviceFaultCompletesTheDocumentWithoutADuplicatePage) {
  const std::string path = "later/printout.pdf";
  const std::unique_ptr<Printer> pdfPrinter = GreenbarPrinter(path);
  ClearedAfterAFault printer(*pdfPrinter, [] { fs::create_directory("later"); });
  const Printout& report = Printouts()[0];
  EXPECT_TRUE(PrintThrough(printer, report, {keys::Enter}));  // Return once the message shows
  EXPECT_EQ(printer.faults, std::vector<int>{error_number::kDeviceFault});
  EXPECT_TRUE(PrintThrough(printer, Printouts()[3]));
  EXPECT_EQ(PdfPageCount(path), 2);
  EXPECT_EQ(PageText(path, 1).front().substr(0, 14), "DATE: 01/08/90");
  EXPECT_EQ(PageText(path, 2).front().substr(0, 14), "AS OF 04/27/89");
}

}  // namespace
}  // namespace kesp::test

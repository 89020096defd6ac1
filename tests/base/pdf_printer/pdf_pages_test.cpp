// The PDF printer's pages and its file: where pages end, a document that is
// whole whenever it is read, and failures that lose nothing and print no
// page twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "base/pdf_printer/paper.h"
#include "base/pdf_printer/pdf_printer.h"
#include "base/run_time_error.h"
#include "tests/base/pdf_printer/poppler.h"
#include "tests/base/pdf_printer/printout_runs.h"
#include "tests/support/printer_test_support.h"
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

// The lines as a job of their own.
void Print(Printer& printer, const Lines& lines) { printer.Print({132, lines}, kJobStart); }

// A page's text as printed, without the paper's margin.
Lines PageText(const std::string& pdf, int page) {
  return WithoutLeftMargin(PdfPageLines(pdf, page, kCell), kMargin);
}

class PdfPagesTest : public ::testing::Test {
 protected:
  TempDir dir;
  const std::string pdf = (fs::current_path() / "printout.pdf").string();
};

// Jobs of lines "line 1" on, each ended by its form feed: the pages that
// makes, as their numbers of lines.
struct BreakCase {
  const char* name;
  std::vector<int> jobLines;
  std::vector<int> pageLines;
};

const BreakCase kBreakCases[] = {
    {"a form feed", {3}, {3}},
    {"past 66 lines", {70}, {66, 4}},
    {"66 lines and a form feed", {66}, {66}},
    {"two form feeds", {0, 0}, {0, 0}},
    {"two jobs", {2, 5}, {2, 5}},
    {"132 lines", {132}, {66, 66}},
};

TEST_F(PdfPagesTest, AFormFeedEndsAPageAndSoDoesTheSixtySixthLine) {
  for (const BreakCase& test : kBreakCases) {
    SCOPED_TRACE(test.name);
    {
      const std::unique_ptr<Printer> printer = GreenbarPrinter(pdf);
      int next = 1;
      for (const int lines : test.jobLines) {
        Lines job;
        for (const int end = next + lines; next < end; ++next) job.push_back("line " + std::to_string(next));
        Print(*printer, job);
      }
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
  EXPECT_EQ(ReadFile("printout.pdf"), "an earlier run's document");  // nothing is written before the first page
  Print(*printer, Numbered("first", 3));
  EXPECT_EQ(PdfPageCount(pdf), 1);
  Print(*printer, Numbered("second", 2));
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
    Print(*printer, Numbered("second", 2));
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
    Print(*GreenbarPrinter(link), Numbered("line", 2));
  }
  EXPECT_TRUE(fs::is_symlink("kept.pdf"));
  EXPECT_TRUE(fs::is_symlink("new.pdf"));
  EXPECT_EQ(PageText("papers/kept.pdf", 1), Numbered("line", 2));
  EXPECT_EQ(PageText("papers/new.pdf", 1), Numbered("line", 2));
  EXPECT_EQ(fs::status("papers/kept.pdf").permissions(), fs::perms(0640));  // a replaced file keeps its own
}

// A page whose file cannot be written is a device fault at the operation
// that ends the page (its form feed or its 66th line), and the job is owed
// from the page's first line; once the fault is cleared, the retry writes
// the page, and printing goes on with nothing lost and no page twice.
TEST_F(PdfPagesTest, AFolderThatIsNotThereIsADeviceFaultAndTheRetryPrintsThePageOnce) {
  struct FaultCase {
    const char* name;
    int lines;
    JobPosition pageEnd;
  };
  for (const FaultCase& test : {FaultCase{"form feed", 10, JobPosition{11}}, FaultCase{"66th line", 66, JobPosition{66}}}) {
    SCOPED_TRACE(test.name);
    fs::remove_all("later");
    const std::string path = "later/printout.pdf";
    const std::unique_ptr<Printer> printer = GreenbarPrinter(path);
    const Lines first = Numbered("first", test.lines);
    const PrintJob job{132, first};
    JobPosition from = kJobStart;
    for (int attempt = 0; attempt < 2; ++attempt) {
      const std::optional<PrinterFailure> failure = FailureIn(*printer, job, from);
      ASSERT_TRUE(failure) << "no fault";
      EXPECT_EQ(failure->number, error_number::kDeviceFault);
      EXPECT_EQ(failure->at, test.pageEnd);
      EXPECT_EQ(failure->resumeFrom, kJobStart);
      EXPECT_EQ(printer->Owed()->Now().lines, first.size() + 1);
      from = failure->resumeFrom;
    }
    fs::create_directory("later");
    EXPECT_FALSE(FailureIn(*printer, job, from));
    EXPECT_EQ(PdfPageCount(path), 1);
    Print(*printer, Numbered("second", 2));
    EXPECT_EQ(PdfPageCount(path), 2);
    EXPECT_EQ(PageText(path, 1), first);
    EXPECT_EQ(PageText(path, 2), Numbered("second", 2));
  }
}

TEST_F(PdfPagesTest, SomethingOtherThanAFileInTheWayIsADeviceFault) {
  fs::create_directory("printout.pdf");
  const std::unique_ptr<Printer> printer = GreenbarPrinter(pdf);
  const std::optional<PrinterFailure> failure = FailureIn(*printer, {132, {"line"}});
  ASSERT_TRUE(failure) << "no fault";
  EXPECT_EQ(failure->number, error_number::kDeviceFault);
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
    const std::optional<PrinterFailure> failure = FailureIn(*GreenbarPrinter(pdf), {132, {"line"}});
    return failure ? failure->number : 0;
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
  void Print(const PrintJob& job, JobPosition from) override {
    try {
      printer_.Print(job, from);
    } catch (const RunTimeError& failure) {
      faults.push_back(failure.number);
      clear_();
      throw;
    }
  }
  std::vector<int> faults;

 private:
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

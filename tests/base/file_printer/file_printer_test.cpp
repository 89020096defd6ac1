// The printer for a path: PRINTOUT.TXT when nothing is set, a file, device or
// FIFO that the user names, and what each of them does when it fails.
#include "base/file_printer/file_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "base/run_time_error.h"
#include "package/terminal/configured_printer.h"
#include "tests/support/printer_test_support.h"
#include "tests/support/temp_dir.h"

namespace kesp {
namespace {
using namespace std::chrono_literals;
using test::FailureIn;
using test::FailureOf;
using test::ReadFile;
using test::WriteFile;

constexpr auto kShortTimeout = 200ms;

// A job of `lines` at the width of the reports.
PrintJob Job(std::vector<std::string> lines) { return {132, std::move(lines)}; }

class FilePrinterTest : public ::testing::Test {
 protected:
  ~FilePrinterTest() override { ::unsetenv("KESP_PRINTER"); }

  // The printer for the setting; nullptr leaves the setting unset.
  static std::unique_ptr<Printer> Configured(const char* setting) {
    if (setting == nullptr) {
      ::unsetenv("KESP_PRINTER");
    } else {
      ::setenv("KESP_PRINTER", setting, 1);
    }
    return ConfiguredPrinter();
  }

  test::TempDir dir;
};

TEST_F(FilePrinterTest, WithoutASettingJobsAreAppendedToPrintoutTxtOpenedByTheFirstOne) {
  for (const char* setting : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(setting == nullptr ? "unset" : "empty");
    std::unique_ptr<Printer> printer = Configured(setting);
    EXPECT_FALSE(std::filesystem::exists("PRINTOUT.TXT"));
    printer->Print(Job({"HEADING", ""}), kJobStart);
    EXPECT_EQ(ReadFile("PRINTOUT.TXT"), "HEADING\r\n\r\n\f\r\n");
    EXPECT_TRUE(printer->FinishRun().notices.empty());
    std::filesystem::remove("PRINTOUT.TXT");
  }
}

TEST_F(FilePrinterTest, APathIsAppendedToAndLongLinesGoOutWhole) {
  WriteFile("report.txt", "earlier\r\n");
  const std::string wide(132, 'X');
  for (const std::string& line : {wide, std::string("SECOND RUN")}) {
    Configured("report.txt")->Print({80, {line}}, kJobStart);
  }
  EXPECT_EQ(ReadFile("report.txt"), "earlier\r\n" + wide + "\r\n\f\r\nSECOND RUN\r\n\f\r\n");
}

// Every failure of a printer is one of the printer's own (24, 25, 27), never
// the device I/O error whose message names the control file.
TEST_F(FilePrinterTest, ADirectoryIsADeviceFaultAndACharacterDeviceTakesOutput) {
  std::filesystem::create_directory("folder");
  EXPECT_EQ(FailureOf([] { PrinterFor("folder", kShortTimeout)->Print(Job({"LINE"}), kJobStart); }),
            error_number::kDeviceFault);
  EXPECT_EQ(FailureOf([] { PrinterFor("/dev/null", kShortTimeout)->Print(Job({"LINE"}), kJobStart); }), 0);
}

TEST_F(FilePrinterTest, AFileThatCannotBeOpenedIsADeviceFaultAtTheFirstLineAndTheRetryPrintsItOnce) {
  std::unique_ptr<Printer> printer = PrinterFor("spool/report.txt", kShortTimeout);
  const PrintJob job = Job({"LINE"});
  const std::optional<PrinterFailure> failure = FailureIn(*printer, job);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->number, error_number::kDeviceFault);
  EXPECT_EQ(failure->at, JobPosition{1});
  EXPECT_EQ(failure->resumeFrom, JobPosition{1});
  EXPECT_EQ(failure->destination, "to " + PrinterPlace("spool/report.txt"));
  std::filesystem::create_directory("spool");
  EXPECT_FALSE(FailureIn(*printer, job, failure->resumeFrom));
  EXPECT_EQ(ReadFile("spool/report.txt"), "LINE\r\n\f\r\n");
}

// A file size limit cuts a line short and then refuses the rest, as a full
// disk does; the retry sends only what is missing.
TEST_F(FilePrinterTest, ALineCutShortByAFailureIsFinishedByItsRetry) {
  FilePrinter printer("report.txt", PrinterPath::Named, kShortTimeout);
  const PrintJob job = Job({"FIRST", "SECOND"});
  const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit previousLimit{};
  ::getrlimit(RLIMIT_FSIZE, &previousLimit);
  const rlimit smallLimit{10, previousLimit.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &smallLimit);
  const std::optional<PrinterFailure> failure = FailureIn(printer, job);
  ::setrlimit(RLIMIT_FSIZE, &previousLimit);
  ::signal(SIGXFSZ, previousHandler);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->number, error_number::kDeviceFault);
  EXPECT_EQ(failure->at, JobPosition{2});
  EXPECT_EQ(failure->resumeFrom, JobPosition{2});
  EXPECT_EQ(ReadFile("report.txt"), "FIRST\r\nSEC");
  EXPECT_FALSE(FailureIn(printer, job, failure->resumeFrom));
  EXPECT_EQ(ReadFile("report.txt"), "FIRST\r\nSECOND\r\n\f\r\n");
}

// No reader within the time-out is a device timeout, and the retry finds the
// reader that has come meanwhile; the reader gets each line once.
TEST_F(FilePrinterTest, AFifoIsAPrinterThatTimesOutWithoutAReader) {
  ASSERT_EQ(::mkfifo("printer", 0644), 0);
  std::unique_ptr<Printer> printer = PrinterFor("printer", kShortTimeout);
  const PrintJob job = Job({"FIRST", "SECOND"});
  const auto start = std::chrono::steady_clock::now();
  const std::optional<PrinterFailure> failure = FailureIn(*printer, job);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);  // the time-out, not a hang
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->number, error_number::kDeviceTimeout);

  std::future<std::string> reader = std::async(std::launch::async, [] { return ReadFile("printer"); });
  EXPECT_FALSE(FailureIn(*printer, job, failure->resumeFrom));
  // Closes the FIFO, so that the reader sees its end, and says why the first try failed.
  EXPECT_EQ(printer->FinishRun().notices,
            std::vector<std::string>{"printer " + PrinterPlace("printer") + ": a FIFO with no reader for 200 ms"});
  EXPECT_EQ(reader.get(), "FIRST\r\nSECOND\r\n\f\r\n");
}

// A reader that leaves mid-job takes with it what it had not read: Return
// gives the whole job again, from its first line, to the next reader, which
// gets it whole and once.
TEST_F(FilePrinterTest, AFifoReaderThatLeavesMidJobIsGivenTheWholeJobAgain) {
  ASSERT_EQ(::mkfifo("printer", 0644), 0);
  PrintJob job = Job({});
  for (int line = 1; line <= 50; ++line) job.lines.push_back("LINE " + std::to_string(line) + std::string(100, '.'));
  const std::string bytes = job.BytesFrom(kJobStart);
  // It reads no more than it takes, as `head -c 3000` does.
  std::future<std::string> leaving = std::async(std::launch::async, [] {
    const int fd = ::open("printer", O_RDONLY);
    std::string taken(3000, '\0');
    std::size_t done = 0;
    for (ssize_t n; done < taken.size() && (n = ::read(fd, taken.data() + done, taken.size() - done)) > 0;)
      done += static_cast<std::size_t>(n);
    ::close(fd);
    return taken.substr(0, done);
  });
  std::unique_ptr<Printer> printer = PrinterFor("printer", kShortTimeout);
  const std::optional<PrinterFailure> failure = FailureIn(*printer, job);
  ASSERT_TRUE(failure) << "the reader's leaving was not noticed";
  EXPECT_EQ(failure->number, error_number::kDeviceFault);
  EXPECT_EQ(failure->resumeFrom, kJobStart);
  std::future<std::string> next = std::async(std::launch::async, [] { return ReadFile("printer"); });
  EXPECT_FALSE(FailureIn(*printer, job, failure->resumeFrom));
  EXPECT_EQ(printer->FinishRun().notices,  // closes the FIFO: the reader sees its end
            std::vector<std::string>{"printer " + PrinterPlace("printer") + ": its reader left before the end of a report"});
  EXPECT_EQ(leaving.get(), bytes.substr(0, 3000));
  EXPECT_EQ(next.get(), bytes);
  EXPECT_EQ(printer->Printed().reports, 1u);  // given twice, printed once
}

// PRINTOUT.TXT is the file of that name here: a link of that name is a device
// fault, never followed or created through, and the retry prints once the
// link has been replaced. A path the user names is followed.
TEST_F(FilePrinterTest, LinksAreRefusedForPrintoutTxtAndFollowedForANamedPath) {
  std::filesystem::create_directory("elsewhere");
  WriteFile("elsewhere/existing.txt", "kept\r\n");
  struct LinkCase {
    const char* what;
    const char* target;
  } cases[] = {{"to a file elsewhere", "elsewhere/existing.txt"}, {"dangling", "elsewhere/missing.txt"}};
  for (const LinkCase& link : cases) {
    SCOPED_TRACE(link.what);
    std::filesystem::create_symlink(link.target, "PRINTOUT.TXT");
    std::unique_ptr<Printer> printer = PrinterFor("", kShortTimeout);
    const std::optional<PrinterFailure> failure = FailureIn(*printer, Job({"LINE"}));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number, error_number::kDeviceFault);
    EXPECT_EQ(ReadFile("elsewhere/existing.txt"), "kept\r\n");
    EXPECT_FALSE(std::filesystem::exists("elsewhere/missing.txt"));
    std::filesystem::remove("PRINTOUT.TXT");
    EXPECT_FALSE(FailureIn(*printer, Job({"LINE"}), failure->resumeFrom));
    EXPECT_EQ(ReadFile("PRINTOUT.TXT"), "LINE\r\n\f\r\n");
    std::filesystem::remove("PRINTOUT.TXT");
  }
  for (const LinkCase& link : cases) {
    std::filesystem::create_symlink(link.target, "named.txt");
    PrinterFor("named.txt", kShortTimeout)->Print(Job({"NAMED"}), kJobStart);
    std::filesystem::remove("named.txt");
  }
  EXPECT_EQ(ReadFile("elsewhere/existing.txt"), "kept\r\nNAMED\r\n\f\r\n");
  EXPECT_EQ(ReadFile("elsewhere/missing.txt"), "NAMED\r\n\f\r\n");
}

// A looping tour's printer, KESP_PRINTER unset: TOUR.TXT, emptied when each
// run's printer first opens it, kept when a fault has it opened again, and
// never emptied through a link. A named destination is appended to as ever.
TEST_F(FilePrinterTest, ALoopingToursRunRewritesTourTxtButNeverThroughALink) {
  ::unsetenv("KESP_PRINTER");
  WriteFile("TOUR.TXT", "an earlier run's\r\n");
  std::unique_ptr<Printer> printer = ConfiguredPrinter(true);
  EXPECT_EQ(ReadFile("TOUR.TXT"), "an earlier run's\r\n");  // nothing opened before the first job
  printer->Print(Job({"FIRST"}), kJobStart);
  EXPECT_EQ(ReadFile("TOUR.TXT"), "FIRST\r\n\f\r\n");
  const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit previousLimit{};
  ::getrlimit(RLIMIT_FSIZE, &previousLimit);
  const rlimit smallLimit{13, previousLimit.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &smallLimit);
  const std::optional<PrinterFailure> failure = FailureIn(*printer, Job({"SECOND"}));
  ::setrlimit(RLIMIT_FSIZE, &previousLimit);
  ::signal(SIGXFSZ, previousHandler);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->number, error_number::kDeviceFault);
  EXPECT_FALSE(FailureIn(*printer, Job({"SECOND"}), failure->resumeFrom));
  EXPECT_EQ(ReadFile("TOUR.TXT"), "FIRST\r\n\f\r\nSECOND\r\n\f\r\n");

  std::filesystem::remove("TOUR.TXT");
  WriteFile("elsewhere.txt", "kept\r\n");
  std::filesystem::create_symlink("elsewhere.txt", "TOUR.TXT");
  EXPECT_EQ(FailureOf([] { ConfiguredPrinter(true)->Print(Job({"LINE"}), kJobStart); }), error_number::kDeviceFault);
  EXPECT_EQ(ReadFile("elsewhere.txt"), "kept\r\n");

  ::setenv("KESP_PRINTER", "elsewhere.txt", 1);
  ConfiguredPrinter(true)->Print(Job({"NAMED"}), kJobStart);
  EXPECT_EQ(ReadFile("elsewhere.txt"), "kept\r\nNAMED\r\n\f\r\n");
}

// The rest of a job that failed, when the run ends before its retry: one
// more try, and the lines kept in UNPRINTED.TXT when that fails too.
TEST_F(FilePrinterTest, AJobStillOwedAtTheEndOfTheRunIsKeptWhenItCannotBePrinted) {
  std::unique_ptr<Printer> printer = PrinterFor("spool/report.txt", kShortTimeout);
  EXPECT_EQ(FailureOf([&] { printer->Print(Job({"LINE"}), kJobStart); }), error_number::kDeviceFault);
  const PrinterEndReport report = printer->FinishRun();
  EXPECT_TRUE(report.failed);
  // Why, once for both tries, then what became of the lines.
  ASSERT_EQ(report.notices.size(), 2u);
  EXPECT_EQ(report.notices[0], "printer " + PrinterPlace("spool/report.txt") + ": No such file or directory (2 times)");
  EXPECT_NE(report.notices[1].find("2 lines"), std::string::npos) << report.notices[1];
  EXPECT_NE(report.notices[1].find("kept in UNPRINTED.TXT"), std::string::npos) << report.notices[1];
  EXPECT_EQ(ReadFile("UNPRINTED.TXT"), "LINE\r\n\f\r\n");

  printer = PrinterFor("spool/report.txt", kShortTimeout);
  EXPECT_EQ(FailureOf([&] { printer->Print(Job({"AGAIN"}), kJobStart); }), error_number::kDeviceFault);
  std::filesystem::create_directory("spool");
  EXPECT_FALSE(printer->FinishRun().failed);
  EXPECT_EQ(ReadFile("spool/report.txt"), "AGAIN\r\n\f\r\n");
}

}  // namespace
}  // namespace kesp

/*
 * Checks what reaches a file or a command when lines are printed, and which error number comes out
 * when they cannot be. Most tests choose the destination through KESP_PRINTER; those that need a
 * time limit or a plain file build the printer directly. A recurring pattern is to make an
 * operation fail, remove the cause and repeat the same call on the same printer, since a retry
 * must neither lose nor double a line.
 */
#include "common/printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/command_destination.h"
#include "common/file_destination.h"
#include "common/run_time_error.h"
#include "tests/support/recording_printer.h"
#include "tests/support/temp_dir.h"

namespace kesp {
namespace {
using namespace std::chrono_literals;
using test::ReadFile;
using test::WriteFile;

// The error number that `operation` fails with, 0 when it succeeds.
template <typename Operation>
int FailureOf(Operation operation) {
  // Only a RunTimeError is turned into a number; any other exception goes on and fails the test.
  try {
    operation();
  } catch (const RunTimeError& error) {
    return error.number;
  }
  return 0;
}

class PrinterTest : public ::testing::Test {
 protected:
  // The setting belongs to the whole process, so it is removed before the next test.
  ~PrinterTest() override { ::unsetenv("KESP_PRINTER"); }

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

TEST_F(PrinterTest, WithoutASettingLinesAreAppendedToPrintoutTxtOpenedOnTheFirstLine) {
  // The cast gives both elements the same type, which the braced list needs.
  for (const char* setting : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(setting == nullptr ? "unset" : "empty");
    std::unique_ptr<Printer> printer = Configured(setting);
    printer->SetWidth(132);
    // Setting the width must not create the file yet.
    EXPECT_FALSE(std::filesystem::exists("PRINTOUT.TXT"));
    printer->PrintLine("HEADING");
    printer->PrintLine("");
    printer->FormFeed();
    EXPECT_EQ(ReadFile("PRINTOUT.TXT"), "HEADING\r\n\r\n\f\r\n");
    // Output is appended, so the second setting would otherwise find the first one's lines.
    std::filesystem::remove("PRINTOUT.TXT");
  }
}

TEST_F(PrinterTest, APathIsAppendedToAndLongLinesGoOutWhole) {
  WriteFile("report.txt", "earlier\r\n");
  const std::string wide(132, 'X');
  // Each line gets a new printer, so the second shows that opening keeps what is there. The width
  // of 80 neither cuts nor wraps the 132 characters.
  for (const std::string& line : {wide, std::string("SECOND RUN")}) {
    std::unique_ptr<Printer> printer = Configured("report.txt");
    printer->SetWidth(80);
    printer->PrintLine(line);
  }
  EXPECT_EQ(ReadFile("report.txt"), "earlier\r\n" + wide + "\r\nSECOND RUN\r\n");
}

TEST_F(PrinterTest, OnlyRegularFilesAndCharacterDevicesTakeOutput) {
  std::filesystem::create_directory("folder");
  ASSERT_EQ(::mkfifo("fifo", 0644), 0);
  const struct {
    const char* setting;
    int failure;
  } cases[] = {{"folder", error_number::kDeviceIoError},
               {"fifo", error_number::kDeviceIoError},
               {"/dev/null", 0}};
  for (const auto& destination : cases) {
    SCOPED_TRACE(destination.setting);
    std::unique_ptr<Printer> printer = Configured(destination.setting);
    // Configuring succeeds for all three; the kind of destination is judged when the first line is
    // printed.
    EXPECT_EQ(FailureOf([&] { printer->PrintLine("LINE"); }), destination.failure);
  }
}

TEST_F(PrinterTest, AFileThatCannotBeOpenedIsADeviceFaultAndTheRetryPrintsTheLineOnce) {
  std::unique_ptr<Printer> printer = Configured("spool/report.txt");
  EXPECT_EQ(FailureOf([&] { printer->PrintLine("LINE"); }), error_number::kDeviceFault);
  std::filesystem::create_directory("spool");
  EXPECT_EQ(FailureOf([&] { printer->PrintLine("LINE"); }), 0);
  EXPECT_EQ(ReadFile("spool/report.txt"), "LINE\r\n");
}

// A file size limit cuts a line short and then refuses the rest, as a full
// disk does; the retry sends only what is missing.
TEST_F(PrinterTest, ALineCutShortByAFailureIsFinishedByItsRetry) {
  std::unique_ptr<Printer> printer = FilePrinter("report.txt");
  printer->PrintLine("FIRST");
  // SIGXFSZ would end the process by default; ignored, it lets the write fail with an error
  // instead.
  const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit previousLimit{};
  ::getrlimit(RLIMIT_FSIZE, &previousLimit);
  // "FIRST" with its line end takes 7 of the 10 bytes, which leaves room for "SEC".
  const rlimit smallLimit{10, previousLimit.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &smallLimit);
  // The result is only stored here, because the limit and the handler apply to the whole process
  // and are restored before anything is checked.
  const int failure = FailureOf([&] { printer->PrintLine("SECOND"); });
  ::setrlimit(RLIMIT_FSIZE, &previousLimit);
  ::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(failure, error_number::kDeviceFault);
  EXPECT_EQ(ReadFile("report.txt"), "FIRST\r\nSEC");
  // The caller repeats the whole line, yet only "OND" and the line end are added.
  EXPECT_EQ(FailureOf([&] { printer->PrintLine("SECOND"); }), 0);
  EXPECT_EQ(ReadFile("report.txt"), "FIRST\r\nSECOND\r\n");
}

TEST_F(PrinterTest, ACommandReceivesTheOutputAndItsWordsAreSplitOnBlanks) {
  WriteFile("spooled.txt", "earlier\r\n");
  {
    // Two blanks and a tab separate the words, so runs of blanks must not yield empty arguments.
    // With -a, tee keeps the earlier line.
    std::unique_ptr<Printer> printer = Configured("|tee  -a\tspooled.txt");
    printer->SetWidth(132);
    printer->PrintLine("ONE");
    printer->FormFeed();
  }  // closing the pipe ends tee, which is waited for
  EXPECT_EQ(ReadFile("spooled.txt"), "earlier\r\nONE\r\n\f\r\n");
}

TEST_F(PrinterTest, ACommandThatCannotBeStartedIsADeviceFaultEveryTime) {
  // The last two settings hold no command word at all, and fail in the same way.
  for (const char* setting : {"|kesp-no-such-printer-command -x", "|", "|  "}) {
    SCOPED_TRACE(setting);
    std::unique_ptr<Printer> printer = Configured(setting);
    EXPECT_EQ(FailureOf([&] { printer->PrintLine("LINE"); }), error_number::kDeviceFault);
    EXPECT_EQ(FailureOf([&] { printer->FormFeed(); }), error_number::kDeviceFault);
  }
}

// dd ends at once while the folder for its output is missing; once the folder
// exists, the command started for the retry takes the output.
TEST_F(PrinterTest, ACommandThatEndsIsADeviceFaultAndIsStartedAgainForTheRetry) {
  std::unique_ptr<Printer> printer = CommandPrinter("dd of=spool/report.txt", 1s);
  int failure = 0;
  // A line can still enter the pipe before dd has ended, so the first failure may come late. 500
  // attempts with 10 ms between them allow about 5 seconds.
  for (int attempt = 0; attempt < 500 && failure == 0; ++attempt) {
    failure = FailureOf([&] { printer->PrintLine("FIRST"); });
    if (failure == 0) std::this_thread::sleep_for(10ms);  // until the pipe is found broken
  }
  EXPECT_EQ(failure, error_number::kDeviceFault);
  std::filesystem::create_directory("spool");
  EXPECT_EQ(FailureOf([&] { printer->PrintLine("FIRST"); }), 0);
  printer->PrintLine("SECOND");
  // Closes the pipe so that dd can finish the file before it is read.
  printer.reset();
  EXPECT_EQ(ReadFile("spool/report.txt"), "FIRST\r\nSECOND\r\n");
}

TEST_F(PrinterTest, ACommandThatStopsReadingIsADeviceTimeout) {
  // sleep never reads its input, so the pipe fills up. The 100 ms limit is short against the 3
  // seconds, which leaves the command running for the second timeout.
  std::unique_ptr<Printer> printer = CommandPrinter("sleep 3", 100ms);
  const std::string wide(132, 'X');
  int failure = 0;
  // 5000 lines of 134 bytes make 670,000 bytes, far more than the usual 64 KiB of a Linux pipe.
  for (int line = 0; line < 5000 && failure == 0; ++line) {
    failure = FailureOf([&] { printer->PrintLine(wide); });
  }
  EXPECT_EQ(failure, error_number::kDeviceTimeout);
  // Still running, so the retry waits for it again rather than starting another.
  EXPECT_EQ(FailureOf([&] { printer->PrintLine(wide); }), error_number::kDeviceTimeout);
}

TEST(RecordingPrinterTest, TheChosenOperationFailsUntilItsFailuresAreUsedUp) {
  test::RecordingPrinter printer;
  printer.SetWidth(132);
  // Operations count from 0 and SetWidth is not one of them, so 1 is the line "B", which fails
  // twice.
  printer.FailOn(1, error_number::kOutOfPaper, 2);
  printer.PrintLine("A");
  EXPECT_EQ(FailureOf([&] { printer.PrintLine("B"); }), error_number::kOutOfPaper);
  EXPECT_EQ(FailureOf([&] { printer.PrintLine("B"); }), error_number::kOutOfPaper);
  EXPECT_EQ(FailureOf([&] { printer.PrintLine("B"); }), 0);
  printer.FormFeed();
  EXPECT_EQ(printer.lines, (std::vector<std::string>{"A", "B", "\f"}));
  // Failed attempts count too: one for "A", three for "B" and one for the form feed.
  EXPECT_EQ(printer.attempts, 5);
  EXPECT_EQ(printer.width, 132);
}

}  // namespace
}  // namespace kesp

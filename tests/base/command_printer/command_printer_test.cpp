// The printer for a command: each job given whole to a command started for
// it at its form feed; a failed job given whole again on Return; a job left
// over at the end of the run; no command ever left behind.
#include "base/command_printer/command_printer.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/file_printer/file_printer.h"
#include "base/posix_files/posix_files.h"
#include "base/request_codes.h"
#include "framework/program.h"
#include "package/programs/programs.h"
#include "tests/support/printer_test_support.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_for.h"

namespace kesp {
namespace {
using namespace std::chrono_literals;
using test::FailureIn;
using test::FailureOf;
using test::NoChildLeft;
using test::ReadFile;
using test::RowText;
using test::WriteFile;
using test::WriteScript;

// Short, so that the time-outs cost little, and long enough for a stand-in
// script to start, take a report and end on a busy machine.
constexpr auto kTimeout = 500ms;

// A job of `lines` at the width of the reports.
PrintJob Job(std::vector<std::string> lines) { return {132, std::move(lines)}; }

using test::HandlerMessage;
using test::kFaultMessage;
using test::kTimeoutMessage;
using test::PrintReport;
using test::ReportBytes;

class CommandPrinterTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(NoChildLeft()); }
  test::TempDir dir;
};

TEST_F(CommandPrinterTest, EachJobGoesWholeToACommandStartedForIt) {
  WriteFile("spooled.txt", "earlier\r\n");
  CommandPrinter printer("tee  -a\tspooled.txt", kTimeout);
  printer.Print(Job({"ONE"}), kJobStart);
  EXPECT_EQ(ReadFile("spooled.txt"), "earlier\r\nONE\r\n\f\r\n");
  printer.Print(Job({"TWO"}), kJobStart);
  EXPECT_EQ(ReadFile("spooled.txt"), "earlier\r\nONE\r\n\f\r\nTWO\r\n\f\r\n");
  EXPECT_TRUE(printer.FinishRun().notices.empty());
}

// The job goes to the command at its form feed, and Return gives it whole to
// a new command.
TEST_F(CommandPrinterTest, AnEmptyCommandIsADeviceFaultAtTheFormFeedThatOwesTheWholeJob) {
  for (const char* command : {"", "  \t"}) {
    CommandPrinter printer(command, kTimeout);
    const PrintJob job = Job({"LINE"});
    const std::optional<PrinterFailure> failure = FailureIn(printer, job);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number, error_number::kDeviceFault);
    EXPECT_EQ(failure->at, job.FormFeed());
    EXPECT_EQ(failure->resumeFrom, kJobStart);
    EXPECT_EQ(printer.Owed()->Now().bytes, "LINE\r\n\f\r\n");
  }
}

// A failure says, apart, what failed where: the command's status, where the
// printer prints, and the last of what the command wrote on its standard error.
TEST_F(CommandPrinterTest, AFailedJobSaysWhyWhereAndWhatTheCommandWroteOnItsStandardError) {
  WriteScript("complains", "cat >/dev/null\necho out of toner >&2\nexit 2");
  CommandPrinter printer("./complains", kTimeout);
  const std::optional<PrinterFailure> failure = FailureIn(printer, Job({"LINE"}));
  ASSERT_TRUE(failure);
  EXPECT_STREQ(failure->what(), "printer command ./complains: ended with status 2 (25)");
  EXPECT_EQ(failure->destination, "through ./complains");
  EXPECT_EQ(failure->printer, "printer command ./complains");
  EXPECT_EQ(failure->reason, "ended with status 2");
  EXPECT_EQ(failure->standardError, "out of toner\n");
}

// A stand-in printer command: it behaves as the failing command until the
// file "mended" appears, and then appends what it reads to printed.txt.
std::string StandIn(const std::string& behaviour) {
  return "[ -e mended ] && exec cat >> printed.txt\n" + behaviour;
}

struct FaultCase {
  std::string name;
  std::string behaviour;  // empty: the command does not exist until it is mended
  std::string message;    // what the error handler shows at the report's form feed
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class PrinterCommandFaultTest : public CommandPrinterTest, public ::testing::WithParamInterface<FaultCase> {};

// The detail report, through the real KESPDMO1 and its error handler: the
// fault shows at the form feed, the test mends the command while the message
// waits, and Return gives the whole job to a new command.
TEST_P(PrinterCommandFaultTest, PrintFaultMendAndReturnPrintEveryLineOnceInOrder) {
  const FaultCase& c = GetParam();
  const std::string report = ReportBytes(requests::PRS1);
  if (!c.behaviour.empty()) WriteScript("stand-in", StandIn(c.behaviour));
  CommandPrinter printer("./stand-in", kTimeout);
  std::vector<std::string> messages;
  const auto mendAtTheMessage = [&](const Console& console) {
    const std::string message = HandlerMessage(console);
    if (message.empty()) return;
    messages.push_back(message);
    if (c.behaviour.empty()) WriteScript("stand-in", StandIn("exit 1"));
    WriteFile("mended", "");
  };
  EXPECT_TRUE(PrintReport(printer, requests::PRS1, mendAtTheMessage, {keys::Enter}));
  EXPECT_EQ(messages, std::vector<std::string>{c.message});
  EXPECT_EQ(ReadFile("printed.txt"), report);
}

INSTANTIATE_TEST_SUITE_P(
    EachWayToFail, PrinterCommandFaultTest,
    ::testing::Values(FaultCase{"FailsLikeFalse", "exit 1", kFaultMessage},
                      FaultCase{"TakesNothingLikeTrue", "exit 0", kFaultMessage},
                      FaultCase{"ReadsOneHundredBytesLikeHead", "exec head -c 100 >/dev/null", kFaultMessage},
                      FaultCase{"EndsByASignal", "kill -KILL $$", kFaultMessage},
                      FaultCase{"NeverReads", "exec sleep 30", kTimeoutMessage},
                      FaultCase{"NeverReadsAndIgnoresSigterm", "trap '' TERM\nexec sleep 30", kTimeoutMessage},
                      FaultCase{"SleepsBeforeItReads", "sleep 3\nexec cat >/dev/null", kTimeoutMessage},
                      FaultCase{"DoesNotExist", "", kFaultMessage}),
    [](const ::testing::TestParamInfo<FaultCase>& instance) { return instance.param.name; });

std::vector<std::string> SortedLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// A spooler reads to the end of its input before it prints anything: each
// report is there as soon as the shell's Print Menu is back.
TEST_F(CommandPrinterTest, ASpoolerHasEachReportAsSoonAsThePrintMenuIsBack) {
  const std::string detail = ReportBytes(requests::PRS1);
  const std::string subdivision = ReportBytes(requests::PRS2);
  test::WatchedBackend backend;
  std::vector<std::string> spooledAtThePrintMenu;
  backend.onWait = [&](const Console& console) {
    bool printMenu = false;
    for (int row = 1; row <= kScreenRows; ++row) printMenu |= RowText(console, row).find("Print Menu") != std::string::npos;
    const std::string spooled = std::filesystem::exists("spooled.txt") ? ReadFile("spooled.txt") : "";
    if (printMenu && (spooledAtThePrintMenu.empty() || spooledAtThePrintMenu.back() != spooled))
      spooledAtThePrintMenu.push_back(spooled);
  };
  // The Print Menu, the detail report, then the subdivision report.
  backend.Script({keys::Down, keys::Down, keys::Enter, keys::Enter, keys::Enter, Key::Char('p')});
  backend.Script({keys::Down, keys::Enter, keys::Enter, Key::Char('p')});
  Console console(backend);
  CommandPrinter printer("sort -o spooled.txt", 5s);
  PosixFiles files;
  Machine machine{console, printer, files, PackagePrograms(), {}};
  EXPECT_THROW(RunPackage(machine, programs::KESPMENU), ScriptEnded);
  ASSERT_EQ(spooledAtThePrintMenu.size(), 3u);
  EXPECT_EQ(spooledAtThePrintMenu[0], "");
  EXPECT_EQ(SortedLines(spooledAtThePrintMenu[1]), SortedLines(detail));
  EXPECT_EQ(SortedLines(spooledAtThePrintMenu[2]), SortedLines(subdivision));
}

// At the end of the run there is nobody left to ask: a job that failed goes
// once more, and where that fails too its lines are kept in UNPRINTED.TXT
// beside what an earlier run kept there, and the report marks the run failed.
TEST_F(CommandPrinterTest, AJobLeftAtTheEndOfTheRunGoesOnceMoreOrIsKeptInUnprintedTxt) {
  WriteScript("stand-in", StandIn(": > mended\nexit 1"));  // fails once, then works
  struct EndCase {
    std::string what;
    std::string command;
    std::function<void()> before;
    bool failed;
    std::string times;   // how many times the command failed, as its notice says it
    std::string notice;  // a part of the last notice
    std::string unprinted;
    std::string unkept;  // the lines for standard error
  } cases[] = {
      {"a command that works the second time", "./stand-in", [] {}, false, "", "", "", ""},
      {"a failing command", "false", [] { WriteFile("UNPRINTED.TXT", "EARLIER\r\n"); }, true, " (2 times)",
       "the printer did not take the last 3 lines (printer command false: ended with status 1 (25)); they are kept in "
       "UNPRINTED.TXT",
       "EARLIER\r\nCUT\r\nOFF\r\n\f\r\n", ""},
      {"UNPRINTED.TXT a dangling link", "false", [] { std::filesystem::create_symlink("elsewhere.txt", "UNPRINTED.TXT"); },
       true, " (2 times)", "could not be kept in UNPRINTED.TXT (not a regular file), so here they are:", "",
       "CUT\r\nOFF\r\n\f\r\n"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    CommandPrinter printer(c.command, kTimeout);
    EXPECT_EQ(FailureOf([&] { printer.Print(Job({"CUT", "OFF"}), kJobStart); }), error_number::kDeviceFault);
    const PrinterEndReport report = printer.FinishRun();
    EXPECT_EQ(report.failed, c.failed);
    // Why the command failed, once with how often, then what became of the lines.
    ASSERT_EQ(report.notices.size(), c.notice.empty() ? 1u : 2u);
    EXPECT_EQ(report.notices[0], "printer command " + c.command + ": ended with status 1" + c.times);
    if (c.notice.empty()) {
      EXPECT_EQ(ReadFile("printed.txt"), "CUT\r\nOFF\r\n\f\r\n");
    } else {
      EXPECT_NE(report.notices[1].find(c.notice), std::string::npos) << report.notices[1];
    }
    EXPECT_EQ(report.unkeptLines, c.unkept);
    EXPECT_EQ(std::filesystem::is_regular_file("UNPRINTED.TXT") ? ReadFile("UNPRINTED.TXT") : "", c.unprinted);
    EXPECT_FALSE(std::filesystem::exists("elsewhere.txt"));
    std::filesystem::remove("UNPRINTED.TXT");
  }
}

// Whether process `pid` has gone (or is only a zombie, waiting to be reaped
// by whoever inherited it).
bool Gone(pid_t pid) {
  if (::kill(pid, 0) != 0) return errno == ESRCH;
  std::istringstream stat(ReadFile("/proc/" + std::to_string(pid) + "/stat"));
  std::string field;
  for (int i = 0; i < 3; ++i) stat >> field;
  return field == "Z";
}

// The command's own children are ended with it, however the job went: a
// command that started a long sleep and was ended for taking nothing, and
// one that printed and left a sleep behind.
TEST_F(CommandPrinterTest, WhatACommandStartedIsEndedWithIt) {
  for (const char* behaviour : {"sleep 31 & echo $! > sleep.pid\nwait", "sleep 31 & echo $! > sleep.pid\ncat >/dev/null"}) {
    SCOPED_TRACE(behaviour);
    WriteScript("forking", behaviour);
    CommandPrinter printer("./forking", kTimeout);
    FailureOf([&] { printer.Print(Job({"LINE"}), kJobStart); });
    const pid_t sleeper = std::stoi(ReadFile("sleep.pid"));
    EXPECT_TRUE(test::WaitFor([&] { return Gone(sleeper); }, 5s));
    printer.FinishRun();
    std::filesystem::remove("UNPRINTED.TXT");
  }
}

// The time-out counts from the command's last progress: a reader that takes
// a little of the job each second, more slowly than the whole time-out, gets
// it all, printed once. Each pause is far shorter than the time-out, however
// busy the machine.
TEST_F(CommandPrinterTest, ASlowReaderThatKeepsReadingIsNeverEnded) {
  WriteScript("slow", ": >> printed.txt\n"
                      "while :; do before=$(wc -c < printed.txt); head -c 512 >> printed.txt\n"
                      "  [ \"$(wc -c < printed.txt)\" -eq \"$before\" ] && break; sleep 1; done");
  CommandPrinter printer("./slow", kPrinterTimeout);
  PrintJob job = Job({});
  for (int line = 1; line <= 40; ++line) job.lines.push_back("LINE " + std::to_string(line) + std::string(60, '.'));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(FailureOf([&] { printer.Print(job, kJobStart); }), 0);
  EXPECT_GT(std::chrono::steady_clock::now() - start, kPrinterTimeout);  // slower than the time-out in all
  EXPECT_EQ(ReadFile("printed.txt"), job.BytesFrom(kJobStart));
}

volatile sig_atomic_t endSignalHandled = 0;
volatile sig_atomic_t commandGoneWhenHandled = 0;

// A signal that ends the run (here SIGTERM, as the terminal's handler takes
// it) while a command has the job: the command is ended and reaped first,
// then the signal takes effect.
TEST_F(CommandPrinterTest, ASignalThatEndsTheRunEndsTheCommandBeforeItTakesEffect) {
  struct sigaction handler {}, previous{};
  handler.sa_handler = [](int) {
    commandGoneWhenHandled = NoChildLeft();
    endSignalHandled = 1;
  };
  ::sigaction(SIGTERM, &handler, &previous);
  CommandPrinter printer("sleep 30", 10s);
  const pthread_t printing = ::pthread_self();
  // Sent once the command runs, while the form feed gives it the job.
  std::thread sender([printing] {
    test::WaitFor(test::AChildRuns);
    ::pthread_kill(printing, SIGTERM);
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(FailureOf([&] { printer.Print(Job({"LINE"}), kJobStart); }), error_number::kDeviceFault);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  sender.join();
  ::sigaction(SIGTERM, &previous, nullptr);
  EXPECT_TRUE(endSignalHandled);
  EXPECT_TRUE(commandGoneWhenHandled);
}

}  // namespace
}  // namespace kesp

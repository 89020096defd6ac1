// Whatever a printer does, nothing of a report is lost: the run ends while a
// printer fault waits for Return (here the keys run out, as when the
// terminal goes), and then the destination and UNPRINTED.TXT hold every line
// of the report at least once, UNPRINTED.TXT exactly the lines owed; and
// why the printer failed is said, by a signal handler at the fault as much
// as at the end of the run, each distinct failure once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "base/request_codes.h"
#include "package/terminal/configured_printer.h"
#include "tests/support/printer_test_support.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {
using namespace std::chrono_literals;

constexpr auto kTimeout = 500ms;

std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string FileOrNothing(const std::string& name) {
  return std::filesystem::is_regular_file(name) ? ReadFile(name) : std::string();
}

// A reader of the FIFO `name` that takes `bytes` of it and leaves.
std::thread ReaderThatLeaves(const std::string& name, std::size_t bytes, std::string& read) {
  return std::thread([name, bytes, &read] {
    const int fd = ::open(name.c_str(), O_RDONLY);
    std::string got(bytes, '\0');
    std::size_t done = 0;
    for (ssize_t n; done < bytes && (n = ::read(fd, got.data() + done, bytes - done)) > 0;) done += static_cast<std::size_t>(n);
    got.resize(done);
    read = got;
    ::close(fd);
  });
}

struct OwedCase {
  std::string name;
  std::string setting;     // KESP_PRINTER
  std::string message;     // what the error handler shows
  bool ownedFromALine;     // what is owed starts where the destination stops, not at the report's start
  // Why it failed, "{folder}" for the test's folder and "{bytes}" for the
  // report's size: what a signal handler says while the fault's message
  // waits, then the lines at the end of the run, after its last try.
  std::string atTheFault;
  std::vector<std::string> atTheEnd;
  std::string script = {};  // the printer command ./stand-in, where the case has one
};

std::string Filled(std::string text, const std::string& report) {
  const std::string folder = std::filesystem::current_path().string();
  for (std::size_t at; (at = text.find("{folder}")) != std::string::npos;) text.replace(at, 8, folder);
  for (std::size_t at; (at = text.find("{bytes}")) != std::string::npos;) text.replace(at, 7, std::to_string(report.size()));
  return text;
}

void PrintTo(const OwedCase& c, std::ostream* out) { *out << c.name; }

class OwedLinesTest : public ::testing::TestWithParam<OwedCase> {
 protected:
  TempDir dir;
};

TEST_P(OwedLinesTest, TheDestinationAndUnprintedTxtHoldEveryLineAndUnprintedTxtTheOwedOnes) {
  const OwedCase& c = GetParam();
  const std::string report = ReportBytes(requests::PRS1);
  std::string delivered;  // what a FIFO's reader took
  std::thread reader;
  if (c.name == "FifoWithoutAReader" || c.name == "FifoWhoseReaderLeaves") {
    ASSERT_EQ(::mkfifo("printer.fifo", 0600), 0);
  }
  if (c.name == "FifoWhoseReaderLeaves") reader = ReaderThatLeaves("printer.fifo", 3000, delivered);
  if (c.name == "DirectoryForPrintoutTxt") std::filesystem::create_directory("PRINTOUT.TXT");
  if (!c.script.empty()) WriteScript("stand-in", c.script);
  // A file that fills up part of the way through the report.
  const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit previousLimit{};
  ::getrlimit(RLIMIT_FSIZE, &previousLimit);
  if (c.name == "FileThatFillsUp") {
    const rlimit limit{3000, previousLimit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }

  const std::unique_ptr<Printer> printer = PrinterFor(c.setting, kTimeout);
  std::vector<std::string> messages;
  const bool ended = PrintReport(*printer, requests::PRS1, [&](const Console& console) {
    if (const std::string message = HandlerMessage(console); !message.empty()) messages.push_back(message);
  });
  ::setrlimit(RLIMIT_FSIZE, &previousLimit);  // for UNPRINTED.TXT to take the lines
  ::signal(SIGXFSZ, previousHandler);
  const PrinterNotices::Snapshot atTheFault = printer->Notices()->Now();
  EXPECT_EQ(std::vector<std::string>(atTheFault.lines, atTheFault.lines + atTheFault.count),
            std::vector<std::string>{Filled(c.atTheFault, report)});
  if (c.name == "FileThatFillsUp") {
    // The last try at the end of the run finds a folder where the file was.
    delivered = ReadFile("report.txt");
    std::filesystem::remove("report.txt");
    std::filesystem::create_directory("report.txt");
  }
  const PrinterEndReport end = printer->FinishRun();
  if (reader.joinable()) reader.join();

  EXPECT_FALSE(ended);  // the fault's message was waiting when the keys ran out
  EXPECT_EQ(messages, std::vector<std::string>{c.message});
  const std::string unprinted = FileOrNothing("UNPRINTED.TXT");
  // What is owed: the whole report, or the lines from the one the file stopped in.
  const std::size_t owedFrom = c.ownedFromALine ? report.rfind('\n', delivered.size() - 1) + 1 : 0;
  EXPECT_EQ(unprinted, report.substr(owedFrom));
  EXPECT_TRUE(report.starts_with(delivered));
  std::set<std::string> held;
  for (const std::string& file : {delivered, unprinted})
    for (const std::string& line : LinesOf(file)) held.insert(line);
  for (const std::string& line : LinesOf(report)) EXPECT_TRUE(held.contains(line)) << line;
  EXPECT_TRUE(end.failed);
  const std::string count = "the printer did not take the last " + std::to_string(LinesOf(unprinted).size()) + " lines";
  ASSERT_EQ(end.notices.size(), c.atTheEnd.size() + 1);
  for (std::size_t line = 0; line < c.atTheEnd.size(); ++line) EXPECT_EQ(end.notices[line], Filled(c.atTheEnd[line], report));
  EXPECT_EQ(end.notices.back().rfind(count, 0), 0u) << end.notices.back();
}

INSTANTIATE_TEST_SUITE_P(
    EachPrinterFault, OwedLinesTest,
    ::testing::Values(
        OwedCase{"FifoWithoutAReader", "printer.fifo", kTimeoutMessage, false,
                 "printer printer.fifo in {folder}: a FIFO with no reader for 500 ms",
                 {"printer printer.fifo in {folder}: a FIFO with no reader for 500 ms (2 times)"}},
        OwedCase{"FifoWhoseReaderLeaves", "printer.fifo", kFaultMessage, false,
                 "printer printer.fifo in {folder}: its reader left before the end of a report",
                 {"printer printer.fifo in {folder}: its reader left before the end of a report",
                  "printer printer.fifo in {folder}: a FIFO with no reader for 500 ms"}},
        OwedCase{"DirectoryForPrintoutTxt", "", kFaultMessage, false,
                 "printer PRINTOUT.TXT in {folder}: Is a directory",
                 {"printer PRINTOUT.TXT in {folder}: Is a directory (2 times)"}},
        OwedCase{"FileThatFillsUp", "report.txt", kFaultMessage, true, "printer report.txt in {folder}: File too large",
                 {"printer report.txt in {folder}: File too large", "printer report.txt in {folder}: Is a directory"}},
        OwedCase{"CommandThatFails", "|false", kFaultMessage, false, "printer command false: ended with status 1",
                 {"printer command false: ended with status 1 (2 times)"}},
        OwedCase{"CommandKilledAfterItComplained", "|./stand-in", kFaultMessage, false,
                 "printer command ./stand-in: ended by signal 9; its standard error ended:\n  out of \\x1b[1mtoner",
                 {"printer command ./stand-in: ended by signal 9 (2 times); its standard error ended:\n"
                  "  out of \\x1b[1mtoner"},
                 "cat >/dev/null\nprintf 'out of \\033[1mtoner\\n' >&2\nkill -KILL $$"},
        OwedCase{"CommandThatNeverReads", "|sleep 30", kTimeoutMessage, false,
                 "printer command sleep: read 0 bytes of {bytes} bytes, then nothing for 500 ms",
                 {"printer command sleep: read 0 bytes of {bytes} bytes, then nothing for 500 ms (2 times)"}},
        OwedCase{"PdfDocumentInAMissingFolder", "missing/printout.pdf", kFaultMessage, false,
                 "printer missing/printout.pdf in {folder}: cannot make a file beside missing/printout.pdf: No such "
                 "file or directory",
                 {"printer missing/printout.pdf in {folder}: cannot make a file beside missing/printout.pdf: No such "
                  "file or directory (2 times)"}}),
    [](const ::testing::TestParamInfo<OwedCase>& instance) { return instance.param.name; });

}  // namespace
}  // namespace kesp::test

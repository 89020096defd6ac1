// A file that stops taking a report at a heading line, at a body line and at
// the form feed (a file size limit, as a full disk does), through KESPDMO1
// and its error handler. After Return the file holds the report exactly as
// it prints without a fault; when the run ends while the fault's message
// waits, the file and UNPRINTED.TXT hold it between them, UNPRINTED.TXT from
// the line the file stopped in.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/file_printer/file_printer.h"
#include "base/request_codes.h"
#include "tests/support/printer_test_support.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {
using namespace std::chrono_literals;

// The file size limit, for this process, while it lasts; a write past it
// fails, SIGXFSZ ignored.
class FileSizeLimit {
 public:
  FileSizeLimit() : previousHandler_(::signal(SIGXFSZ, SIG_IGN)) { ::getrlimit(RLIMIT_FSIZE, &previous_); }
  ~FileSizeLimit() {
    Lift();
    ::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  void Set(std::size_t bytes) {
    const rlimit limit{bytes, previous_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  void Lift() { ::setrlimit(RLIMIT_FSIZE, &previous_); }

 private:
  sighandler_t previousHandler_;
  rlimit previous_{};
};

struct StepCase {
  const char* step;
  std::size_t (*fileTakes)(std::size_t reportBytes);  // the bytes the file takes of the report
};

// The detail report's lines have 134 bytes each with their CR LF.
const StepCase kSteps[] = {
    {"the first heading line", [](std::size_t) -> std::size_t { return 100; }},
    {"a body line", [](std::size_t) -> std::size_t { return 3000; }},
    {"the form feed", [](std::size_t bytes) { return bytes - 2; }},
};

class JobFaultTest : public ::testing::TestWithParam<StepCase> {
 protected:
  // KESPDMO1 prints the detail report into report.txt, which stops taking
  // it where the case says; `atTheMessage` acts while the fault's message
  // waits, before `keys`. The run's end, and the messages the handler showed.
  bool PrintWithTheFault(FilePrinter& printer, const std::function<void()>& atTheMessage,
                         std::initializer_list<Key> keys) {
    bool limited = false;
    return PrintReport(
        printer, requests::PRS1,
        [&](const Console& console) {
          if (!limited) limit.Set(GetParam().fileTakes(report.size()));  // once the control file is read
          limited = true;
          if (const std::string message = HandlerMessage(console); !message.empty()) {
            messages.push_back(message);
            atTheMessage();
          }
        },
        keys);
  }

  TempDir dir;
  const std::string report = ReportBytes(requests::PRS1);
  FileSizeLimit limit;
  std::vector<std::string> messages;
};

TEST_P(JobFaultTest, ReturnPrintsTheRestOfTheReportEveryLineOnce) {
  FilePrinter printer("report.txt", PrinterPath::Named, 5s);
  EXPECT_TRUE(PrintWithTheFault(printer, [&] { limit.Lift(); }, {keys::Enter}));
  EXPECT_EQ(messages, std::vector<std::string>{kFaultMessage});
  EXPECT_EQ(ReadFile("report.txt"), report);
  EXPECT_EQ(printer.FinishRun().notices,
            std::vector<std::string>{"printer " + PrinterPlace("report.txt") + ": File too large"});
  EXPECT_FALSE(std::filesystem::exists("UNPRINTED.TXT"));
}

TEST_P(JobFaultTest, ARunEndedAtTheMessageOwesTheReportFromTheLineTheFileStoppedIn) {
  FilePrinter printer("report.txt", PrinterPath::Named, 5s);
  EXPECT_FALSE(PrintWithTheFault(printer, [] {}, {}));
  limit.Lift();  // for UNPRINTED.TXT to take the lines
  EXPECT_EQ(messages, std::vector<std::string>{kFaultMessage});
  const std::string printed = ReadFile("report.txt");
  EXPECT_EQ(printed, report.substr(0, GetParam().fileTakes(report.size())));
  const std::string owed = report.substr(printed.rfind('\n') == std::string::npos ? 0 : printed.rfind('\n') + 1);
  EXPECT_EQ(printer.Owed()->Now().bytes, owed);  // what a signal that ends the run keeps
  // The last try at the end of the run finds a folder where the file was.
  std::filesystem::remove("report.txt");
  std::filesystem::create_directory("report.txt");
  EXPECT_TRUE(printer.FinishRun().failed);
  EXPECT_EQ(ReadFile("UNPRINTED.TXT"), owed);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, JobFaultTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& instance) {
                           std::string name;
                           for (const char c : std::string(instance.param.step))
                             if (c != ' ') name += c;
                           return name;
                         });

}  // namespace
}  // namespace kesp::test

// A printout as one print job through the error handler: a fault is reported
// in the section of the step that failed, and Return goes on from where the
// printer says.
#include "framework/printout.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/program_end.h"
#include "tests/framework/error_handler_fixture.h"
#include "tests/support/screen_text.h"

namespace kesp {
namespace {
using test::RowText;

// A printer whose calls meet `faults` in turn; the calls after them print.
class ScriptedPrinter : public Printer {
 public:
  struct Fault {
    JobPosition at, resumeFrom;
    int number;
  };
  std::vector<Fault> faults;
  std::vector<JobPosition> froms;  // where each call began

  void Print(const PrintJob&, JobPosition from) override {
    froms.push_back(from);
    if (froms.size() > faults.size()) return;
    const Fault& fault = faults[froms.size() - 1];
    throw PrinterFailure(DestinationFault(fault.number, "it failed"), fault.at, fault.resumeFrom,
                         {"to the test", "the test's printer"});
  }
};

const PrintJob kJob{132, {"HEADING 1", "HEADING 2", "BODY 1", "BODY 2"}};
constexpr PrintSections kSections{.width = 1000, .heading = 1100, .headingLines = 2, .body = 1200, .formFeed = 1300};

class PrintOutTest : public ErrorHandlerTest {
 protected:
  void Print() {
    ErrorHandler errors = Handler(HandlerVariant::Full);
    PrintOut(errors, console, printer, kJob, kSections);
  }

  ScriptedPrinter printer;
};

TEST_F(PrintOutTest, AFaultIsReportedInTheSectionOfTheStepThatFailed) {
  struct SectionCase {
    const char* step;
    JobPosition at;
    int section;
  };
  const SectionCase cases[] = {
      {"width", kJobStart, 1000},        {"first heading line", JobPosition{1}, 1100},
      {"last heading line", JobPosition{2}, 1100}, {"first body line", JobPosition{3}, 1200},
      {"last body line", JobPosition{4}, 1200},    {"form feed", kJob.FormFeed(), 1300},
  };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.step);
    printer = {};
    printer.faults = {{c.at, c.at, error_number::kDeviceIoError}};
    backend.Script({});
    EXPECT_THROW(Print(), ScriptEnded);  // the final line waits for Return
    const std::string line = SystemErrorLine(error_number::kDeviceIoError, c.section, programName);
    EXPECT_EQ(RowText(console, 24, 3, static_cast<int>(line.size())), line);
  }
}

TEST_F(PrintOutTest, ReturnGoesOnFromWhereEachFailureSaysUntilTheJobIsPrinted) {
  // A line that fails and goes on from itself, then a form feed after which
  // the destination takes the whole job again.
  printer.faults = {{JobPosition{3}, JobPosition{3}, error_number::kDeviceTimeout},
                    {kJob.FormFeed(), kJobStart, error_number::kDeviceFault}};
  backend.Script({keys::Enter, keys::Enter});
  Print();
  EXPECT_EQ(printer.froms, (std::vector<JobPosition>{kJobStart, JobPosition{3}, kJobStart}));
  EXPECT_TRUE(backend.ScriptDone());
  EXPECT_EQ(backend.Bells(), 2);
}

}  // namespace
}  // namespace kesp

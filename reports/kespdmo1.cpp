#include "reports/kespdmo1.h"

#include "framework/demonstration_program.h"
#include "framework/printout.h"

#include "reports/report_format.h"
#include "reports/sample_reports.h"
#include "reports/screens.h"

namespace kesp::reports {
namespace {

// The numbered section of every printing step, named on a final error line.
constexpr PrintSections kPrintSections{.width = 1290, .heading = 1290, .headingLines = 0, .body = 1290, .formFeed = 1290};

class KespDmo1 : public DemonstrationProgram {
 public:
  explicit KespDmo1(Machine& host) : DemonstrationProgram(host, std::string(programs::KESPDMO1)) {}

 protected:
  std::vector<Demonstration> Demonstrations() override {
    std::vector<Demonstration> demonstrations;
    for (const Explanation& explanation : Explanations())
      demonstrations.push_back({explanation.request, [this, &explanation] { ShowReport(explanation); }});
    return demonstrations;
  }

 private:
  // The notice; Esc continues like any other key.
  void ReportTitleScreen() {
    canned.ShowScreen(ReportNotice());
    canned.DrawScreenFrame(true);
    canned.WaitKey();
  }

  // The notice, then the explanation window: Esc closes it, any other key
  // prints the report while the window stays on the screen.
  void ShowReport(const Explanation& explanation) {
    ReportTitleScreen();
    const ShownWindow shown = canned.ShowWindow(explanation.window);
    if (!canned.WaitKey()) PrintSampleReport(explanation.report);
  }

  void PrintSampleReport(Report report) {
    PrintOut(errors, console, machine.printer, {kReportWidth, SampleReportLines(report)}, kPrintSections);
  }
};

}  // namespace

std::unique_ptr<Program> MakeKespDmo1(Machine& machine) { return std::make_unique<KespDmo1>(machine); }

}  // namespace kesp::reports

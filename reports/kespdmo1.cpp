#include "reports/kespdmo1.h"

#include "reports/report_format.h"
#include "reports/sample_reports.h"
#include "reports/screens.h"

namespace kesp {
namespace {

using reports::Explanation;
using reports::Report;

// The numbered section of the printing steps, named on a final error line.
constexpr int kPrintSection = 1290;

class KespDmo1 : public DemonstrationProgram {
 public:
  explicit KespDmo1(Machine& machine) : DemonstrationProgram(machine, "KESPDMO1") {}

 protected:
  std::vector<Demonstration> Demonstrations() override {
    std::vector<Demonstration> demonstrations;
    for (const Explanation& explanation : reports::Explanations())
      demonstrations.push_back({explanation.requestCode, [this, &explanation] { ShowReport(explanation); }});
    return demonstrations;
  }

 private:
  // The notice; Esc continues like any other key.
  void ReportTitleScreen() {
    canned.ShowScreen(reports::ReportNotice());
    canned.DrawScreenFrame(true);
    canned.WaitKey();
  }

  // The notice, then the explanation window: Esc closes it, any other key
  // prints the report while the window stays on the screen.
  void ShowReport(const Explanation& explanation) {
    ReportTitleScreen();
    canned.OpenTextWindow(explanation.window);
    if (!canned.WaitKey()) PrintSampleReport(explanation.report);
    canned.CloseWindow();
  }

  // Each print operation is its own step, so that after a printer fault the
  // failed line is sent again and nothing is printed twice.
  void PrintSampleReport(Report report) {
    const std::vector<std::string> lines = reports::SampleReportLines(report);
    Printer& printer = machine.printer;
    console.Present();
    errors.Run(kPrintSection, [&] { printer.SetWidth(reports::kReportWidth); });
    for (const std::string& line : lines) errors.Run(kPrintSection, [&] { printer.PrintLine(line); });
    errors.Run(kPrintSection, [&] { printer.FormFeed(); });
  }
};

}  // namespace

std::unique_ptr<Program> MakeKespDmo1(Machine& machine) { return std::make_unique<KespDmo1>(machine); }

}  // namespace kesp

#include "costdb/kespdmo2.h"

#include "framework/demonstration_program.h"
#include "framework/printout.h"

#include "costdb/master_list.h"
#include "costdb/master_list_data.h"
#include "costdb/screens.h"

namespace kesp::costdb {

namespace {

// The numbered sections of the printout, for the error handler's report:
// the width and the heading lines, the list's sections, the form feed.
constexpr PrintSections kPrintSections{
    .width = 1310, .heading = 1310, .headingLines = kPrintedHeadingLines, .body = 1320, .formFeed = 1330};

class KespDmo2 final : public DemonstrationProgram {
 public:
  explicit KespDmo2(Machine& host) : DemonstrationProgram(host, std::string(programs::KESPDMO2)) {}

 protected:
  std::vector<Demonstration> Demonstrations() override {
    return {
        {requests::KPDM, [this] { ShowMaintenanceScreen(); }},
        {requests::KPDS, [this] { ShowMasterList(); }},
        {requests::KPDP, [this] { PrintMasterList(); }},
    };
  }

 private:
  void ShowMaintenanceScreen() {
    canned.ShowScreen(MaintenanceScreen());
    canned.DrawScreenFrame(true);
    canned.RunHelpWindow(MaintenanceHelp());
  }

  // No frame: row 25 keeps what was there.
  void ShowMasterList() {
    canned.ShowScreen(MasterListPage());
    canned.RunHelpWindow(MasterListHelp());
  }

  // The title screen, then the print window until Esc; each other key prints
  // the list and opens the window again at once.
  void PrintMasterList() {
    canned.ShowScreen(ReportTitleScreen());
    canned.DrawScreenFrame(true);
    if (canned.WaitKey()) return;
    const TextWindow window = PrintWindow();
    for (;;) {
      const ShownWindow shown = canned.ShowWindow(window);
      if (canned.WaitKey()) return;
      PrintList();
    }
  }

  void PrintList() {
    PrintOut(errors, console, machine.printer, {kPrintWidth, PrintedMasterList()}, kPrintSections);
    console.SetTextWidth80();
  }
};

}  // namespace

std::unique_ptr<Program> MakeKespDmo2(Machine& machine) { return std::make_unique<KespDmo2>(machine); }

}  // namespace kesp::costdb

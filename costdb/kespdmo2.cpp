#include "costdb/kespdmo2.h"

#include "costdb/master_list.h"
#include "costdb/master_list_data.h"
#include "costdb/screens.h"

namespace kesp {

namespace {

using namespace costdb;

// The numbered sections of the printout, for the error handler's report.
constexpr int kPrintHeadingSection = 1310;
constexpr int kPrintSectionsSection = 1320;
constexpr int kPrintEndSection = 1330;

class KespDmo2 final : public DemonstrationProgram {
 public:
  explicit KespDmo2(Machine& machine) : DemonstrationProgram(machine, "KESPDMO2") {}

 protected:
  std::vector<Demonstration> Demonstrations() override {
    return {
        {"KPDM", [this] { ShowMaintenanceScreen(); }},
        {"KPDS", [this] { ShowMasterList(); }},
        {"KPDP", [this] { PrintMasterList(); }},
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
      canned.OpenTextWindow(window);
      const int escape = canned.WaitKey();
      if (!escape) PrintList();
      canned.CloseWindow();
      if (escape) return;
    }
  }

  // Each print operation is a step of its own, so that after a printer fault
  // the handler sends that line again and nothing twice.
  void PrintList() {
    console.Present();
    Printer& printer = machine.printer;
    errors.Run(kPrintHeadingSection, [&] { printer.SetWidth(kPrintWidth); });
    const std::vector<std::string> lines = PrintedMasterList();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int section = i < static_cast<std::size_t>(kPrintedHeadingLines) ? kPrintHeadingSection : kPrintSectionsSection;
      errors.Run(section, [&] { printer.PrintLine(lines[i]); });
    }
    errors.Run(kPrintEndSection, [&] { printer.FormFeed(); });
    console.SetTextWidth80();
  }
};

}  // namespace

std::unique_ptr<Program> MakeKespDmo2(Machine& machine) { return std::make_unique<KespDmo2>(machine); }

}  // namespace kesp

#include "estimates/kespdemo.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "estimates/screens.h"
#include "framework/demonstration_program.h"

namespace kesp::estimates {
namespace {

using ScreenMaker = EstimateScreen (*)();

class KespDemo final : public DemonstrationProgram {
 public:
  explicit KespDemo(Machine& host) : DemonstrationProgram(host, std::string(programs::KESPDEMO)) {}

 protected:
  // Each code runs its screens one after another; Esc in a screen's help
  // window moves on, and after the last one the program returns to the shell.
  std::vector<Demonstration> Demonstrations() override {
    return {
        {requests::EA, Sequence({HeaderEntryScreen, DetailEntryScreen, CostItemContentsScreen, CostItemListScreen})},
        {requests::ED, Sequence({HeaderEntryScreen})},
        {requests::LA, Sequence({EstimateListScreen})},
        {requests::CD, Sequence({DetailEntryScreen})},
        {requests::CH, Sequence({HeaderEntryScreen})},
        {requests::DRS1, Sequence({DetailDisplayScreen})},
        {requests::DRS2, Sequence({SubdivisionDisplayScreen})},
        {requests::DRS3, Sequence({DivisionDisplayScreen})},
    };
  }

 private:
  std::function<void()> Sequence(std::initializer_list<ScreenMaker> screens) {
    return [this, makers = std::vector<ScreenMaker>(screens)] {
      for (const ScreenMaker make : makers) Show(make());
    };
  }

  // The fixed order of every canned screen: picture, frame, highlight, help.
  void Show(const EstimateScreen& shown) {
    canned.ShowScreen(shown.image);
    if (shown.frame != ScreenFrame::None) canned.DrawScreenFrame(shown.frame == ScreenFrame::WithSeparator);
    if (const auto& bar = shown.highlight) {
      console.Locate(bar->row, bar->column);
      const std::string_view line[] = {bar->text};
      screen.WriteLines(line, 1, bar->start, bar->width, scheme.WindowTextAttr);
    }
    canned.RunHelpWindow(shown.help);
  }
};

}  // namespace

std::unique_ptr<Program> MakeKespDemo(Machine& machine) { return std::make_unique<KespDemo>(machine); }

}  // namespace kesp::estimates

// The whole round trip with the package's own shell: a menu choice hands
// over to KESPDEMO, Esc on each of its screens, and the shell re-opens the
// menu the choice was made in.
#include "tests/estimates/kespdemo_fixture.h"

namespace kesp::test {
namespace {

using keys::Down;
using keys::Enter;
using keys::Esc;

struct RoundTrip {
  std::string_view code;  // as the shell stores it
  std::vector<Key> path;  // from the shell's main menu
  int screens;
  std::string_view firstScreen;  // row 3 from column 30: a title, or the displays' rule
  std::string_view menuTitle;    // row 3 from column 28 once back
};

TEST(KespDemoRoundTrip, EachChoiceShowsItsScreensAndComesBackToItsMenu) {
  const std::string_view estimateMenu = "      Estimate Menu      ";
  const std::string_view changeMenu = "      Change Estimate    ";
  const std::string_view displayMenu = "      Display Menu       ";
  const std::vector<RoundTrip> trips = {
      {"EA", {Enter, Enter}, 4, "Estimate Header Entry", estimateMenu},
      {"ED", {Enter, Down, Down, Enter}, 1, "Estimate Header Entry", estimateMenu},
      {"LA", {Enter, Down, Down, Down, Enter}, 1, "     List Estimates", estimateMenu},
      {"CD", {Enter, Down, Enter, Enter}, 1, "Estimate Detail Entry", changeMenu},
      {"CH", {Enter, Down, Enter, Down, Enter}, 1, "Estimate Header Entry", changeMenu},
      {"DRS1", {Down, Enter, Enter}, 1, "-------", displayMenu},
      {"DRS2", {Down, Enter, Down, Enter}, 1, "-------", displayMenu},
      {"DRS3", {Down, Enter, Down, Down, Enter}, 1, "-------", displayMenu},
  };
  for (const RoundTrip& trip : trips) {
    SCOPED_TRACE(std::string(trip.code));
    TempDir dir;
    WriteShippedControlFile();
    {
      HeadlessRun run;
      for (const Key key : trip.path) run.backend.Script(key);
      ASSERT_FALSE(run.Run(programs::KESPMENU));
      EXPECT_EQ(run.machine.chain.RequestCode, trip.code);
      EXPECT_EQ(RowText(run.console, 3, 30, static_cast<int>(trip.firstScreen.size())), trip.firstScreen);
    }
    HeadlessRun run;
    for (const Key key : trip.path) run.backend.Script(key);
    for (int i = 0; i < trip.screens; ++i) run.backend.Script(Esc);
    ASSERT_FALSE(run.Run(programs::KESPMENU));  // waiting in the shell's menu
    EXPECT_EQ(RowText(run.console, 3, 28, 25), trip.menuTitle);
    EXPECT_EQ(run.machine.chain.ReturnFlag, Flag::True);
    EXPECT_EQ(run.machine.chain.RequestCode, trip.code);
  }
}

}  // namespace
}  // namespace kesp::test

// Every menu entry that hands over: the request code, MenuId and target
// program, and the screen images saved on the way.
#include <variant>

#include "shell/menus.h"
#include "tests/shell/shell_fixture.h"

namespace kesp::test {
namespace {

using keys::Down;
using keys::Enter;
using keys::Esc;

struct HandOverCase {
  std::string name;
  std::vector<Key> keys;
  std::string program;
  std::string requestCode;  // empty: none stored
  std::string menuId;
};

class HandOverTest : public ShellTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOverTest, StoresTheCodeAndHandsOverToItsProgram) {
  const HandOverCase& c = GetParam();
  EXPECT_TRUE(RunShell(c.keys));
  ASSERT_EQ(arrivals.size(), 1u);
  const ChainState& chain = arrivals[0].chain;
  EXPECT_EQ(arrivals[0].program, c.program);
  EXPECT_EQ(chain.RequestCode, c.requestCode);
  EXPECT_EQ(chain.MenuId, c.menuId);
  // A demonstration starts with the flag as the tutorial left it; the way out sets it.
  EXPECT_EQ(chain.ReturnFlag, c.program == "KESPTEXT" ? Flag::True : Flag::False);
  EXPECT_TRUE(ScreenIs(chain.ResumeScreen));  // saved right after the last choice
}

const std::vector<Key> kEstimating = {Enter};
const std::vector<Key> kChange = {Enter, Down, Enter};

std::vector<Key> Then(std::vector<Key> path, int downs) {
  for (int i = 0; i < downs; ++i) path.push_back(Down);
  path.push_back(Enter);
  return path;
}
std::vector<Key> Open(int mainEntry) { return Then({}, mainEntry - 1); }

INSTANTIATE_TEST_SUITE_P(
    EveryEntry, HandOverTest,
    ::testing::Values(
        HandOverCase{"AddANewEstimate", Then(kEstimating, 0), "KESPDEMO", "EA", "11"},
        HandOverCase{"DeleteAnEstimate", Then(kEstimating, 2), "KESPDEMO", "ED", "11"},
        HandOverCase{"ListAllEstimates", Then(kEstimating, 3), "KESPDEMO", "LA", "11"},
        HandOverCase{"ChangeEstimateDetail", Then(kChange, 0), "KESPDEMO", "CD", "17"},
        HandOverCase{"ChangeEstimateDescription", Then(kChange, 1), "KESPDEMO", "CH", "17"},
        HandOverCase{"DisplayDetail", Then(Open(2), 0), "KESPDEMO", "DRS1", "13"},
        HandOverCase{"DisplaySubdivision", Then(Open(2), 1), "KESPDEMO", "DRS2", "13"},
        HandOverCase{"DisplayDivision", Then(Open(2), 2), "KESPDEMO", "DRS3", "13"},
        HandOverCase{"DisplayFromTheEstimateMenu", Then(Then(kEstimating, 4), 1), "KESPDEMO", "DRS2", "13"},
        HandOverCase{"PrintDetail", Then(Open(3), 0), "KESPDMO1", "PRS1", "12"},
        HandOverCase{"PrintSubdivision", Then(Open(3), 1), "KESPDMO1", "PRS2", "12"},
        HandOverCase{"PrintDivision", Then(Open(3), 2), "KESPDMO1", "PRS3", "12"},
        HandOverCase{"PrintFromTheEstimateMenu", Then(Then(kEstimating, 5), 2), "KESPDMO1", "PRS3", "12"},
        HandOverCase{"DatabaseMaintenance", Then(Open(4), 0), "KESPDMO2", "KPDM", "16"},
        HandOverCase{"DatabaseDisplay", Then(Open(4), 1), "KESPDMO2", "KPDS", "16"},
        HandOverCase{"DatabasePrint", Then(Open(4), 2), "KESPDMO2", "KPDP", "16"},
        HandOverCase{"ExitSystem", Open(7), "KESPTEXT", "", ""},
        HandOverCase{"EscInTheMainMenu", {Esc}, "KESPTEXT", "", ""},
        HandOverCase{"ExitAfterASubMenu", {Enter, Esc, Esc}, "KESPTEXT", "", "11"}),
    [](const ::testing::TestParamInfo<HandOverCase>& instance) { return instance.param.name; });

// The images a choice leaves behind: the main menu as chosen, the sub-menu as
// chosen, and the bare main menu box.
TEST_F(ShellTest, ChoicesSaveTheScreenImages) {
  EXPECT_TRUE(RunShell({Enter, Down, Down, Down, Enter}));  // Estimating, List All Estimates
  ASSERT_EQ(arrivals.size(), 1u);
  const ChainState& chain = arrivals[0].chain;
  EXPECT_TRUE(ScreenIs(chain.SubMenuScreen));
  EXPECT_EQ(CellAttr(chain.SubMenuScreen[12 * 80 + 25]), kReverseAttr);  // row 13: List All Estimates
  // The main menu image: Estimating chosen, no Estimate Menu yet, the main title.
  EXPECT_EQ(CellAttr(chain.MainMenuScreen[6 * 80 + 10]), kReverseAttr);
  EXPECT_EQ(CellChar(chain.MainMenuScreen[8 * 80 + 39]), ' ');
  EXPECT_EQ(CellChar(chain.ResumeScreen[8 * 80 + 39]), 0xCD);
  EXPECT_EQ(CellChar(chain.MainMenuScreen[2 * 80 + 30]), 'E');  // "   Estimating Main Menu  " from column 28
  EXPECT_EQ(CellAttr(chain.BareMainMenuScreen[6 * 80 + 10]), kNormalAttr);
}

// A program that is not there: the general message and the final line, then
// Return ends the run.
TEST_F(ShellTest, AHandOverToAMissingProgramIsAFinalError) {
  registry.erase("KESPDEMO");
  EXPECT_FALSE(RunShell({Enter, Enter}));
  EXPECT_EQ(Row(23, 3, 39), "Check DOS Manual For Error Description ");
  EXPECT_EQ(Row(24, 3, 53), "System Error  53, on Line  20000 PROGRAM KESPMENU.EXE");
  EXPECT_EQ(Row(25, 3, 45), "Print This Screen, and Press <RETURN> to Exit");
  EXPECT_TRUE(arrivals.empty());

  HeadlessRun ended(registry);
  ended.Keys({Enter, Enter, Enter});
  EXPECT_TRUE(ended.Run(programs::KESPMENU));
  EXPECT_EQ(RowText(ended.console, 23, 1, 80), std::string(80, ' '));
}

// Every hand-over in the shell's menus reaches a program that serves its
// request code: the real program, started as the shell starts it, waits for a
// key on a screen of its own instead of handing straight back.
TEST(HandOverTargets, EveryMenuHandOverReachesAProgramThatServesItsCode) {
  TempDir dir;
  WriteShippedControlFile();
  int handOvers = 0;
  for (const shell::ShellMenu& menu : shell::Menus()) {
    for (const shell::MenuEntry& entry : menu.entries) {
      const auto* handOver = std::get_if<shell::HandOverTo>(&entry.action);
      if (handOver == nullptr) continue;
      ++handOvers;
      const Request& request = handOver->request;
      SCOPED_TRACE(std::string(entry.text) + " " + std::string(request.code));
      // Every program as in the package, each start noted.
      std::vector<std::string> started;
      ProgramRegistry registry;
      for (const auto& [name, factory] : PackagePrograms()) {
        registry[name] = [&started, name, factory](Machine& m) {
          started.push_back(name);
          return factory(m);
        };
      }
      HeadlessRun run(registry);
      run.machine.chain.RequestCode = std::string(request.code);
      EXPECT_FALSE(run.Run(request.program, false));  // the key script ran out while it waited
      EXPECT_EQ(started, std::vector<std::string>{std::string(request.program)});
    }
  }
  EXPECT_EQ(handOvers, 14);
}

}  // namespace
}  // namespace kesp::test

// The cost database's screens, kept in screens/: maintenance and the master
// list each with its help window and without it, the printed list's title
// screen and its print window, reached from a fresh start of the shell.
#include <gtest/gtest.h>

#include "base/program_names.h"
#include "tests/support/golden_screens.h"

namespace kesp::test {
namespace {

const std::vector<Key> kDatabase = Choose(4);
const std::vector<Key> kPrintTheList = Typed({kDatabase, Choose(3)});

std::vector<GoldenScreen> Screens() {
  std::vector<GoldenScreen> screens = WithHelpAndWithout({
      {"maintenance", "the Data Base Maintenance screen", programs::KESPMENU, Typed({kDatabase, Choose(1)})},
      {"master_list", "the first page of the cost item master list", programs::KESPMENU,
       Typed({kDatabase, Choose(2)})},
  });
  screens.push_back({"print_title", "the title screen of the printed master list", programs::KESPMENU, kPrintTheList});
  screens.push_back({"print_window", "the window before the master list is printed", programs::KESPMENU,
                     Typed({kPrintTheList, {Key::Char('x')}})});
  return screens;
}

TEST(GoldenScreens, CostDatabase) { ExpectGoldenScreens(KESP_TEST_FOLDER "/screens", Screens()); }

}  // namespace
}  // namespace kesp::test

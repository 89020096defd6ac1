// The shell's screens, kept in screens/: the main menu, each sub-menu and
// each help window, reached from a fresh start.
#include <gtest/gtest.h>

#include "base/program_names.h"
#include "tests/support/golden_screens.h"

namespace kesp::test {
namespace {

// These three paths are defined before the table because objects in one source file are
// initialised in order of definition, and the table copies them while it is built. Below it, they
// would be read before they exist.
const std::vector<Key> kEstimating = Choose(1);
const std::vector<Key> kDatabase = Choose(4);
const std::vector<Key> kSetup = Choose(5);

// Each row gives the keys that lead from a fresh start to the screen; the main menu needs none.
// Typed joins one choice after another, and a number counts within the menu open at that moment:
// for help_rebuild the first Choose(5) opens the System Setup Menu and the second picks its fifth
// entry. Main menu entry 7 has no row, since it leaves for another program.
const std::vector<GoldenScreen> kScreens = {
    {"main_menu", "the main menu", programs::KESPMENU, {}},
    {"estimate_menu", "the Estimate Menu", programs::KESPMENU, kEstimating},
    {"display_menu", "the Display Menu", programs::KESPMENU, Choose(2)},
    {"print_menu", "the Print Menu", programs::KESPMENU, Choose(3)},
    {"database_menu", "the KPD Database Menu", programs::KESPMENU, kDatabase},
    {"setup_menu", "the System Setup Menu", programs::KESPMENU, kSetup},
    {"change_estimate_menu", "the Change Estimate menu", programs::KESPMENU, Typed({kEstimating, Choose(2)})},
    {"help_general", "the general help window", programs::KESPMENU, Choose(6)},
    {"help_copy_an_estimate", "the help window of Copy An Estimate", programs::KESPMENU,
     Typed({kEstimating, Choose(7)})},
    {"help_rule_of_thumb", "the help window of Res. Rule-of-Thumb", programs::KESPMENU,
     Typed({kEstimating, Choose(8)})},
    {"help_delete_range", "the help window of Delete Range Of Cost Items", programs::KESPMENU,
     Typed({kDatabase, Choose(4)})},
    {"help_load_database", "the help window of Load KPD Database", programs::KESPMENU, Typed({kDatabase, Choose(5)})},
    {"help_global_update", "the help window of Global Update Of Database", programs::KESPMENU,
     Typed({kDatabase, Choose(6)})},
    {"help_company_name", "the help window of Set Company Name and Address", programs::KESPMENU,
     Typed({kSetup, Choose(1)})},
    {"help_printer_and_color", "the help window of Set Printer and Color", programs::KESPMENU,
     Typed({kSetup, Choose(2)})},
    {"help_profit_percent", "the help window of Set G&A and Profit Percent", programs::KESPMENU,
     Typed({kSetup, Choose(3)})},
    {"help_initialize", "the help window of Initialize System", programs::KESPMENU, Typed({kSetup, Choose(4)})},
    {"help_rebuild", "the help window of Rebuild Data Files", programs::KESPMENU, Typed({kSetup, Choose(5)})},
};

// The folder macro has to expand to a string literal, because it is joined to "/screens" simply by
// standing next to it. A new screen needs just a row in the table and its kept picture, not a test
// of its own.
TEST(GoldenScreens, Shell) { ExpectGoldenScreens(KESP_TEST_FOLDER "/screens", kScreens); }

}  // namespace
}  // namespace kesp::test

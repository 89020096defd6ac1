// The estimate screens, kept in screens/: each with its help window and
// without it, reached from a fresh start of the shell.
#include <gtest/gtest.h>

#include "base/program_names.h"
#include "tests/support/golden_screens.h"

namespace kesp::test {
namespace {

using keys::Esc;

// Add A New Estimate shows four screens, Esc in a help window the next.
const std::vector<Key> kAddAnEstimate = Typed({Choose(1), Choose(1)});
const std::vector<Key> kDisplay = Choose(2);

const std::vector<GoldenScreen> kScreens = WithHelpAndWithout({
    {"header_entry", "the Estimate Header Entry", programs::KESPMENU, kAddAnEstimate},
    {"detail_entry", "the Estimate Detail Entry", programs::KESPMENU, Typed({kAddAnEstimate, {Esc}})},
    {"cost_item_contents", "the cost item table of contents", programs::KESPMENU,
     Typed({kAddAnEstimate, {Esc, Esc}})},
    {"cost_item_list", "the cost item list", programs::KESPMENU, Typed({kAddAnEstimate, {Esc, Esc, Esc}})},
    {"estimate_list", "List Estimates", programs::KESPMENU, Typed({Choose(1), Choose(4)})},
    {"detail_display", "the detail display of an estimate", programs::KESPMENU, Typed({kDisplay, Choose(1)})},
    {"subdivision_display", "the subdivision display", programs::KESPMENU, Typed({kDisplay, Choose(2)})},
    {"division_display", "the division display", programs::KESPMENU, Typed({kDisplay, Choose(3)})},
});

TEST(GoldenScreens, Estimates) { ExpectGoldenScreens(KESP_TEST_FOLDER "/screens", kScreens); }

}  // namespace
}  // namespace kesp::test

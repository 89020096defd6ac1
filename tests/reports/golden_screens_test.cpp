// The reports' screens, kept in screens/: the notice before a report and
// each report's explanation window, reached from a fresh start of the shell.
#include <gtest/gtest.h>

#include "base/program_names.h"
#include "tests/support/golden_screens.h"

namespace kesp::test {
namespace {

using keys::Enter;

const std::vector<Key> kPrint = Choose(3);

const std::vector<GoldenScreen> kScreens = {
    {"notice", "the notice before a report, the same for each", programs::KESPMENU, Typed({kPrint, Choose(1)})},
    {"detail_report", "the explanation window of the detail report", programs::KESPMENU,
     Typed({kPrint, Choose(1), {Enter}})},
    {"subdivision_report", "the explanation window of the subdivision report", programs::KESPMENU,
     Typed({kPrint, Choose(2), {Enter}})},
    {"division_report", "the explanation window of the division report", programs::KESPMENU,
     Typed({kPrint, Choose(3), {Enter}})},
};

TEST(GoldenScreens, Reports) { ExpectGoldenScreens(KESP_TEST_FOLDER "/screens", kScreens); }

}  // namespace
}  // namespace kesp::test

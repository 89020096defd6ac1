// Which request code shows what, and the hand-back to the shell.
#include "tests/costdb/costdb_run.h"

namespace kesp::test {
namespace {

// Starts the cost database with known, unknown and near-miss request codes and checks the text
// shown, the hand-back and the use of the scripted keys. All rounds of a loop share one fixture,
// so handBacks is cleared before each Start; otherwise hand-backs of earlier rounds would count
// too.
struct Shown {
  Request request;
  int row, col;
  std::string_view text;
};

TEST_F(CostDbTest, EachCodeShowsItsScreenAndEscHandsBackKeepingTheCode) {
  for (const Shown& shown : {Shown{requests::KPDM, 3, 29, "KPD Data Base Maintenance"},
                             Shown{requests::KPDS, 1, 26, "COST ITEM MASTER LIST"},
                             Shown{requests::KPDP, 3, 35, "Report Title"}}) {
    SCOPED_TRACE(std::string(shown.request.code));
    handBacks.clear();
    EXPECT_TRUE(Start(shown.request, {keys::Esc}));
    EXPECT_EQ(Row(shown.row, shown.col, static_cast<int>(shown.text.size())), shown.text);
    // ASSERT ends the test here, because handBacks[0] below needs an entry.
    ASSERT_TRUE(HandedBackOnce());
    EXPECT_EQ(handBacks[0].chain.RequestCode, shown.request.code);
    EXPECT_TRUE(run.backend.ScriptDone());
  }
  EXPECT_TRUE(run.printer.lines.empty());
}

TEST_F(CostDbTest, AnEmptyOrUnknownCodeHandsStraightBackWithoutDrawing) {
  // Wrong case, a missing letter and a trailing blank must each fail to match.
  for (const std::string_view code : {"", "kpdm", "KPD", "KPDM ", "PRS1"}) {
    SCOPED_TRACE("code '" + std::string(code) + "'");
    handBacks.clear();
    const auto before = run.console.Cells();
    EXPECT_TRUE(Start(code, {}));  // no key is waited for
    EXPECT_TRUE(HandedBackOnce());
    EXPECT_EQ(run.console.Cells(), before);
  }
}

}  // namespace
}  // namespace kesp::test

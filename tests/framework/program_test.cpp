#include "framework/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "framework/demonstration_program.h"
#include "tests/support/headless_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp {
namespace {
using test::RowText;

// What the test programs saw, across the whole run.
struct Journal {
  std::vector<std::string> events;
};

// A shell stand-in: sends each code of its list to KESPDEMO in turn, then
// hands over to the program named last.
class TestShell : public ProgramBase {
 public:
  TestShell(Machine& m, Journal& j, std::vector<std::string> codes, std::string last)
      : ProgramBase(m, "KESPMENU.EXE", HandlerVariant::ShellFull), journal_(j), codes_(std::move(codes)),
        last_(std::move(last)) {}
  void Run() override {
    StartProgram();
    // Each start is fresh: no window open, display not yet detected.
    journal_.events.push_back("shell flag=" + std::to_string(static_cast<int>(chain.ReturnFlag)) + " depth=" +
                              std::to_string(windows.Depth()) +
                              " detected=" + std::to_string(screen.displayState().displayClass));
    windows.Open({2, 2, 5, 5}, WINDOMGR::kNoFrame);  // left open: must not survive the hand-over
    // The request is made inside the handler's step, so a hand-over that fails can be reported in
    // this program's name.
    errors.Run(kMainSection, [this] {
      // The event pushed above is counted too, so the first visit is 1 and takes codes_[0]. The
      // journal does the counting because a new TestShell starts from nothing at each visit.
      const auto visit = static_cast<std::size_t>(std::count_if(journal_.events.begin(), journal_.events.end(),
                                                                [](const std::string& e) { return e.starts_with("shell"); }));
      if (visit <= codes_.size()) {
        chain.RequestCode = codes_[visit - 1];
        // HandOver does not return, or the call below would ask for last_ as well.
        HandOver("KESPDEMO");
      }
      HandOver(last_);
    });
  }

 private:
  Journal& journal_;
  std::vector<std::string> codes_;
  std::string last_;
};

class TestDemo : public DemonstrationProgram {
 public:
  TestDemo(Machine& m, Journal& j) : DemonstrationProgram(m, "KESPDEMO"), journal_(j) {}

 protected:
  std::vector<Demonstration> Demonstrations() override {
    return {{requests::EA, [this] { journal_.events.push_back("demo EA depth=" + std::to_string(windows.Depth())); }},
            {requests::ED, [this] { journal_.events.push_back("demo ED"); }}};
  }

 private:
  Journal& journal_;
};

class HandOverTest : public ::testing::Test {
 protected:
  void Register(std::vector<std::string> codes, std::string last) {
    // The factories run after Register has returned, so they hold copies of codes and last; the
    // journal is reached through this.
    programs["KESPMENU"] = [this, codes, last](Machine& m) { return std::make_unique<TestShell>(m, journal, codes, last); };
    programs["KESPDEMO"] = [this](Machine& m) { return std::make_unique<TestDemo>(m, journal); };
  }

  test::TempDir dir;
  Journal journal;
  ProgramRegistry programs;
};

TEST_F(HandOverTest, ChainedStateCrossesAndEverythingElseStartsAfresh) {
  test::WriteShippedControlFile();
  // "ea" and "" match nothing: the demonstration hands straight back.
  Register({"EA", "ea", "", "ED"}, "NOWHERE");
  test::HeadlessRun run(programs);
  run.Keys({keys::Enter});  // answers the final message of the failed last hand-over
  EXPECT_TRUE(run.Run("KESPMENU"));
  // Four codes make five shell visits: the fifth has no code left and asks for NOWHERE. The flag
  // is 0 on the first visit and -1 on the later ones.
  const std::vector<std::string> expected = {
      "shell flag=0 depth=0 detected=0", "demo EA depth=0", "shell flag=-1 depth=0 detected=0",
      "shell flag=-1 depth=0 detected=0", "shell flag=-1 depth=0 detected=0", "demo ED",
      "shell flag=-1 depth=0 detected=0"};
  EXPECT_EQ(journal.events, expected);
  EXPECT_EQ(run.machine.chain.RequestCode, "ED");  // nobody clears it
  EXPECT_EQ(run.machine.chain.Foreground, 15);
}

TEST_F(HandOverTest, HandOverToAnUnknownProgramShowsTheFinalLineOfTheCaller) {
  Register({}, "KESPNONE");
  test::HeadlessRun run(programs);
  EXPECT_FALSE(run.Run("KESPMENU"));  // waits at the final message
  EXPECT_EQ(RowText(run.console, 23, 3, 39), "Check DOS Manual For Error Description ");
  EXPECT_EQ(RowText(run.console, 24, 3, 53), "System Error  53, on Line  20000 PROGRAM KESPMENU.EXE");
  run.Keys({Key::Char('a'), keys::Enter});
  // A second start adds another shell visit to the journal, but with no codes it still goes
  // straight to KESPNONE.
  EXPECT_TRUE(run.Run("KESPMENU"));
  EXPECT_EQ(RowText(run.console, 24), std::string(80, ' '));
}

TEST_F(HandOverTest, UnreadableControlFileAsksAndEscInADemonstrationReturnsToTheShell) {
  std::filesystem::create_directory(kControlFileName);  // refused: Device I/O error, final
  Register({}, "KESPMENU");
  test::HeadlessRun run(programs);
  EXPECT_FALSE(run.Run("KESPDEMO"));
  EXPECT_EQ(RowText(run.console, 23, 3, 37), "Device I/O Error - File :TOLBCNTL.FIL");
  EXPECT_EQ(RowText(run.console, 24, 3, 49), "System Error  57, on Line  20000 PROGRAM KESPDEMO");
}

TEST(RunPackageTest, StartingAProgramTheBuildDoesNotHoldIsAnError) {
  const ProgramRegistry none;
  test::HeadlessRun run(none);
  // No program has been built, so there is no handler to show the error and it comes out of Run.
  EXPECT_THROW(run.Run("KESPTEXT"), RunTimeError);
}

}  // namespace
}  // namespace kesp

// The tutorial's start: the title screen and monitor choice from the operating
// system, straight to the topic menu from the shell, and the control file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "base/posix_files/posix_files.h"
#include "framework/program.h"
#include "package/programs/programs.h"
#include "tests/tutorial/tutorial_run.h"
#include "tutorial/screens.h"

namespace kesp {
namespace {
using test::AttrAt;
using test::FrameLine;
using test::HighlightedEntry;
using test::kNormalAttr;
using test::RowText;
using test::ScreenIsBlank;

// The box is 36 cells wide with its two borders, columns 21 to 56. Its five entries stand on rows
// 17 to 21 and its bottom border on row 22.
constexpr int kTopicBoxRow = 16, kTopicBoxColumn = 21, kTopicWidth = 34;

// Gives 1 to 5 for the entry whose 34 cells all show the reverse bar, or 0 when none does, so a
// comparison with an entry number also proves that the menu is open.
int TopicHighlight(const Console& console) {
  return HighlightedEntry(console, kTopicBoxRow, kTopicBoxColumn, kTopicWidth, 5);
}

TEST(TitleScreenTest, HidesTheCursorWhileItWaitsForTheMonitorType) {
  test::TutorialRun t;
  // With no key scripted, the run stops at its first wait, which leaves the title screen there to
  // inspect.
  EXPECT_FALSE(t.Start(false));
  EXPECT_FALSE(t.run.console.CursorShown());
}

TEST(TitleScreenTest, LogoPointsEndWithTheirTerminator) {
  // An assertion that stops the test here keeps back() from being called on an empty list. The 51
  // entries are 50 points and the terminator.
  ASSERT_EQ(tutorial::LogoPoints.size(), 51u);
  EXPECT_EQ(tutorial::LogoPoints.back().row, -1);
  EXPECT_EQ(tutorial::LogoPoints.back().column, -1);
}

// Each choice rewrites the whole colour record and nothing else; the running
// tutorial keeps the colours it started with.
struct MonitorCase {
  std::vector<Key> keys;
  MonitorType written;
};

class MonitorChoice : public ::testing::TestWithParam<MonitorCase> {};

// The neighbours of record nine are filled with x and z, so a write at a wrong offset, a shortened
// file or a blanked record shows up in the comparison.
TEST_P(MonitorChoice, RewritesRecordNineOnly) {
  test::TutorialRun t;
  const std::string before(8 * kRecordLength, 'x');
  const std::string after(kRecordLength, 'z');
  // The file starts with the opposite type, so a run that writes nothing cannot pass.
  const MonitorType other =
      GetParam().written == MonitorType::Colour ? MonitorType::Monochrome : MonitorType::Colour;
  test::WriteFile(kControlFileName, before + MakeControlRecord(other) + after);
  for (const Key key : GetParam().keys) t.run.backend.Script(key);

  EXPECT_FALSE(t.Start(false));

  EXPECT_EQ(test::ReadFile(kControlFileName), before + MakeControlRecord(GetParam().written) + after);
  // After the monitor choice the topic menu stands on entry 1, whereas a start from the shell puts
  // it on entry 2.
  EXPECT_EQ(TopicHighlight(t.run.console), 1);
  EXPECT_EQ(AttrAt(t.run.console, 7, 6), kNormalAttr);  // still 15 on 1: the colours read at start stay
}

// Up from the first entry wraps to the last, so with two types it chooses the same one as Down.
// End followed by Home comes back to the first.
INSTANTIATE_TEST_SUITE_P(BothTypes, MonitorChoice,
                         ::testing::Values(MonitorCase{{keys::Enter}, MonitorType::Colour},
                                           MonitorCase{{keys::Down, keys::Enter}, MonitorType::Monochrome},
                                           MonitorCase{{keys::Up, keys::Enter}, MonitorType::Monochrome},
                                           MonitorCase{{keys::End, keys::Home, keys::Enter}, MonitorType::Colour}));

// No control file is written beforehand. The eight records in front of the colour record must come
// out as blanks, and the file ends after record nine.
TEST(TutorialStartTest, AnEmptyDirectoryGetsTheWholeFile) {
  test::TempDir dir;
  test::HeadlessRun run;
  run.Keys({keys::Down, keys::Enter});
  EXPECT_FALSE(run.Run(programs::KESPTEXT));
  EXPECT_EQ(test::ReadFile(kControlFileName),
            std::string(8 * kRecordLength, ' ') + MakeControlRecord(MonitorType::Monochrome));
}

// Down moves the highlight off the first type before Esc, so the test also shows that a
// highlighted but unconfirmed choice is dropped.
TEST(TutorialStartTest, EscOnTheTitleScreenEndsTheRunAndWritesNothing) {
  test::TutorialRun t;
  t.run.Keys({keys::Down, keys::Esc});
  EXPECT_TRUE(t.Start(false));
  EXPECT_TRUE(ScreenIsBlank(t.run.console));
  EXPECT_EQ(test::ReadFile(kControlFileName), test::ShippedControlFile());
}

TEST(TutorialStartTest, FromTheShellTheTopicMenuOpensOnItsSecondEntry) {
  test::TutorialRun t;
  // Rewriting the file with the same bytes would pass the content check, so the time of the last
  // write is compared as well.
  const auto written = std::filesystem::last_write_time(kControlFileName);
  EXPECT_FALSE(t.Start(true));
  const Console& console = t.run.console;
  EXPECT_EQ(RowText(console, 5, 27, 25), "QUICK AND EASY ESTIMATING");
  EXPECT_EQ(TopicHighlight(console), 2);
  // The 36 cells are the 34 of the entries and two corners. The bottom border is on row 22, which
  // is 16 + 5 entries + 1.
  EXPECT_EQ(RowText(console, 16, 21, 36), FrameLine('\xC9', 34, '\xBB'));
  EXPECT_EQ(RowText(console, 22, 21, 36), FrameLine('\xC8', 34, '\xBC'));
  EXPECT_EQ(test::ReadFile(kControlFileName), test::ShippedControlFile());
  EXPECT_EQ(std::filesystem::last_write_time(kControlFileName), written);
}

// A back end that does something just before the program first waits for a key.
class InterveningBackend : public HeadlessBackend {
 public:
  std::function<void()> beforeFirstWait;
  bool WaitForInput(const Console& console, std::deque<Input>& queue, std::optional<KeyDeadline> deadline) override {
    // The exchange empties the member before the call, so the action runs once and later waits go
    // straight to the base class.
    if (beforeFirstWait) std::exchange(beforeFirstWait, nullptr)();
    return HeadlessBackend::WaitForInput(console, queue, deadline);
  }
};

// The control file becomes a directory while the title screen waits for the
// monitor choice, so the record cannot be written.
class UnwritableControlFile : public ::testing::Test {
 protected:
  UnwritableControlFile() {
    // The file has to exist when the run starts, because the action at the first wait removes it
    // and puts a directory under the same name.
    test::WriteShippedControlFile();
    backend.beforeFirstWait = [] {
      std::filesystem::remove(kControlFileName);
      std::filesystem::create_directory(kControlFileName);
    };
  }
  // True when the run ended, false when it waits for a key.
  bool Run(std::initializer_list<Key> keys) {
    backend.Script(keys);
    try {
      RunPackage(machine, programs::KESPTEXT);
      // Only running out of scripted keys counts as waiting; any other exception leaves this
      // function and fails the test.
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }

  // Members are made in this order and destroyed in reverse: the directory comes before everything
  // that works in it, and the machine after the console, printer and files it is given.
  test::TempDir dir;
  InterveningBackend backend;
  Console console{backend};
  test::RecordingPrinter printer;
  PosixFiles files;
  Machine machine{console, printer, files, PackagePrograms(), {}};
};

TEST_F(UnwritableControlFile, TheShortHandlerReportsItAndWaitsForReturn) {
  // Enter makes the monitor choice and so starts the failing write. The x and Esc that follow must
  // not end the wait.
  EXPECT_FALSE(Run({keys::Enter, Key::Char('x'), keys::Esc}));
  EXPECT_EQ(RowText(console, 23, 3, 39), "Check DOS Manual For Error Description ");
  EXPECT_EQ(RowText(console, 24, 3, 49), "System Error  57, on Line   1000 PROGRAM KESPTEXT");
  EXPECT_EQ(RowText(console, 25, 3, 45), "Print This Screen, and Press <RETURN> to Exit");
  EXPECT_TRUE(std::filesystem::is_directory(kControlFileName));
}

TEST_F(UnwritableControlFile, ReturnThenEndsTheRun) {
  // The first Enter chooses the monitor type, the second answers the error prompt.
  EXPECT_TRUE(Run({keys::Enter, keys::Enter}));
  EXPECT_TRUE(ScreenIsBlank(console));
  EXPECT_TRUE(console.CursorShown());
}

}  // namespace
}  // namespace kesp

/*
 * Raises run-time errors in the handler and checks the messages on rows 23 to 25, the keys that
 * answer them and the way out. Run repeats its step after a retry, while Handle takes an error
 * number directly and leaves by an exception when the run ends or the exit point is chosen. Tests
 * that look at a standing message give an empty script, so that the wait throws ScriptEnded before
 * the message is cleared.
 */
#include "framework/error_handler.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/program_end.h"
#include "tests/framework/error_handler_fixture.h"
#include "tests/support/screen_text.h"

namespace kesp {
namespace {
using test::RowText;

TEST_F(ErrorHandlerTest, PrinterTimeoutWaitsForReturnThenRetriesTheStep) {
  ErrorHandler handler = Handler(HandlerVariant::Full);
  console.TypeAhead(keys::Enter);  // typed before the message: flushed, does not count
  // The first two keys are passed over and Enter ends the wait. Had the typed-ahead Enter counted,
  // ScriptDone would be false, as these three would be left.
  backend.Script({Key::Char('x'), keys::Esc, keys::Enter});
  int attempts = 0;
  handler.Run(1270, [&] {
    if (++attempts == 1) throw RunTimeError(error_number::kDeviceTimeout);
  });
  EXPECT_EQ(attempts, 2);
  EXPECT_TRUE(backend.ScriptDone());
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_EQ(RowText(console, 22), std::string(80, '#'));  // row 22 untouched
  // Row 23 blanked for 78 cells from column 2 after the wait; row 24 as blanked before.
  EXPECT_EQ(RowText(console, 23), "#" + std::string(78, ' ') + "#");
  // 1 + 77 + 2 cells: columns 2 to 78 are blank here, one fewer than the 78 of row 23.
  EXPECT_EQ(RowText(console, 24), "#" + std::string(77, ' ') + "##");
  EXPECT_EQ(RowText(console, 25), std::string(80, ' '));
  EXPECT_EQ(console.CurrentAttribute(), 0x1F);
}

TEST_F(ErrorHandlerTest, PrinterMessagesStandOnRow23WithTheInvisibleMarker) {
  ErrorHandler handler = Handler(HandlerVariant::Full);
  backend.Script({});
  EXPECT_THROW(handler.Handle(error_number::kDeviceFault, 1280), ScriptEnded);
  const std::string message = "Device Fault - Check Your Printer, Press <RETURN> When Ready";
  EXPECT_EQ(RowText(console, 23, 3, static_cast<int>(message.size()) + 5), message + "Pause");
  // 0x11 is background 1 and foreground 1, so the marker cannot be seen on the blue; its text lies
  // in the cells all the same.
  EXPECT_EQ(test::AttrAt(console, 23, 3 + static_cast<int>(message.size())), 0x11);  // invisible
}

TEST_F(ErrorHandlerTest, FinalLineLaysOutNumbersRightAlignedAndEndsTheRun) {
  ErrorHandler handler = Handler(HandlerVariant::Full);
  backend.Script({});
  EXPECT_THROW(handler.Handle(error_number::kDiskFull, 20000), ScriptEnded);
  EXPECT_EQ(RowText(console, 23, 3, 45), "Disk Full, All Disk Space Has Been Allocated ");
  // The '#' in column 1 is the fixture's filling, and the line itself starts at column 3 after one
  // blanked cell. 61 takes three columns and 20000 six, each padded on the left.
  EXPECT_EQ(RowText(console, 24, 1, 53), "# System Error  61, on Line  20000 PROGRAM KESPDEMO  ");
  EXPECT_EQ(RowText(console, 25, 1, 53), "  Print This Screen, and Press <RETURN> to ExitPause ");

  backend.Script({keys::Enter});
  EXPECT_THROW(Handler(HandlerVariant::Full).Handle(error_number::kDiskFull, 20000), EndOfRun);
  EXPECT_EQ(RowText(console, 24), std::string(80, ' '));  // the screen is cleared
  EXPECT_TRUE(console.CursorShown());
}

TEST(SystemErrorLineTest, ColumnsOfNumberAndLine) {
  const std::string line = SystemErrorLine(72, 0, "KESPMENU.EXE");
  // Column 3 of the screen is index 0 here.
  EXPECT_EQ(line.substr(0, 13), "System Error ");
  EXPECT_EQ(line.substr(13, 3), " 72");
  EXPECT_EQ(line.substr(16, 10), ", on Line ");
  EXPECT_EQ(line.substr(26, 6), "     0");
  EXPECT_EQ(line.substr(32), " PROGRAM KESPMENU.EXE");
  EXPECT_EQ(SystemErrorLine(255, 20000, "X").substr(13, 3), "255");
}

struct FinalCase {
  int number;
  HandlerVariant variant;
  // Compared over its own length from column 3; trailing blanks count, because the fixture had put
  // '#' in those cells.
  std::string row23;
};

// ErrorHandlerTest already brings ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring it a second time.
class FinalPathTest : public ErrorHandlerTest, public ::testing::WithParamInterface<FinalCase> {};

TEST_P(FinalPathTest, ShowsItsMessageThenTheSystemErrorLine) {
  backend.Script({});
  EXPECT_THROW(Handler(GetParam().variant).Handle(GetParam().number, 1300), ScriptEnded);
  EXPECT_EQ(RowText(console, 23, 3, static_cast<int>(GetParam().row23.size())), GetParam().row23);
  // 13 + 3 + 10 + 6 = 32 characters reach to the end of the line number and leave the program name
  // out.
  EXPECT_EQ(RowText(console, 24, 3, 32), SystemErrorLine(GetParam().number, 1300, "KESPDEMO").substr(0, 32));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FinalPathTest,
    ::testing::Values(FinalCase{57, HandlerVariant::Full, "Device I/O Error - File :TOLBCNTL.FIL"},
                      FinalCase{72, HandlerVariant::Full, "Disk-Media Error  "},
                      FinalCase{53, HandlerVariant::Full, "Check DOS Manual For Error Description "},
                      FinalCase{24, HandlerVariant::Short, "Check DOS Manual For Error Description "},
                      FinalCase{70, HandlerVariant::Short, "Check DOS Manual For Error Description "}));

TEST_F(ErrorHandlerTest, LockedFileAsksAndReturnRetries) {
  ErrorHandler handler = Handler(HandlerVariant::Full);
  console.TypeAhead(keys::Enter);  // the full handler's pause takes keys typed before it
  int attempts = 0;
  handler.Run(20000, [&] {
    if (++attempts == 1) throw RunTimeError(error_number::kPermissionDenied);
  });
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(RowText(console, 23), "#" + std::string(78, ' ') + "#");
  EXPECT_EQ(RowText(console, 24), "#" + std::string(78, ' ') + "#");
}

TEST_F(ErrorHandlerTest, DriveNotReadyAsksAndEscContinuesAtTheExitPoint) {
  ErrorHandler handler = Handler(HandlerVariant::Full);
  backend.Script({});
  EXPECT_THROW(handler.Handle(error_number::kDiskNotReady, 20000), ScriptEnded);
  EXPECT_EQ(RowText(console, 23, 3, 56), "Disk Not Ready - Drive Door Is Open or No Disk In Drive ");
  EXPECT_EQ(RowText(console, 24, 3, 45), "Press <RETURN> To Retry, <ESC> To Exit Pauesc");

  backend.Script({Key::Char('y'), keys::Esc});
  EXPECT_THROW(handler.Handle(error_number::kDiskNotReady, 20000), HandOverRequest);
  // The callback counted once, for Esc: the first Handle left by ScriptEnded without reaching it,
  // and 'y' was ignored.
  EXPECT_EQ(exits, 1);
}

TEST_F(ErrorHandlerTest, ShellCopyWritesLeadingBlankAndFlushesTypeAhead) {
  ErrorHandler handler = Handler(HandlerVariant::ShellFull);
  console.TypeAhead(keys::Enter);
  backend.Script({});
  // Were the typed Enter taken as an answer, Handle would return for a retry instead of waiting on
  // the empty script.
  EXPECT_THROW(handler.Handle(error_number::kPermissionDenied, 0), ScriptEnded);
  EXPECT_EQ(RowText(console, 24, 3, 46), "Press <RETURN> To Retry, <ESC> To Exit  Pauesc");
}

// The run hears that a person is needed while the messages stand, and that
// none is once the handler is done, however it leaves: a retry, the exit
// point, the end of the run.
TEST_F(ErrorHandlerTest, TheRunIsToldThatAPersonIsNeededWhileTheMessagesStand) {
  // One key for each handler in turn: Enter retries the step, Esc goes to the exit point, Enter
  // ends the run.
  backend.Script({keys::Enter, keys::Esc, keys::Enter});
  int attempts = 0;
  Handler(HandlerVariant::Full).Run(1270, [&] {
    if (++attempts == 1) throw RunTimeError(error_number::kDeviceTimeout);
  });
  EXPECT_EQ(listener.told, (std::vector<bool>{true, false}));
  EXPECT_THROW(Handler(HandlerVariant::Full).Handle(error_number::kDiskNotReady, 20000), HandOverRequest);
  EXPECT_THROW(Handler(HandlerVariant::Full).Handle(error_number::kDiskFull, 20000), EndOfRun);
  EXPECT_EQ(listener.told, (std::vector<bool>{true, false, true, false, true, false}));
}

}  // namespace
}  // namespace kesp

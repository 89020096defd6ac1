// The real kespmenu in a real terminal: a walk through the menus and a help
// window, and out through Exit to the tutorial.
#include <gtest/gtest.h>

#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

// The text of 0-based row `row` of a captured screen.
std::string ScreenRow(const std::string& screen, int row) {
  std::size_t start = 0;
  for (int i = 0; i < row && start != std::string::npos; ++i) {
    start = screen.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return {};
  return screen.substr(start, screen.find('\n', start) - start);
}

TEST(ShellEndToEnd, MenusHelpWindowAndExit) {
  TempDir dir;
  WriteShippedControlFile();
  TmuxSession session("cd '" + dir.path().string() + "' && exec '" + BuildExecutable("kespmenu") + "'");

  std::string screen = session.WaitFor("X=Exit");
  EXPECT_NE(ScreenRow(screen, 1).find("Your Company Name Here"), std::string::npos) << screen;
  EXPECT_NE(ScreenRow(screen, 6).find("║  Estimating           ║"), std::string::npos) << screen;
  EXPECT_NE(ScreenRow(screen, 22).find("Use ↑ ↓ and Press Enter To Select"), std::string::npos) << screen;
  EXPECT_EQ(ScreenRow(screen, 24),
            "╚═E=Estimate══D=Display═══P=Print═══N=KPD Database══S=Set Up══H=Help══X=Exit═══╝");
  const StyledScreen styled(session.StyledScreen());
  // The frame in bright white on blue, the labels reversed: blue on light grey.
  EXPECT_EQ(styled.At(24, 1).foreground, 15);
  EXPECT_EQ(styled.At(24, 1).background, 4);
  EXPECT_EQ(styled.At(24, 2).foreground, 4);
  EXPECT_EQ(styled.At(24, 2).background, 7);

  session.SendKeys({"Enter"});  // Estimating
  screen = session.WaitFor("Res. Rule-of-Thumb");
  EXPECT_NE(ScreenRow(screen, 2).find("Estimate Menu"), std::string::npos) << screen;

  session.SendKeys({"Escape"});
  screen = session.WaitFor("Estimating Main Menu");
  EXPECT_EQ(screen.find("Res. Rule-of-Thumb"), std::string::npos) << screen;

  session.SendKeys({"Down", "Down", "Down", "Down", "Enter"});  // System Setup
  session.WaitFor("Rebuild Data Files");
  session.SendKeys({"Down", "Enter"});  // Set Printer and Color
  screen = session.WaitFor("Press any key to remove window");
  EXPECT_NE(ScreenRow(screen, 9).find("Set Printer and Color"), std::string::npos) << screen;
  EXPECT_NE(ScreenRow(screen, 11).find("If you have a color monitor, you may select the"), std::string::npos)
      << screen;

  session.SendKeys({"F5"});  // any key removes the window
  screen = session.WaitFor("Rebuild Data Files");
  EXPECT_EQ(screen.find("Press any key to remove window"), std::string::npos) << screen;
  EXPECT_NE(ScreenRow(screen, 2).find("System Setup Menu"), std::string::npos) << screen;

  session.SendKeys({"Escape"});
  session.WaitFor("Estimating Main Menu");
  session.SendKeys({"End", "Enter"});  // Exit System: the tutorial's topic menu
  screen = session.WaitFor("RETURN TO DOS");
  EXPECT_EQ(screen.find("X=Exit"), std::string::npos) << screen;
}

}  // namespace
}  // namespace kesp::test

// What a screen reader is told along a walk through the package: the entry
// a menu's highlight moves to, and the title of each screen and window that
// a key opens, once for each key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless_run.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp {
namespace {

// A key and what is heard before the key after it.
struct Heard {
  Key key;
  std::string text;
};

TEST(ScreenReader, HearsTheNewEntryOrTheNewTitleAfterEachKey) {
  const test::TempDir dir;
  test::WriteShippedControlFile();
  const std::vector<Heard> walk = {
      {keys::Down, "MONOCHROME"},
      {keys::Up, "COLOR OR EGA"},
      {keys::Enter, "QUICK AND EASY ESTIMATING. WHAT'S THIS SYSTEM ALL ABOUT ?"},
      {keys::Down, "HOW DOES IT WORK ?"},
      {keys::Enter, "HOW DOES IT WORK ?"},
      {Key::Char(' '), "Estimating Main Menu. Estimating"},
      {keys::Enter, "Estimate Menu. Add A New Estimate"},
      {keys::Up, "Res. Rule-of-Thumb"},
      {keys::Up, "Copy An Estimate"},
      {keys::Enter, "Copy An Estimate"},  // the help window's title
      {Key::Char('x'), "Estimate Menu. Copy An Estimate"},
      {keys::Home, "Add A New Estimate"},
      {Key::Char('h'), ""},  // the hot key's general help has no title
      {Key::Char('x'), "Help"},
      {keys::Home, "Estimating"},
      {keys::Enter, "Estimate Menu. Add A New Estimate"},
      {keys::Enter, "Estimate Header Entry"},  // a canned screen's heading
  };
  test::HeadlessRun run;
  for (const Heard& step : walk) run.Keys({step.key});
  run.Run(programs::KESPTEXT);
  std::vector<std::string> heard(run.backend.Heard().begin() + 1, run.backend.Heard().end());
  std::vector<std::string> expected;
  for (const Heard& step : walk) expected.push_back(step.text);
  EXPECT_EQ(run.backend.Heard().front(), "COLOR OR EGA");
  EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace kesp

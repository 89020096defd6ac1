// The `.cells` text of the README's pictures and the golden screens: every
// cell survives it, a file not in the format is refused with its line, and a
// golden screen that differs is shown where it differs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/program_names.h"
#include "tests/support/cells_text.h"
#include "tests/support/golden_screens.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

namespace fs = std::filesystem;

// Every character and every attribute, and a border colour.
ScreenCells EveryCell() {
  ScreenCells screen{"every character in every attribute"};
  for (std::size_t i = 0; i < screen.cells.size(); ++i)
    screen.cells[i] = MakeCell(static_cast<std::uint8_t>(1 + i % 255), static_cast<std::uint8_t>(i * 7));
  screen.border = 13;
  return screen;
}

TEST(CellsText, EveryCellAndTheBorderReadBackAsWritten) {
  const ScreenCells screen = EveryCell();
  EXPECT_EQ(ReadCellsText(CellsText(screen)), screen);

  HeadlessBackend backend;
  Console console(backend);
  console.Put(3, 4, MakeCell(0, 0x1F));  // shows as a blank, and is kept as one
  EXPECT_EQ(CellsOf(console, "").At(3, 4), MakeCell(' ', 0x1F));
}

struct Malformed {
  std::string why;
  std::size_t from, length;  // the bytes of the good text replaced
  std::string by;
  std::string line;  // what the refusal names
};

TEST(CellsText, TextNotInTheFormatIsRefusedNamingItsLine) {
  const std::string good = CellsText(EveryCell());
  const std::size_t attributes = good.find("\nattributes\n") + 1;
  const std::size_t border = good.find("\nborder ") + 1;
  const Malformed cases[] = {
      {"a row of characters one short", good.find('\n', good.find("characters\n") + 11) - 1, 1, "", "line 3:"},
      {"no attributes heading", attributes, 10, "colours...", "line 28:"},
      {"an attribute not in hex", attributes + 11, 2, "G0", "line 29:"},
      {"no border line", border, 6, "frame ", "line 54:"},
      {"no border colour", border + 7, 2, "x", "line 54:"},
      {"a line too few", border, good.size() - border, "", "53 lines"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.why);
    std::string text = good;
    text.replace(c.from, c.length, c.by);
    try {
      ReadCellsText(text);
      ADD_FAILURE() << "read without a complaint";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
    }
  }
}

// Each test compares unless it rewrites, whatever the environment it was run in.
class GoldenScreensTest : public ::testing::Test {
 protected:
  GoldenScreensTest() { unsetenv("KESP_GOLDEN_SCREENS"); }
  ~GoldenScreensTest() override { unsetenv("KESP_GOLDEN_SCREENS"); }

  // Writes the screens' files as `make golden-screens` does.
  void Rewrite() {
    setenv("KESP_GOLDEN_SCREENS", "rewrite", 1);
    ExpectGoldenScreens(folder, screens);
    unsetenv("KESP_GOLDEN_SCREENS");
  }

  TempDir dir;
  const fs::path folder = dir.path() / "screens";
  const std::vector<GoldenScreen> screens = {{"main_menu", "the main menu", programs::KESPMENU, {}}};
};

TEST_F(GoldenScreensTest, ACellThatDiffersIsShownWithItsTextAndAttributeAndTheCommand) {
  Rewrite();
  const fs::path file = folder / "main_menu.cells";
  ScreenCells kept = ReadCellsText(ReadFile(file));
  ASSERT_EQ(CellChar(kept.At(7, 13)), 'E');
  kept.At(7, 13) = MakeCell('e', 0x1F);
  WriteFile(file, CellsText(kept));
  for (const char* shown : {"main_menu.cells is not what the package shows now",
                            "row 7, column 13: the file keeps \"estimating  ", "\" in 1F, the package shows \"Estimating  ",
                            "\" in 71", "`make golden-screens` writes the golden screens again"}) {
    EXPECT_NONFATAL_FAILURE(ExpectGoldenScreens(folder, screens), shown);
  }

  Rewrite();
  EXPECT_EQ(ReadCellsText(ReadFile(file)).At(7, 13), MakeCell('E', 0x71));
}

TEST_F(GoldenScreensTest, AMissingFileAndAFileOfNoScreenFailUntilTheCommandHasRun) {
  EXPECT_NONFATAL_FAILURE(ExpectGoldenScreens(folder, screens), "main_menu.cells is missing");
  Rewrite();
  WriteFile(folder / "gone.cells", "");
  EXPECT_NONFATAL_FAILURE(ExpectGoldenScreens(folder, screens), "gone.cells keeps none of the screens");
  Rewrite();
  EXPECT_FALSE(fs::exists(folder / "gone.cells"));
  ExpectGoldenScreens(folder, screens);
}

}  // namespace
}  // namespace kesp::test

// The tour's table: its chapters and steps as read, the lines it refuses,
// the table the package ships against data/tour-steps.txt, the keys a run
// types for each stored monitor type, and the pace.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "package/tour/tour_player.h"
#include "package/tour/tour_table.h"
#include "tests/support/source_data.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tour_checks.h"

namespace kesp::test {
namespace {

constexpr const char* kTable = R"(# a comment
chapter First
-            6
MonitorType  1.5
Enter        8

chapter Second one
ArrowDown    .5
Space        2
p            3
)";

TEST(TourTable, ReadsChaptersAndTheirStepsKeysAndSeconds) {
  const Tour tour = ReadTour(kTable);
  EXPECT_EQ(tour.chapters, (std::vector<std::string>{"First", "Second one"}));
  ASSERT_EQ(tour.steps.size(), 6u);
  EXPECT_FALSE(tour.steps[0].key);
  EXPECT_EQ(tour.steps[0].seconds, 6);
  EXPECT_TRUE(tour.steps[1].choosesMonitorType);
  EXPECT_FALSE(tour.steps[1].key);
  EXPECT_EQ(tour.steps[2].key, keys::Enter);
  EXPECT_EQ(tour.steps[2].chapter, 0u);
  EXPECT_EQ(tour.steps[3].key, keys::Down);
  EXPECT_EQ(tour.steps[3].seconds, 0.5);
  EXPECT_EQ(tour.steps[3].chapter, 1u);
  EXPECT_EQ(tour.steps[4].key, Key::Char(' '));
  EXPECT_EQ(tour.steps[5].key, Key::Char('p'));
}

// The package plays the file's steps, chapter for chapter, without what the
// tests read beside them: each step's text from its "|" on.
TEST(TourTable, ThePackagePlaysTheStepsOfItsFileAndTheTestsReadWhatTheyShowBesideThem) {
  const CheckedTour file = ReadCheckedTour(ReadFile(SourceDataFile("tour-steps.txt").string()));
  const Tour& shipped = ShippedTour();
  EXPECT_EQ(shipped.chapters, file.tour.chapters);
  ASSERT_EQ(shipped.steps.size(), file.tour.steps.size());
  for (std::size_t i = 0; i < shipped.steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_EQ(shipped.steps[i].key, file.tour.steps[i].key);
    EXPECT_EQ(shipped.steps[i].choosesMonitorType, file.tour.steps[i].choosesMonitorType);
    EXPECT_EQ(shipped.steps[i].seconds, file.tour.steps[i].seconds);
    EXPECT_EQ(shipped.steps[i].chapter, file.tour.steps[i].chapter);
  }
  EXPECT_EQ(file.shows.front(), "13 30 71 \"  COLOR OR EGA  \"");
  EXPECT_EQ(file.shows[1], "");  // the monitor type's step says nothing
  EXPECT_EQ(file.shows.back(), "end");
}

TEST(TourTable, ALineItCannotReadIsRefusedByItsNumber) {
  const struct {
    std::string table;
    std::string message;
  } cases[] = {
      {"-  1\nchapter A\n", "line 1: a step before the first chapter"},
      {"chapter A\nEnter 1\n", "line 2: the first step has no key: -"},
      {"chapter A\n- 1\n- 1\n", "line 3: a step without a key"},
      {"chapter A\n- 1\nEnterr 1\n", "line 3: no key named Enterr"},
      {"chapter A\n- 1\nEnter\n", "line 3: no time in seconds: \"\""},
      {"chapter A\n- 1\nEnter 0\n", "line 3: no time in seconds: \"0\""},
      {"chapter A\n- 1\nEnter -2\n", "line 3: no time in seconds: \"-2\""},
      {"chapter A\n- 1\nEnter 2 3\n", "line 3: more than a key and its seconds"},
      {"chapter A\n- 1\nEnter 2 | 5 27 1C \"QUICK\"\n", "line 3: more than a key and its seconds"},
      {"chapter A\n- 1\n", "a tour needs a key to type"},
  };
  for (const auto& each : cases) {
    try {
      ReadTour(each.table);
      ADD_FAILURE() << "read: " << each.table;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), each.message);
    }
  }
}

// The seconds before each key are those of the screen the key before it led
// to; the monitor type's step is a key only for the monochrome record.
TEST(TourTable, ARunTypesTheArrowKeyToTheStoredMonitorTypeOnlyWhereItIsNotTheFirst) {
  const Tour tour = ReadTour(kTable);
  const auto keysOf = [&](std::optional<MonitorType> stored) {
    std::vector<std::pair<Key, double>> typed;
    for (const TourKey& key : TourKeys(tour, stored)) typed.emplace_back(key.key, key.secondsBefore);
    return typed;
  };
  using Typed = std::vector<std::pair<Key, double>>;
  // Enter waits the 6 seconds of the opening "-" step, Down the 8 of Enter, Space the .5 of Down
  // and p the 2 of Space. The 3 seconds of p come before no key and the 1.5 of MonitorType go with
  // its untyped step, so neither appears.
  const Typed colour = {{keys::Enter, 6}, {keys::Down, 8}, {Key::Char(' '), 0.5}, {Key::Char('p'), 2}};
  EXPECT_EQ(keysOf(MonitorType::Colour), colour);
  EXPECT_EQ(keysOf(std::nullopt), colour);
  // Here the extra Down takes the 6 seconds, and the 1.5 of its own step now come before Enter.
  EXPECT_EQ(keysOf(MonitorType::Monochrome),
            (Typed{{keys::Down, 6}, {keys::Enter, 1.5}, {keys::Down, 8}, {Key::Char(' '), 0.5}, {Key::Char('p'), 2}}));
}

TEST(TourTable, APaceIsAPositiveDecimalNumberAndOneWhereItIsEmpty) {
  // An empty pace means the setting is refused. The whole text has to match: a digit must follow
  // the point, though none need precede it, and forms that strtod would take, such as "1e3", "inf"
  // and " 2", are refused.
  const struct {
    const char* setting;
    std::optional<double> pace;
  } cases[] = {
      {"", 1}, {"2", 2}, {"0.5", 0.5}, {".25", 0.25}, {"100", 100},
      {"0", std::nullopt}, {"-1", std::nullopt}, {"fast", std::nullopt}, {"2x", std::nullopt},
      {" 2", std::nullopt}, {"1e3", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
      {"2.", std::nullopt}, {".", std::nullopt}, {"1.2.3", std::nullopt},
  };
  for (const auto& each : cases) EXPECT_EQ(TourPace(each.setting), each.pace) << '"' << each.setting << '"';
}

}  // namespace
}  // namespace kesp::test

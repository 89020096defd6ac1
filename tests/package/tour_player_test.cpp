// The self-running tour on the headless console, where time passes only
// where the script pauses: played once through every screen of its table,
// stopped by a key in the middle of a chapter, the kiosk's fresh run after
// the idle time and none while a fault waits for a person, the pause between
// two runs, the monitor type chosen so that a ready-made record keeps its
// bytes, and a kiosk on a read-only control file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/control_file.h"
#include "base/posix_files/posix_files.h"
#include "base/run_time_error.h"
#include "package/programs/programs.h"
#include "package/tour/tour_run.h"
#include "tests/support/gestures.h"
#include "tests/support/printer_test_support.h"
#include "tests/support/recording_printer.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tour_checks.h"

namespace kesp::test {
namespace {

constexpr int kHighlight = 0x71;
const std::string kSubMenuEntry1 = "  A SIMPLIFIED OPERATING ENVIRONMENT        ";
const std::string kSubMenuEntry2 = "  AN INTEGRATED KPD COST ITEM DATABASE      ";
// The waits of the tour up to the tutorial's first sub-menu: the title
// screen and the page after it.
constexpr int kWaitsToTheSubMenu = 2;

// The files of the folder, where the control file may be made read-only:
// then opening it to write is refused (70), as the system refuses it to
// everyone but root.
class ControlFiles final : public LocalFiles {
 public:
  std::unique_ptr<LocalFile> Open(std::string_view name, FileAccess access) override {
    if (readOnly && access == FileAccess::Update) {
      ++refusedWrites;
      throw RunTimeError(error_number::kPermissionDenied, "cannot open " + std::string(name));
    }
    return files_.Open(name, access);
  }

  bool readOnly = false;
  int refusedWrites = 0;

 private:
  PosixFiles files_;
};

// The tutorial's final line for a failure in its title screen's section.
const std::string kTitleScreenFailure = "System Error  70, on Line   1000 PROGRAM KESPTEXT";

// The tour played on the headless console in a folder of its own, with the
// screen of every key wait kept and what the edition is told counted.
class TourRun {
 public:
  explicit TourRun(TourUse use)
      : player(backend, ShippedTour(),
               {.use = use, .playing = [this] { ++playing; },
                .stopped = [this](std::string_view chapter) { stops.emplace_back(chapter); }}),
        console(player) {
    backend.onWait = [this](const Console& shown) { screens.push_back(shown.Cells()); };
  }

  // True when the tour's runs came to an end, false when the script ran out.
  bool Play() {
    try {
      PlayTour(player, console, files, PackagePrograms(), [this]() -> Printer& {
        ++runs;
        return printer;
      });
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }

  int Reports() const { return static_cast<int>(std::ranges::count(printer.lines, std::string("\f"))); }

  TempDir dir;
  WatchedBackend backend;
  TourPlayer player;
  Console console;
  RecordingPrinter printer;
  ControlFiles files;
  std::vector<std::array<Cell, kScreenCells>> screens;
  int runs = 0;
  int playing = 0;
  std::vector<std::string> stops;
};

// Enough pauses for every wait of a whole tour.
constexpr int kWholeTour = 1000;

TEST(TourPlayer, PlayedOnceItShowsEveryScreenOfItsTableInOrderAndEndsTheRun) {
  TourRun tour(TourUse::kOnce);
  WriteShippedControlFile();
  tour.backend.ScriptPauses(kWholeTour);
  ASSERT_TRUE(tour.Play());

  std::size_t screen = 0;
  for (const TourCheck& check : TourChecks()) {
    if (check.fact.end) break;
    while (screen < tour.screens.size() && !CellsShow(tour.screens[screen], check.fact)) ++screen;
    ASSERT_LT(screen, tour.screens.size()) << "never shown: \"" << check.fact.text << "\" at " << check.fact.row << ","
                                           << check.fact.col;
  }
  EXPECT_EQ(tour.Reports(), 4);  // the three reports and the master list
  EXPECT_EQ(ReadFile(kControlFileName), ShippedControlFile());
  EXPECT_EQ(tour.runs, 1);
  EXPECT_EQ(tour.playing, 1);
  EXPECT_TRUE(tour.stops.empty());
}

// The title screen's choice: the monitor type whose ready-made record is
// stored, so that the record keeps its bytes; COLOR OR EGA where none is.
TEST(TourPlayer, OnTheTitleScreenItChoosesTheMonitorTypeOfTheStoredRecord) {
  const std::string blanks(8 * kRecordLength, ' ');
  const std::string colour = MakeControlRecord(MonitorType::Colour);
  const std::string monochrome = MakeControlRecord(MonitorType::Monochrome);
  const std::string ownColours = "150104121403071112031" + std::string(13, ' ') + "X\r\n";
  const struct {
    std::string stored, afterwards;
  } cases[] = {
      {blanks + colour, blanks + colour},
      {blanks + monochrome, blanks + monochrome},
      {blanks + ownColours, blanks + colour},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.stored.substr(8 * kRecordLength));
    TourRun tour(TourUse::kOnce);
    WriteFile(kControlFileName, each.stored);
    tour.backend.ScriptPauses(kWholeTour);
    ASSERT_TRUE(tour.Play());
    EXPECT_EQ(tour.Reports(), 4);
    EXPECT_EQ(ReadFile(kControlFileName), each.afterwards);
  }
}

// A kiosk whose control file is read-only, so that nobody changes the
// colours: where the file holds exactly the ready-made record the tour
// chooses, the tour leaves it unwritten and plays on; where it holds
// another, the tour's choice is written as a visitor's is, and refused.
TEST(TourPlayer, OnAReadOnlyControlFileTheTourPlaysOnWhereTheFileHoldsTheRecordItChooses) {
  const std::string blanks(8 * kRecordLength, ' ');
  const std::string ownColours = "150104121403071112031" + std::string(13, ' ') + "X\r\n";
  const struct {
    std::string stored;
    bool playsOn;
  } cases[] = {
      {blanks + MakeControlRecord(MonitorType::Colour), true},
      {blanks + MakeControlRecord(MonitorType::Monochrome), true},
      {blanks + ownColours, false},
      {blanks.substr(kRecordLength) + MakeControlRecord(MonitorType::Colour), false},  // the record short of its place
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.stored.substr(7 * kRecordLength));
    TourRun tour(TourUse::kKiosk);
    WriteFile(kControlFileName, each.stored);
    tour.files.readOnly = true;
    tour.backend.ScriptPauses(kWholeTour);
    EXPECT_FALSE(tour.Play());
    EXPECT_EQ(ReadFile(kControlFileName), each.stored);
    EXPECT_EQ(tour.files.refusedWrites, each.playsOn ? 0 : 1);
    if (each.playsOn) {
      EXPECT_GE(tour.Reports(), 4);  // the whole tour, and on into the next run
      EXPECT_GE(tour.runs, 2);
    } else {
      EXPECT_EQ(RowText(tour.console, 24, 3, static_cast<int>(kTitleScreenFailure.size())), kTitleScreenFailure);
      EXPECT_EQ(tour.runs, 1);
    }
  }
}

// A visitor's own choice on a read-only control file is written as ever and
// refused; after the system error the kiosk plays its tour again.
TEST(TourPlayer, AVisitorsChoiceOnAReadOnlyControlFileIsRefusedAndTheKioskPlaysAgainAfterIt) {
  TourRun tour(TourUse::kKiosk);
  WriteShippedControlFile();
  tour.files.readOnly = true;
  tour.backend.Script({Key::Char('x'), keys::Enter});  // a visitor takes over and chooses COLOR OR EGA
  tour.backend.Script(keys::Enter);                    // and answers the final line
  tour.backend.ScriptPauses(1 + kWaitsToTheSubMenu);   // the pause between the runs, then the fresh run
  EXPECT_FALSE(tour.Play());

  EXPECT_EQ(tour.files.refusedWrites, 1);
  EXPECT_TRUE(std::ranges::any_of(tour.screens, [](const std::array<Cell, kScreenCells>& screen) {
    return RowText(screen, 24, 3, static_cast<int>(kTitleScreenFailure.size())) == kTitleScreenFailure;
  }));
  EXPECT_EQ(tour.runs, 2);
  EXPECT_EQ(tour.playing, 2);
  EXPECT_EQ(RowText(tour.console, 15, 19, 44), kSubMenuEntry1);
  EXPECT_TRUE(AllAttr(tour.console, 15, 19, 44, kHighlight));
  EXPECT_EQ(ReadFile(kControlFileName), ShippedControlFile());
}

// The first real key stops the tour and does nothing; the next acts as a
// typed key does, and no key of the tour follows.
TEST(TourPlayer, AKeyInTheMiddleOfAChapterStopsItAtThatScreenAndTheNextKeyActs) {
  TourRun tour(TourUse::kOnce);
  WriteShippedControlFile();
  tour.backend.ScriptPauses(kWaitsToTheSubMenu);
  tour.backend.Script({keys::Down, keys::Down});
  tour.backend.ScriptPauses(kWholeTour);  // nobody types: without the tour, time passes to no effect
  EXPECT_FALSE(tour.Play());

  EXPECT_EQ(RowText(tour.console, 15, 19, 44), kSubMenuEntry1);
  EXPECT_NE(AttrAt(tour.console, 15, 19), kHighlight);
  EXPECT_EQ(RowText(tour.console, 16, 19, 44), kSubMenuEntry2);
  EXPECT_TRUE(AllAttr(tour.console, 16, 19, 44, kHighlight));
  EXPECT_EQ(tour.stops, std::vector<std::string>{"The tutorial"});
}

// A click stops the tour as the first real key does, and does nothing
// else, neither its press nor its release; the next click acts as its keys.
TEST(TourPlayer, AClickStopsItLikeAKeyAndTheNextClickActsAsItsKeys) {
  const Inputs onEntry2 = Click(16, 30);
  {
    TourRun tour(TourUse::kOnce);
    WriteShippedControlFile();
    tour.backend.ScriptPauses(kWaitsToTheSubMenu);
    tour.backend.Script(onEntry2);
    tour.backend.ScriptPauses(kWholeTour);  // nobody at it: the screen stays
    EXPECT_FALSE(tour.Play());
    EXPECT_TRUE(AllAttr(tour.console, 15, 19, 44, kHighlight));
    EXPECT_EQ(tour.stops, std::vector<std::string>{"The tutorial"});
  }
  const Inputs clicks = onEntry2 + onEntry2;
  const Inputs typed = {Key::Char('x'), keys::Down, keys::Enter};
  std::vector<std::array<Cell, kScreenCells>> ends;
  for (const Inputs* script : {&clicks, &typed}) {
    TourRun tour(TourUse::kOnce);
    WriteShippedControlFile();
    tour.backend.ScriptPauses(kWaitsToTheSubMenu);
    tour.backend.Script(*script);
    EXPECT_FALSE(tour.Play());
    EXPECT_EQ(tour.stops, std::vector<std::string>{"The tutorial"});
    ends.push_back(tour.console.Cells());
  }
  EXPECT_EQ(Rows(ends[0]), Rows(ends[1]));
  EXPECT_TRUE(ends[0] == ends[1]);
}

TEST(TourPlayer, AKioskWithNobodyAtItForTheIdleTimeEndsTheRunAndPlaysAgainInAFreshOne) {
  TourRun tour(TourUse::kKiosk);
  WriteShippedControlFile();
  tour.backend.ScriptPauses(kWaitsToTheSubMenu);
  tour.backend.Script(keys::Down);  // a visitor takes over, and goes
  tour.backend.ScriptPauses(2);      // the idle time, then the pause between the runs
  EXPECT_FALSE(tour.Play());        // the script ends at the fresh run's first wait

  EXPECT_EQ(tour.runs, 2);
  EXPECT_EQ(tour.playing, 2);
  EXPECT_EQ(RowText(tour.console, 13, 30, 16), "  COLOR OR EGA  ");
  EXPECT_TRUE(AllAttr(tour.console, 13, 30, 16, kHighlight));
}

// A printer fault in the middle of the tour: its prompt is for a person,
// so the tour stops there and the kiosk does not start again.
TEST(TourPlayer, AKioskDoesNotStartAgainWhileAFaultWaitsForAPerson) {
  TourRun tour(TourUse::kKiosk);
  WriteShippedControlFile();
  tour.printer.FailOn(0, error_number::kDeviceFault);
  tour.backend.ScriptPauses(kWholeTour);
  EXPECT_FALSE(tour.Play());

  EXPECT_EQ(HandlerMessage(tour.console), kFaultMessage);
  EXPECT_EQ(tour.runs, 1);
  EXPECT_EQ(tour.stops, std::vector<std::string>{"The reports and their printout"});
}

// A key in the pause after a kiosk's run: the next run is the visitor's,
// whose keys from the second on act on its title screen.
TEST(TourPlayer, AKeyInThePauseBetweenTwoRunsGivesTheNextRunToTheVisitor) {
  TourRun tour(TourUse::kKiosk);
  WriteShippedControlFile();
  tour.backend.ScriptPauses(static_cast<int>(TourKeys(ShippedTour(), MonitorType::Colour).size()));
  tour.backend.Script({Key::Char('x'), keys::Down});
  EXPECT_FALSE(tour.Play());

  EXPECT_EQ(tour.Reports(), 4);
  EXPECT_EQ(tour.runs, 2);
  EXPECT_EQ(tour.playing, 1);
  EXPECT_EQ(RowText(tour.console, 14, 30, 16), "  MONOCHROME    ");
  EXPECT_TRUE(AllAttr(tour.console, 14, 30, 16, kHighlight));
}

}  // namespace
}  // namespace kesp::test

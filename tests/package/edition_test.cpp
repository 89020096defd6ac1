// The one routine that runs an edition, with an edition made up for the
// purpose on the headless console: what it refuses before the display opens,
// and for each way a run ends, the display closed before anything is told,
// the printer finished, and the exit status.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "package/edition/edition.h"
#include "screen/headless_backend.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

// The record a run leaves behind. The edition, its display and its printer each hold a reference
// to it and write to it as the run goes on. Each case declares a fresh one outside RunMadeUp, so
// it outlives all three and the checks can read it after they are gone.
struct Seen {
  int displaysOpened = 0;
  bool displayOpen = false;
  int printersFinished = 0;
  std::vector<std::string> said;
  // Stays empty unless TellEnd is called, which is how a refused run is told from one that started
  // and ended.
  std::optional<EditionEnd> told;
  // Taken inside TellEnd, because by the time the checks run displayOpen can no longer show which
  // came first.
  bool displayOpenWhenTold = false;
};

// A display whose first key wait ends the run: the display goes away, or
// (the script being empty) an unexpected failure.
class EndingDisplay final : public HeadlessBackend {
 public:
  // The flag follows the object's lifetime: set here and cleared in the destructor, so "closed"
  // means that the owner has destroyed the display.
  EndingDisplay(Seen& seen, bool goesAway) : seen_(seen), goesAway_(goesAway) { seen_.displayOpen = true; }
  ~EndingDisplay() override { seen_.displayOpen = false; }

  bool WaitForInput(const Console& console, std::deque<Input>& queue, std::optional<KeyDeadline> deadline) override {
    // Expected to count as an ordinary end: with a printer that works, the run's status is 0 and
    // its failure text is empty.
    if (goesAway_) throw DisplayGone("the display has gone away");
    return HeadlessBackend::WaitForInput(console, queue, deadline);
  }

 private:
  Seen& seen_;
  bool goesAway_;
};

// A printer that prints nothing and may fail at its end.
class EndingPrinter final : public Printer {
 public:
  EndingPrinter(Seen& seen, bool failsAtItsEnd) : seen_(seen), fails_(failsAtItsEnd) {}
  void Print(const PrintJob&, JobPosition) override {}
  PrinterEndReport FinishRun() override {
    // Counted before the outcome is chosen, so a finish that fails counts too and a second call
    // would show as 2.
    ++seen_.printersFinished;
    PrinterEndReport report;
    if (fails_) {
      report.notices = {"the printout is lost"};
      report.failed = true;
    }
    return report;
  }

 private:
  Seen& seen_;
  bool fails_;
};

// What the edition does in one case. The defaults describe one with nothing wrong until the first
// key wait, so a case names only what it changes; an empty settingsFault means no fault.
struct MadeUp {
  bool displayOpens = true;
  bool displayGoesAway = false;
  bool printerFails = false;
  const char* settingsFault = "";
};

class MadeUpEdition final : public Edition {
 public:
  MadeUpEdition(Seen& seen, MadeUp setup) : seen_(seen), setup_(std::move(setup)) {}

  std::string SettingsFault() const override { return setup_.settingsFault; }
  // Gives the value back raw: for "2\t" the tab is still in this text, while the refusal is
  // expected to show it as \t, so the escaping has to happen after this call.
  std::string PaceSetting(std::string_view value) const override { return "the pace " + std::string(value); }
  OpenedDisplay OpenDisplay() override {
    // Counts attempts, not successes: the case whose display does not open expects 1, and the
    // refusals that come earlier expect 0.
    ++seen_.displaysOpened;
    if (!setup_.displayOpens) return {nullptr, "no display here"};
    return {std::make_unique<EndingDisplay>(seen_, setup_.displayGoesAway), {}};
  }
  std::unique_ptr<Printer> PrinterForRun(bool) override { return std::make_unique<EndingPrinter>(seen_, setup_.printerFails); }
  void Say(std::string_view text) override { seen_.said.emplace_back(text); }
  void TellEnd(const EditionEnd& end) override {
    seen_.told = end;
    seen_.displayOpenWhenTold = seen_.displayOpen;
  }

 private:
  Seen& seen_;
  MadeUp setup_;
};

// The edition lives only for this call, so what the tests check afterwards is the returned status
// and what was copied into `seen`.
int RunMadeUp(Seen& seen, MadeUp setup, std::string_view first, std::optional<TourUse> tour, std::string_view pace) {
  MadeUpEdition edition(seen, std::move(setup));
  return RunEdition(edition, {.first = std::string(first), .tour = tour, .pace = pace});
}

TEST(Edition, WhatCannotWorkIsRefusedBeforeTheDisplayOpensAndSaidOnce) {
  const struct {
    MadeUp setup;
    const char* first;
    std::optional<TourUse> tour;
    const char* pace;
    int status;
    const char* said;
    int displaysOpened;
  } cases[] = {
      {{}, "NOSUCH", std::nullopt, "", kRunFailed,
       "NOSUCH is not part of this build: the programs are KESPTEXT, KESPMENU, KESPDEMO, KESPDMO1 and KESPDMO2", 0},
      // What a refusal repeats is shown with its control characters escaped.
      {{}, "NO\nSUCH\x1b", std::nullopt, "", kRunFailed,
       "NO\\nSUCH\\x1b is not part of this build: the programs are KESPTEXT, KESPMENU, KESPDEMO, KESPDMO1 and KESPDMO2", 0},
      {{}, "KESPTEXT", TourUse::kOnce, "2\t", kRunRefused,
       "the pace 2\\t is not a positive number (2 plays the tour twice as fast)", 0},
      {{.settingsFault = "KESP_X=\"y\" cannot work"}, "KESPTEXT", std::nullopt, "", kRunRefused,
       "KESP_X=\"y\" cannot work", 0},
      {{}, "KESPTEXT", TourUse::kOnce, "fast", kRunRefused,
       "the pace fast is not a positive number (2 plays the tour twice as fast)", 0},
      {{.displayOpens = false}, "KESPTEXT", std::nullopt, "", kRunRefused, "no display here", 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.said);
    Seen seen;
    EXPECT_EQ(RunMadeUp(seen, each.setup, each.first, each.tour, each.pace), each.status);
    // Comparing the whole list also catches a refusal that is said twice or comes with another
    // line.
    EXPECT_EQ(seen.said, std::vector<std::string>{each.said});
    EXPECT_EQ(seen.displaysOpened, each.displaysOpened);
    EXPECT_FALSE(seen.told);
  }
}

TEST(Edition, HoweverARunEndsTheDisplayClosesThenThePrinterIsFinishedAndTheEditionTold) {
  // Made once, outside the loop, so the four runs share one folder and one control file.
  TempDir dir;
  WriteShippedControlFile();
  const struct {
    const char* what;
    MadeUp setup;
    std::optional<TourUse> tour;
    int status;
    const char* failure;
    // Separate from `failure`: in the last case the display's going would give 0, and the lost
    // printout alone turns the status into kRunFailed while the failure text stays empty.
    bool printingFailed;
  } cases[] = {
      {"an unexpected failure", {}, std::nullopt, kRunFailed, "the key script has run out", false},
      {"the same in the tour", {}, TourUse::kOnce, kRunFailed, "the key script has run out", false},
      {"the display gone", {.displayGoesAway = true}, std::nullopt, 0, "", false},
      {"a printout lost at the end", {.displayGoesAway = true, .printerFails = true}, std::nullopt, kRunFailed, "", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Seen seen;
    // A pace that is no number matters only to a tour.
    EXPECT_EQ(RunMadeUp(seen, each.setup, "KESPTEXT", each.tour, each.tour ? "" : "fast"), each.status);
    EXPECT_TRUE(seen.said.empty());
    // Stops the test here when nothing was told, since the checks below dereference it.
    ASSERT_TRUE(seen.told);
    EXPECT_FALSE(seen.displayOpenWhenTold);
    EXPECT_EQ(seen.printersFinished, 1);
    EXPECT_EQ(seen.told->failure, each.failure);
    // Stays false even where `failure` holds a text, so the two cannot stand in for each other.
    EXPECT_FALSE(seen.told->failed);
    EXPECT_EQ(seen.told->printing.failed, each.printingFailed);
    EXPECT_NE(seen.told->printer, nullptr);
  }
}

}  // namespace
}  // namespace kesp::test

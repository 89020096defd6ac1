/*
 * Checks how much of a print job an OwedReport still counts as due while a destination takes it,
 * and how PrintJob turns positions into steps and bytes. Owe sets the job and the position it is
 * due from, and TakenUpTo moves that position. JobTaken and Forget both leave nothing due, but of
 * the two just JobTaken raises ReportsTaken.
 */
#include "base/owed_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesp {
namespace {

// Two lines make four operations: the width at the start, ONE at 1, TWO at 2 and the form feed at
// 3, so End is 4.
const PrintJob kReport{132, {"ONE", "TWO"}};

// What a signal handler reads: the bytes owed and their lines.
void ExpectOwed(const OwedReport& owed, std::string_view bytes, std::size_t lines) {
  EXPECT_EQ(owed.Now().bytes, bytes);
  EXPECT_EQ(owed.Now().lines, lines);
}

TEST(OwedReportTest, AJobIsOwedFromTheFirstOperationItsDestinationHasNotTaken) {
  OwedReport owed;
  ExpectOwed(owed, "", 0);
  owed.Owe(kReport, kJobStart);
  // The form feed carries its own line end and counts as a line, hence 3 for two lines of text.
  ExpectOwed(owed, "ONE\r\nTWO\r\n\f\r\n", 3);
  owed.TakenUpTo(JobPosition{1});  // the width setting is no line
  ExpectOwed(owed, "ONE\r\nTWO\r\n\f\r\n", 3);
  // A position names the next operation still due, so 2 drops ONE and keeps TWO.
  owed.TakenUpTo(JobPosition{2});
  ExpectOwed(owed, "TWO\r\n\f\r\n", 2);
  EXPECT_EQ(owed.From(), JobPosition{2});
  owed.TakenUpTo(kReport.FormFeed());
  ExpectOwed(owed, "\f\r\n", 1);
  EXPECT_EQ(owed.ReportsTaken(), 0u);
  owed.JobTaken();
  ExpectOwed(owed, "", 0);
  EXPECT_EQ(owed.ReportsTaken(), 1u);
}

TEST(OwedReportTest, ALostJobIsOwedAgainFromItsStartAndARetryFromWhereItGoesOn) {
  OwedReport owed;
  owed.Owe(kReport, kJobStart);
  owed.TakenUpTo(kReport.FormFeed());
  // The position may also move back, which makes lines already taken due again.
  owed.TakenUpTo(kJobStart);  // a reader that left
  ExpectOwed(owed, "ONE\r\nTWO\r\n\f\r\n", 3);
  owed.Owe(kReport, JobPosition{2});
  ExpectOwed(owed, "TWO\r\n\f\r\n", 2);
  EXPECT_EQ(owed.Job().lines, kReport.lines);
  EXPECT_EQ(owed.From(), JobPosition{2});
}

TEST(OwedReportTest, ANewJobTakesThePlaceOfWhatWasOwedUntilItIsForgotten) {
  OwedReport owed;
  owed.Owe(kReport, JobPosition{2});
  // The rest of the old job is dropped, not queued: NEXT and its form feed make 2 lines.
  owed.Owe(PrintJob{80, {"NEXT"}}, kJobStart);
  ExpectOwed(owed, "NEXT\r\n\f\r\n", 2);
  owed.Forget();
  ExpectOwed(owed, "", 0);
  EXPECT_EQ(owed.ReportsTaken(), 0u);
}

// A job's operations in the order they print, and the bytes a line device gets of each.
TEST(PrintJobTest, TheWidthThenEachLineThenTheFormFeed) {
  struct StepCase {
    JobPosition at;
    JobStep step;
    std::string bytes;
  };
  for (const StepCase& c : {StepCase{kJobStart, JobStep::Width, ""}, StepCase{JobPosition{1}, JobStep::Line, "ONE\r\n"},
                            StepCase{JobPosition{2}, JobStep::Line, "TWO\r\n"},
                            StepCase{JobPosition{3}, JobStep::FormFeed, "\f\r\n"}}) {
    SCOPED_TRACE(c.at.operation);
    EXPECT_EQ(kReport.StepAt(c.at), c.step);
    EXPECT_EQ(kReport.Bytes(c.at), c.bytes);
  }
  EXPECT_EQ(kReport.FormFeed(), JobPosition{3});
  EXPECT_EQ(kReport.End(), JobPosition{4});
  EXPECT_EQ(kReport.BytesFrom(JobPosition{2}), "TWO\r\n\f\r\n");
  // Without lines the form feed moves up to position 1, right after the width.
  const PrintJob empty{132, {}};
  EXPECT_EQ(empty.StepAt(JobPosition{1}), JobStep::FormFeed);
  EXPECT_EQ(empty.BytesFrom(kJobStart), "\f\r\n");
}

}  // namespace
}  // namespace kesp

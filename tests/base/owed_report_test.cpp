/*
 * Follows printer output from announced, through handed over, to taken, checking after each step
 * which bytes and how many lines are still owed. Expect announces a report, Hand passes on one
 * operation, and TakeHanded settles what was handed.
 */
#include "base/owed_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesp {
namespace {

const std::vector<std::string> kReport = {"ONE", "TWO"};

void ExpectOwed(const OwedReport& owed, std::string_view bytes, std::size_t lines) {
  EXPECT_EQ(owed.Owed(), bytes);
  EXPECT_EQ(owed.OwedLines(), lines);
  // What a signal handler reads is the same.
  EXPECT_EQ(owed.Now().bytes, bytes);
  EXPECT_EQ(owed.Now().lines, lines);
}

TEST(OwedReportTest, AReportIsOwedWholeUntilItsOperationsAreTaken) {
  OwedReport owed;
  owed.Expect(kReport);
  // Expect adds the closing form feed itself, and it counts as a line: two lines make three.
  ExpectOwed(owed, "ONE\r\nTWO\r\n\f\r\n", 3);
  owed.Hand("ONE\r\n");
  EXPECT_EQ(owed.Held(), "ONE\r\n");
  ExpectOwed(owed, "ONE\r\nTWO\r\n\f\r\n", 3);  // handed is not yet taken
  owed.TakeHanded();
  ExpectOwed(owed, "TWO\r\n\f\r\n", 2);
  owed.Hand("TWO\r\n");
  owed.Hand("\f\r\n");
  owed.TakeHanded();
  ExpectOwed(owed, "", 0);
}

TEST(OwedReportTest, AJobLostByItsDestinationIsOwedAgainFromItsFirstLine) {
  OwedReport owed;
  const std::vector<std::string> earlier = {"EARLIER"};
  owed.Expect(earlier);
  owed.Hand("EARLIER\r\n");
  owed.Hand("\f\r\n");
  owed.TakeHanded();  // the first job is printed
  owed.Expect(kReport);
  owed.Hand("ONE\r\n");
  owed.TakeHanded();
  owed.Hand("TWO\r\n");
  owed.LoseJob();
  // ONE had been taken and TWO only handed; both are held again, but the finished earlier job
  // stays settled.
  EXPECT_EQ(owed.Held(), "ONE\r\nTWO\r\n");
  ExpectOwed(owed, "ONE\r\nTWO\r\n\f\r\n", 3);
}

TEST(OwedReportTest, LinesNobodyAnnouncedAreOwedBeforeWhatIsStillToCome) {
  OwedReport owed;
  owed.Hand("LOOSE\r\n");
  ExpectOwed(owed, "LOOSE\r\n", 1);
  owed.Expect(kReport);  // the loose line was handed, not taken: still owed
  owed.Hand("EXTRA\r\n");
  // EXTRA goes ahead of the announced lines without using one up.
  ExpectOwed(owed, "LOOSE\r\nEXTRA\r\nONE\r\nTWO\r\n\f\r\n", 5);
  owed.Forget();
  ExpectOwed(owed, "", 0);
}

}  // namespace
}  // namespace kesp

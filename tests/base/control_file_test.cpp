/*
 * Checks how the ninth fixed-length record of a control file becomes console colours and a colour
 * scheme, and how that record is written back. Reading tests store exact bytes, read them through
 * a fresh headless console and compare both the returned fields and the console's own state.
 * Writing tests compare the whole file, so damage to neighbouring bytes shows. The rest cover
 * refused file kinds, missing permissions, and the attribute and number helpers. Files go by
 * relative names, so a test has its temporary directory in place before it reads or writes.
 */
#include "base/control_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "base/posix_files/posix_files.h"
#include "base/run_time_error.h"
#include "screen/headless_backend.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp {
namespace {
using test::ReadFile;
using test::WriteFile;

// Filler for records 1 to 8. With 37-byte records it is 296 bytes long, so whatever is appended to
// it starts exactly at record 9.
const std::string kBlankRecords(8 * kRecordLength, ' ');
// The files of the current directory, where every test puts its control file.
PosixFiles files;

struct Reading {
  ConsoleColours colours;
  ColourScheme scheme;
  int consoleFg, consoleBg, consoleBorder;
};

// Builds a new console for each call, so no colours carry over from an earlier read. The console
// is queried only after ReadControlRecord has run, because that call is what sets it.
Reading ReadWith(bool monochrome) {
  HeadlessBackend backend(monochrome);
  Console console(backend);
  Reading r{};
  const ControlFields read = ReadControlRecord(console, files);
  r.colours = read.colours;
  r.scheme = read.scheme;
  r.consoleFg = console.Foreground();
  r.consoleBg = console.Background();
  r.consoleBorder = console.Border();
  return r;
}

// The bytes of a file and what reading them must give. The expected fg, bg and border serve twice,
// for the returned colours and for the console.
struct RecordCase {
  const char* what;
  std::string fileBytes;
  bool monochrome;
  int fg, bg, border;
  int title, highlight, spare, frame, text, page;
};

class ReadControlRecordTest : public ::testing::TestWithParam<RecordCase> {
 protected:
  test::TempDir dir;
};

TEST_P(ReadControlRecordTest, YieldsTheFieldsAndSetsTheConsole) {
  const RecordCase& c = GetParam();
  WriteFile(kControlFileName, c.fileBytes);
  const Reading r = ReadWith(c.monochrome);
  EXPECT_EQ(r.colours.Foreground, c.fg);
  EXPECT_EQ(r.colours.Background, c.bg);
  EXPECT_EQ(r.colours.Border, c.border);
  EXPECT_EQ(r.scheme.TitleColour, c.title);
  EXPECT_EQ(r.scheme.HighlightColour, c.highlight);
  EXPECT_EQ(r.scheme.SpareColour, c.spare);
  EXPECT_EQ(r.scheme.WindowFrameAttr, c.frame);
  EXPECT_EQ(r.scheme.WindowTextAttr, c.text);
  EXPECT_EQ(r.scheme.ScreenTextAttr, c.page);
  EXPECT_EQ(r.consoleFg, c.fg);
  EXPECT_EQ(r.consoleBg, c.bg);
  EXPECT_EQ(r.consoleBorder, c.border);
}

const std::string kColour = test::ShippedControlFile();
const std::string kMono = kBlankRecords + MakeControlRecord(MonitorType::Monochrome);

// The fields are cut by column: six of two characters, then three of three. In "1AA1 73x12 9 71ABC
// 9" they are "1A", "A1", " 7", "3x", "12", " 9", " 71", "ABC" and "  9", giving 1, 0, 7, 3, 12,
// 9, 71, 0 and 9. Columns past the end of the file count as 0. A monochrome console forces 7, 0, 0
// for the console colours whatever the file holds, but leaves the scheme as read.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadControlRecordTest,
    ::testing::Values(
        RecordCase{"colour", kColour, false, 15, 1, 4, 12, 14, 3, 71, 112, 31},
        RecordCase{"colour on mono", kColour, true, 7, 0, 0, 12, 14, 3, 71, 112, 31},
        RecordCase{"mono on colour", kMono, false, 15, 1, 4, 12, 14, 3, 7, 112, 7},
        RecordCase{"empty", "", false, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        RecordCase{"empty on mono", "", true, 7, 0, 0, 0, 0, 0, 0, 0, 0},
        RecordCase{"eight records only", kBlankRecords, false, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        RecordCase{"half a record 9", kBlankRecords + "1501", false, 15, 1, 0, 0, 0, 0, 0, 0, 0},
        RecordCase{"leading digits only", kBlankRecords + "1AA1 73x12 9 71ABC  9", false, 1, 0, 7, 3, 12, 9, 71, 0, 9},
        RecordCase{"fractions rounded half to even", kBlankRecords + ".6.5 4.5.8.22.51.5 .5", false, 1, 0, 4, 0, 1, 0, 2, 2, 0},
        RecordCase{"binary garbage", kBlankRecords + std::string(37, '\xFF'), false, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    [](const auto& instance) {
      // GoogleTest accepts only letters, digits and underscores in a parameterised test's name, so
      // "colour on mono" becomes "colour_on_mono". Names must also stay unique after this
      // replacement.
      std::string name = instance.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(ControlFileTest, MissingFileIsCreatedEmpty) {
  test::TempDir dir;
  const Reading r = ReadWith(false);
  EXPECT_EQ(r.colours.Foreground, 0);
  ASSERT_TRUE(std::filesystem::exists(kControlFileName));
  EXPECT_EQ(std::filesystem::file_size(kControlFileName), 0u);
}

TEST(ControlFileTest, ReadOnlyFileStillReads) {
  test::TempDir dir;
  WriteFile(kControlFileName, kColour);
  ::chmod(kControlFileName, 0444);
  EXPECT_EQ(ReadWith(false).colours.Foreground, 15);
}

TEST(ControlFileTest, WriteOnAbsentOrShortFileBlanksRecordsOneToEight) {
  test::TempDir dir;
  WriteControlRecord(files, MonitorType::Monochrome);
  EXPECT_EQ(ReadFile(kControlFileName), kMono);
  // Three bytes end inside record 1: they must survive, 293 blanks follow up to offset 296, and
  // record 9 comes after them.
  WriteFile(kControlFileName, "ABC");
  WriteControlRecord(files, MonitorType::Colour);
  EXPECT_EQ(ReadFile(kControlFileName), "ABC" + kBlankRecords.substr(3) + MakeControlRecord(MonitorType::Colour));
}

TEST(ControlFileTest, WriteReplacesRecordNineOnlyAndKeepsTheRest) {
  test::TempDir dir;
  // The x's fill record 9, bytes 296 to 332. The tail behind them shows that the write neither
  // truncates the file nor runs past its record.
  const std::string before = std::string(8 * kRecordLength, 'r') + std::string(37, 'x') + "tail";
  WriteFile(kControlFileName, before);
  WriteControlRecord(files, MonitorType::Colour);
  EXPECT_EQ(ReadFile(kControlFileName), std::string(8 * kRecordLength, 'r') + MakeControlRecord(MonitorType::Colour) + "tail");
  EXPECT_EQ(MakeControlRecord(MonitorType::Colour), "150104121403071112031             C\r\n");
  EXPECT_EQ(MakeControlRecord(MonitorType::Monochrome), "150104121403007112007             M\r\n");
}

// The file the package ships, which the tests start the programs with.
TEST(ControlFileTest, TheShippedFileIsEightBlankRecordsThenTheColourRecord) {
  // Spelled out instead of built with MakeControlRecord, so a change to that function cannot alter
  // the expected bytes as well.
  const std::string record = "150104121403071112031             C\r\n";
  EXPECT_EQ(test::ShippedControlFile(), kBlankRecords + record);
  const char* data = std::getenv("KESP_DATA");
  ASSERT_NE(data, nullptr) << "KESP_DATA names the folder of the shipped TOLBCNTL.FIL";
  EXPECT_EQ(ReadFile(std::string(data) + "/" + kControlFileName), kBlankRecords + record);
}

// TOLBCNTL.FIL is the file of that name here: a directory, a FIFO (never
// waited on) or a symbolic link of that name is a device I/O error for both
// reading and writing, and nothing outside the directory changes or appears.
TEST(ControlFileTest, AnythingButARegularFileIsRefusedAndNothingElsewhereIsWritten) {
  test::TempDir dir;
  std::filesystem::create_directory("elsewhere");
  WriteFile("elsewhere/existing", "32 bytes that must stay as they are");
  const struct {
    const char* what;
    void (*make)();
  } cases[] = {
      {"a directory", [] { std::filesystem::create_directory(kControlFileName); }},
      {"a FIFO", [] { ASSERT_EQ(::mkfifo(kControlFileName, 0644), 0); }},
      {"a link to a file elsewhere", [] { std::filesystem::create_symlink("elsewhere/existing", kControlFileName); }},
      {"a dangling link", [] { std::filesystem::create_symlink("elsewhere/missing", kControlFileName); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // Turns an operation's outcome into a number: that of the RunTimeError thrown, or 0 when
    // nothing is thrown.
    const auto failure = [](auto operation) {
      try {
        operation();
      } catch (const RunTimeError& e) {
        return e.number;
      }
      return 0;
    };
    EXPECT_EQ(failure([] { ReadWith(false); }), error_number::kDeviceIoError);
    EXPECT_EQ(failure([] { WriteControlRecord(files, MonitorType::Colour); }), error_number::kDeviceIoError);
    EXPECT_EQ(ReadFile("elsewhere/existing"), "32 bytes that must stay as they are");
    EXPECT_FALSE(std::filesystem::exists("elsewhere/missing"));
    // Frees the name for the next case. For a symbolic link this removes the link itself and not
    // its target.
    std::filesystem::remove(kControlFileName);
  }
}

TEST(ControlFileTest, UnwritableDirectoryIsPermissionDenied) {
  // Permission bits do not stop root, so the expected error would not occur.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  test::TempDir dir;
  ::chmod(".", 0555);
  try {
    // The directory is empty, so the write has to create the file, which mode 0555 forbids.
    WriteControlRecord(files, MonitorType::Colour);
    FAIL();
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.number, error_number::kPermissionDenied);
  }
}

// Background bits 0-2 are multiplied by 16, and a foreground of 16 or more sets the blink bit,
// 128. So 28 on 1 is 12 + 16 + 128 = 156.
TEST(MakeTextAttributeTest, CombinesForegroundBackgroundAndBlink) {
  EXPECT_EQ(MakeTextAttribute(15, 1), 31);
  EXPECT_EQ(MakeTextAttribute(7, 0), 7);
  EXPECT_EQ(MakeTextAttribute(28, 1), 156);
  EXPECT_EQ(MakeTextAttribute(31, 1), 159);
  EXPECT_EQ(MakeTextAttribute(1, 15), 0x71);  // only bits 0-2 of a background
}

// Text that does not start with a number gives 0, and a fraction is returned unrounded.
TEST(DecimalValueTest, LeadingNumberOnly) {
  EXPECT_EQ(DecimalValue("1A"), 1);
  EXPECT_EQ(DecimalValue("A1"), 0);
  EXPECT_EQ(DecimalValue(" 7"), 7);
  EXPECT_EQ(DecimalValue(".5"), 0.5);
  EXPECT_EQ(DecimalValue(""), 0);
}

}  // namespace
}  // namespace kesp

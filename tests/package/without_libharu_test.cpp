// A PDF printout on a system without libharu, which the package recommends
// but does not need: the first page is a device fault, and after the run
// lines say why and that the PDF printer needs libharu and what to install.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/screen_steps.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

#if KESP_PDF
TEST(WithoutLibharu, TheFirstPdfPageIsADeviceFaultAndALineAfterTheRunSaysWhatToInstall) {
  TempDir dir;
  WriteShippedControlFile();
  // A sanitized build's runtime would refuse to come after the preloaded library.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  TmuxSession tmux("cd '" + dir.path().string() + "' && exec '" + BuildExecutable("kespmenu") + "' 2>stderr.txt", {},
                   {"KESP_PRINTER=reports.pdf", "LD_PRELOAD=" KESP_WITHOUT_LIBHARU,
                    "ASAN_OPTIONS=" + std::string(sanitizer != nullptr ? sanitizer : "") + ":verify_asan_link_order=0"});
  ASSERT_TRUE(RunSteps(tmux, {
      {.fact = {25, 71, "X=Exit"}},
      {.keys = {"Down", "Down", "Enter"}, .fact = {12, 28, "Division Report (Commercial)"}},  // the Print Menu
      {.keys = {"Enter"}, .fact = {24, 3, "Press any key"}},                                 // the detail report
      {.keys = {"Enter"}, .fact = {22, 23, "Press <ESC> to return or any key to begin printing .."}},
      {.typed = "p", .fact = {23, 3, "Device Fault - Check Your Printer, Press <RETURN> When Ready"}},
  }));
  tmux.SendKeys({"C-c"});
  EXPECT_EQ(tmux.WaitForExit(), 128 + 2);

  const std::string said = ReadFile("stderr.txt");
  const std::string why =
      "kespmenu: printer reports.pdf in " + std::filesystem::current_path().string() + ": libharu could not be loaded\n";
  const std::string owed = "kespmenu: the printer did not take the last 50 lines (the run was ended by signal 2); "
                           "they are kept in UNPRINTED.TXT\n";
  const std::string missing = "kespmenu: the PDF printer needs libharu, which could not be loaded "
                              "(libhpdf-not-installed.so: cannot open shared object file: No such file or directory): "
                              "install ";
  EXPECT_TRUE(said.starts_with(why + owed + missing)) << said;
  EXPECT_EQ(said.find('\n', why.size() + owed.size()), said.size() - 1) << said;  // one line, and no report printed
  EXPECT_FALSE(std::filesystem::exists("reports.pdf"));
}
#endif

}  // namespace
}  // namespace kesp::test

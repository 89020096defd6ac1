// Why the printer failed, said on standard error once the terminal is back,
// for each kind of printer and each way a run ends: at a signal while the
// fault waits (then what the printer owes is kept), and at the ends that
// come after the fault was mended (then the report is printed): each
// distinct failure in one line, then what became of the report.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/print_menu_steps.h"
#include "tests/support/printer_test_support.h"
#include "tests/support/screen_steps.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

enum class Ending { kCtrlC, kTerm, kHangUp, kNormalEnd, kErrorHandlersEnd, kEscAtTheShellsPrompt };

struct ReasonsCase {
  std::string name;
  std::string printer;  // KESP_PRINTER; "{root}" is the test's folder, the run's is {root}/run
  std::string fails;    // how {root}/spooler fails until the folder {root}/mended is made
  std::string mended;   // the folder that mends the printer, in {root}
  Ending ending;
  std::string said;     // standard error
};

void PrintTo(const ReasonsCase& c, std::ostream* out) { *out << c.name; }

std::string WithRoot(std::string text, const std::string& root) {
  for (std::size_t at; (at = text.find("{root}")) != std::string::npos;) text.replace(at, 6, root);
  return text;
}

// The run's control file: the run is in the folder "run" of the test's, the current one.
const std::string kControlFile = "run/TOLBCNTL.FIL";

int SignalOf(Ending ending) {
  switch (ending) {
    case Ending::kCtrlC: return SIGINT;
    case Ending::kTerm: return SIGTERM;
    case Ending::kHangUp: return SIGHUP;
    default: return 0;
  }
}

// A socket at `path`, which no open can open.
void PlaceASocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
  ::close(fd);
}

// Once the fault is mended, Return prints the report and the run ends as
// the case says: the steps there, and the key that ends it.
struct WayOut {
  std::vector<Step> steps;
  std::string lastKey;
};

WayOut AfterTheReport(Ending ending) {
  const Step printed = {.keys = {"Enter"}, .fact = {12, 28, "Division Report (Commercial)"}};  // the Print Menu again
  switch (ending) {
    case Ending::kNormalEnd: {
      WayOut out{{printed}, "Escape"};
      out.steps.insert(out.steps.end(), kLeaveThroughTheMenus.begin(), kLeaveThroughTheMenus.end());
      return out;
    }
    case Ending::kErrorHandlersEnd:  // the shell cannot read its control file once it is back
      std::filesystem::remove(kControlFile);
      std::filesystem::create_directory(kControlFile);
      return {{{.keys = {"Enter"}, .fact = {25, 3, "Print This Screen, and Press <RETURN> to Exit"}}}, "Enter"};
    default:  // Esc at the shell's prompt: its control file cannot be opened ("Disk Not Ready")
      std::filesystem::remove(kControlFile);
      PlaceASocket(kControlFile);
      return {{{.keys = {"Enter"}, .fact = {24, 3, "Press <RETURN> To Retry, <ESC> To Exit"}}}, "Escape"};
  }
}

class PrinterReasonsTest : public testing::TestWithParam<ReasonsCase> {};

TEST_P(PrinterReasonsTest, AreSaidAfterTheRunHoweverItEnds) {
  const ReasonsCase& c = GetParam();
  TempDir dir;
  const std::string root = std::filesystem::current_path().string();
  std::filesystem::create_directory("run");
  CopyShippedControlFile("run");
  WriteScript("spooler", "[ -d " + root + "/mended ] && exec cat >/dev/null\ncat >/dev/null\n" + c.fails);
  TmuxSession tmux("cd run && exec '" + BuildExecutable("kespmenu") + "' 2>../stderr.txt", {},
                   {"KESP_PRINTER=" + WithRoot(c.printer, root)});
  ASSERT_TRUE(RunSteps(tmux, kUpToTheDetailReportsKey));
  ASSERT_TRUE(RunSteps(tmux, {PrintTheDetailReport(kPrinterFault)}));
  int status = 1;
  if (const int signal = SignalOf(c.ending); signal == SIGINT) {
    tmux.SendKeys({"C-c"});
    status = 128 + signal;
  } else if (signal != 0) {
    ::kill(tmux.PanePid(), signal);
    status = 128 + signal;
  } else {
    std::filesystem::create_directories(root + "/" + c.mended);
    const WayOut out = AfterTheReport(c.ending);
    ASSERT_TRUE(RunSteps(tmux, out.steps));
    tmux.SendKeys({out.lastKey});
    status = c.ending == Ending::kNormalEnd ? 0 : 1;
  }
  EXPECT_EQ(tmux.WaitForExit(), status);
  EXPECT_EQ(ReadFile("stderr.txt"), WithRoot(c.said, root));
}

const std::string kComplains = "printf 'spooler broke \\033[1m!\\n' >&2\nexit 4";
const std::string kOwed = "kespmenu: the printer did not take the last 50 lines (the run was ended by signal ";

std::vector<ReasonsCase> Cases() {
  std::vector<ReasonsCase> cases = {
      {"ACommandAtCtrlC", "|{root}/spooler", kComplains, "", Ending::kCtrlC,
       "kespmenu: printer command {root}/spooler: ended with status 4; its standard error ended:\n"
       "  spooler broke \\x1b[1m!\n" + kOwed + "2); they are kept in UNPRINTED.TXT\n"},
      {"AFileInAMissingFolderAtAHangUp", "{root}/no/such/folder/x.txt", "", "", Ending::kHangUp,
       "kespmenu: printer {root}/no/such/folder/x.txt: No such file or directory\n" + kOwed +
           "1); they are kept in UNPRINTED.TXT\n"},
      {"ACommandMendedThenANormalEnd", "|{root}/spooler", kComplains, "mended", Ending::kNormalEnd,
       "kespmenu: printer command {root}/spooler: ended with status 4; its standard error ended:\n"
       "  spooler broke \\x1b[1m!\n"
       "kespmenu: 1 report printed through {root}/spooler\n"},
      {"AFileMendedThenTheErrorHandlersEnd", "{root}/no/such/folder/x.txt", "", "no/such/folder",
       Ending::kErrorHandlersEnd,
       "kespmenu: printer {root}/no/such/folder/x.txt: No such file or directory\n"
       "kespmenu: 1 report printed to {root}/no/such/folder/x.txt\n"},
      {"ACommandEndedByASignalMendedThenEscAtTheShellsPrompt", "|{root}/spooler", "kill -KILL $$", "mended",
       Ending::kEscAtTheShellsPrompt,
       "kespmenu: printer command {root}/spooler: ended by signal 9\n"
       "kespmenu: 1 report printed through {root}/spooler\n"},
  };
#if KESP_PDF
  cases.push_back({"APdfDocumentInAMissingFolderAtTerm", "{root}/missing/reports.pdf", "", "", Ending::kTerm,
                   "kespmenu: printer {root}/missing/reports.pdf: cannot make a file beside "
                   "{root}/missing/reports.pdf: No such file or directory\n" + kOwed +
                       "15); they are kept in UNPRINTED.TXT\n"});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachPrinterAndEnding, PrinterReasonsTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ReasonsCase>& instance) { return instance.param.name; });

}  // namespace
}  // namespace kesp::test

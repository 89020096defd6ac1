// The package installed into a prefix of its own: the files in place, the
// manual page, the installed tutorial in a real terminal, and the launcher
// with the user's folder it makes and keeps.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/control_file.h"
#include "package/command_line/usage.h"
#include "tests/install/installed_files.h"
#include "tests/install/user_guide_checks.h"
#include "tests/support/command.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

namespace fs = std::filesystem;

// `text` with every run of white space made one blank.
std::string Words(const std::string& text) {
  std::string words;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (!blank)
      words += c;
    else if (!words.empty() && words.back() != ' ')
      words += ' ';
  }
  return words;
}

// A path as one word of a shell command line (the test's paths hold no quote).
std::string Quoted(const fs::path& path) {
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

// Every file and folder under `root`, relative to it.
std::set<std::string> Tree(const fs::path& root) {
  std::set<std::string> paths;
  if (!fs::exists(root)) return paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    paths.insert(entry.path().lexically_relative(root).string());
  }
  return paths;
}

class InstalledPackage : public testing::Test {
 protected:
  void SetUp() override {
    const CommandResult install = RunCommand({"cmake", "--install", KESP_BUILD_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    fs::create_directory(home);
  }
  // The build keeps a record of each install into a prefix, for make uninstall.
  void TearDown() override { Uninstall(prefix); }

  static CommandResult Uninstall(const fs::path& installed) {
    return RunCommand({"make", "-C", KESP_SOURCE_DIR, "--no-print-directory", "uninstall", "PREFIX=" + installed.string(),
                       "BUILD=" KESP_BUILD_DIR});
  }

  fs::path Installed(const std::string& file) const { return prefix / file; }
  std::string Shipped() const { return ReadFile(Installed("share/kesp/TOLBCNTL.FIL")); }
  fs::path UserFolder() const { return home / ".local/share/kesp"; }

  // The launcher without a terminal: asked for a run, it makes its folder
  // and the package then ends with status 2 for want of a terminal.
  CommandResult Launch(const std::vector<std::string>& arguments = {},
                       const std::vector<std::string>& environment = {"XDG_DATA_HOME="},
                       const fs::path& launcher = {}) const {
    std::vector<std::string> command = {(launcher.empty() ? Installed("bin/kesp") : launcher).string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> settings = {"HOME=" + home.string()};
    settings.insert(settings.end(), environment.begin(), environment.end());
    return RunCommand(command, {.environment = settings});
  }

  TempDir dir;
  fs::path prefix = dir.path() / "prefix";
  fs::path home = dir.path() / "home";
};

TEST_F(InstalledPackage, HoldsTheLauncherOnThePathAndTheExecutableWithItsLinksBesideTheShippedFiles) {
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix)) {
    if (!entry.is_directory()) files.insert(entry.path().lexically_relative(prefix).string());
  }
  EXPECT_EQ(files, kInstalledFiles);
  for (const char* executable : {"bin/kesp", "libexec/kesp/kesp"}) {
    EXPECT_EQ(::access(Installed(executable).c_str(), X_OK), 0) << executable;
  }
  for (const usage::Entry& program : usage::Programs()) {
    const fs::path link = Installed("libexec/kesp/" + usage::LinkName(program));
    EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(fs::read_symlink(link), "kesp") << link;
  }
  EXPECT_EQ(Shipped(), ReadFile(KESP_SOURCE_DIR "/data/TOLBCNTL.FIL"));
}

TEST_F(InstalledPackage, TheLauncherAnswersHelpAndVersionAsKespAndMakesNoFolderForThem) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string outStart;
    std::string err;
  } cases[] = {
      {{"--help"}, 0, "Usage: kesp [--program NAME]\n", ""},
      {{"--version"}, 0, "kesp (kesp) " + std::string(usage::Version()) + "\n", ""},
      {{"--help", "--version"}, 0, "Usage: kesp [--program NAME]\n", ""},
  };
  for (const auto& each : cases) {
    const CommandResult run = Launch(each.arguments);
    EXPECT_EQ(run.status, each.status) << each.arguments[0];
    EXPECT_TRUE(run.out.starts_with(each.outStart)) << run.out;
    EXPECT_EQ(run.err, each.err);
  }
  EXPECT_FALSE(fs::exists(UserFolder()));
  const CommandResult bogus = Launch({"--bogus"});
  EXPECT_EQ(bogus.status, 2);
  EXPECT_EQ(bogus.out, "");
  EXPECT_EQ(bogus.err, "kesp: unknown option '--bogus' (kesp --help lists the options)\n");
}

TEST_F(InstalledPackage, TheLauncherRunsInTheUsersOwnFolderWhereverItIsStartedFrom) {
  fs::create_directory(dir.path() / "links");
  fs::create_symlink(Installed("bin/kesp"), dir.path() / "links/kesp");
  const fs::path data = dir.path() / "data";
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    fs::path folder;
    fs::path launcher;
  } cases[] = {
      {"XDG_DATA_HOME unset", {}, {"XDG_DATA_HOME="}, UserFolder(), {}},
      {"XDG_DATA_HOME absolute", {}, {"XDG_DATA_HOME=" + data.string()}, data / "kesp", {}},
      {"XDG_DATA_HOME relative, so not used", {}, {"XDG_DATA_HOME=relative"}, UserFolder(), {}},
      {"started through a link", {}, {"XDG_DATA_HOME="}, UserFolder(), dir.path() / "links/kesp"},
      {"--program", {"--program", "KESPMENU"}, {"XDG_DATA_HOME="}, UserFolder(), {}},
  };
  for (const auto& each : cases) {
    fs::remove_all(each.folder);
    const CommandResult run = Launch(each.arguments, each.environment, each.launcher);
    // The package started, without a terminal, and said so as kesp.
    EXPECT_EQ(run.status, 2) << each.what << ": " << run.err;
    EXPECT_TRUE(run.err.starts_with("kesp: ")) << each.what << ": " << run.err;
    EXPECT_EQ(ReadFile((each.folder / kControlFileName).string()), Shipped()) << each.what;
  }
}

TEST_F(InstalledPackage, TheLauncherReplacesOnlyAMissingOrEmptyControlFile) {
  fs::create_directories(UserFolder());
  const fs::path control = UserFolder() / kControlFileName;
  WriteFile(control.string(), "");
  Launch();
  EXPECT_EQ(ReadFile(control.string()), Shipped());
  const std::string mine = std::string(8 * kRecordLength, ' ') + MakeControlRecord(MonitorType::Monochrome);
  WriteFile(control.string(), mine);
  Launch();
  EXPECT_EQ(ReadFile(control.string()), mine);
  // Anything but a file is left as it is, and the tutorial refuses it (here
  // for want of a terminal): the launcher never waits on a FIFO.
  fs::remove(control);
  ASSERT_EQ(::mkfifo(control.c_str(), 0600), 0);
  EXPECT_EQ(Launch().status, 2);
  EXPECT_TRUE(fs::is_fifo(control));
}

// A folder the launcher cannot make or fill is one line as kesp, with what
// could not be done, the folder's path escaped as the executable escapes
// what it repeats, and the system's reason.
TEST_F(InstalledPackage, TheLaunchersFailuresAreEachOneLineThatStartsWithItsName) {
  WriteFile((dir.path() / "file").string(), "");
  // A folder whose path leaves no room for the control file's name.
  fs::path deep = dir.path();
  while (deep.string().size() + 250 < 4090) deep /= std::string(240, 'd');
  deep /= std::string(4090 - deep.string().size() - std::string("/kesp").size() - 1, 'e');
  struct Case {
    std::string what;
    fs::path data;
    std::string line;
  };
  std::vector<Case> cases = {
      {"XDG_DATA_HOME under a file", dir.path() / "file/a\x1b[2J\nb",
       "kesp: cannot make the folder " + (dir.path() / "file/a\\x1b[2J\\nb/kesp").string() + ": Not a directory\n"},
      {"no room for the control file", deep,
       "kesp: cannot copy the shipped control file into " + (deep / "kesp").string() + ": File name too long\n"},
  };
  if (::geteuid() != 0) {  // root may write anywhere
    fs::create_directory(dir.path() / "unwritable");
    fs::permissions(dir.path() / "unwritable", fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back({"XDG_DATA_HOME unwritable", dir.path() / "unwritable",
                     "kesp: cannot make the folder " + (dir.path() / "unwritable/kesp").string() + ": Permission denied\n"});
  }
  for (const Case& each : cases) {
    const CommandResult run = Launch({}, {"XDG_DATA_HOME=" + each.data.string()});
    EXPECT_EQ(run.status, 1) << each.what;
    EXPECT_EQ(run.out, "") << each.what;
    EXPECT_EQ(run.err, each.line) << each.what;
  }
}

// Every installed manual page opens with man -l and formats without a
// warning, with the sections of a manual page, saying what --help says.
TEST_F(InstalledPackage, EveryManualPageOpensWithManAndSaysWhatTheHelpSays) {
  std::vector<fs::path> pages;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Installed("share/man"))) {
    if (!entry.is_directory()) pages.push_back(entry.path());
  }
  ASSERT_FALSE(pages.empty());
  std::vector<std::string> said;
  for (const std::string_view paragraph : usage::Description()) said.emplace_back(paragraph);
  for (const usage::Section& section : usage::Sections()) {
    for (const std::string_view paragraph : section.paragraphs) said.emplace_back(paragraph);
    for (const usage::Entry& entry : section.entries) {
      said.emplace_back(entry.term);
      said.emplace_back(entry.meaning);
    }
  }
  const std::vector<std::string> environment = {"LANG=C.UTF-8", "LC_ALL=", "MANWIDTH=80", "MANPAGER=cat", "PAGER=cat"};
  for (const fs::path& page : pages) {
    SCOPED_TRACE(page.string());
    const CommandResult man = RunCommand({"man", "-l", page.string()}, {.environment = environment});
    ASSERT_EQ(man.status, 0) << man.err;
    EXPECT_EQ(man.err, "");
    const CommandResult lint =
        RunCommand({"sh", "-c", "gzip -dc \"$0\" | groff -man -Tutf8 -ww -z", page.string()}, {.environment = environment});
    EXPECT_EQ(lint.status, 0);
    EXPECT_EQ(lint.err, "");
    for (const char* heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT", "FILES", "EXIT STATUS",
                                "EXAMPLES", "SEE ALSO"}) {
      EXPECT_NE(man.out.find(std::string("\n") + heading + "\n"), std::string::npos) << heading;
    }
    const std::string text = Words(man.out);
    for (const std::string& words : said) EXPECT_NE(text.find(Words(words)), std::string::npos) << words;
  }
}

// The guide for users in share/doc/kesp/, made from the README's parts for
// users: the sections a user needs and not the contributors', nothing to
// build from the source, and every picture it shows installed beside it
// (and no other).
TEST_F(InstalledPackage, TheGuideForUsersIsTheReadmesPartsForUsersWithTheirPictures) {
  const fs::path documents = Installed("share/doc/kesp");
  EXPECT_EQ(UserGuideFaults(documents, ReadFile(KESP_SOURCE_DIR "/README.md")), std::vector<std::string>{});
  const UserGuide guide = ReadUserGuide(documents);
  for (const char* heading : {"Set-up", "A first run", "Programs", "Keys", "Printing", "Settings",
                              "The browser edition", "Installing", "Exit status", "When something goes wrong"}) {
    EXPECT_NE(guide.text.find(std::string("\n## ") + heading + "\n"), std::string::npos) << heading;
  }
  EXPECT_EQ(guide.text.find("\n## Contributing\n"), std::string::npos);
  EXPECT_NE(guide.page.find("<title>Construction cost-estimating demonstration package</title>"), std::string::npos);
  EXPECT_NE(guide.page.find("<td>RETURN TO DOS</td>"), std::string::npos) << "the page has the guide's tables";
  std::set<std::string> pictures;
  for (const fs::directory_entry& entry : fs::directory_iterator(documents / "docs")) {
    pictures.insert("docs/" + entry.path().filename().string());
  }
  std::set<std::string> shown;
  for (const std::string& target : LinkTargets(guide)) {
    if (target.starts_with("docs/")) shown.insert(target);
  }
  EXPECT_EQ(shown, pictures);
}

// make uninstall removes exactly what make install put there: from a prefix
// of its own, everything; from one that held folders and files before, what
// the installs added, the folders they made included, and nothing else.
TEST_F(InstalledPackage, UninstallRemovesExactlyWhatTheInstallPutThere) {
  const fs::path shared = dir.path() / "shared";
  fs::create_directories(shared / "bin");
  fs::create_directories(shared / "share/man/man1");
  fs::create_directories(shared / "share/doc/other");
  {
    std::ofstream(shared / "bin/other") << "another program\n";
  }
  const std::set<std::string> before = Tree(shared);
  for (int install = 0; install < 2; ++install) {  // a second install over the first one
    ASSERT_EQ(RunCommand({"cmake", "--install", KESP_BUILD_DIR, "--prefix", shared.string()}).status, 0);
  }
  for (const fs::path& installed : {prefix, shared}) {
    SCOPED_TRACE(installed.string());
    const CommandResult uninstall = Uninstall(installed);
    EXPECT_EQ(uninstall.status, 0) << uninstall.out << uninstall.err;
  }
  EXPECT_FALSE(fs::exists(prefix));
  EXPECT_EQ(Tree(shared), before);
}

TEST_F(InstalledPackage, TheInstalledTutorialsLinkShowsItsTitleScreen) {
  const fs::path folder = dir.path() / "folder";
  fs::create_directory(folder);
  fs::copy_file(Installed("share/kesp/TOLBCNTL.FIL"), folder / kControlFileName);
  TmuxSession tmux("cd " + Quoted(folder) + " && " + Quoted(Installed("libexec/kesp/kesptext")));
  const std::string screen = tmux.WaitFor("COLOR OR EGA");
  EXPECT_TRUE(Shows(screen, "THE TALLYFRAME"));
  EXPECT_TRUE(Shows(screen, "MONOCHROME"));
  tmux.SendKeys({"Escape"});
  EXPECT_EQ(tmux.WaitForExit(), 0);
}

TEST_F(InstalledPackage, TheLaunchersFirstRunMakesItsFolderAndTheNextKeepsTheMonitorChoice) {
  const std::vector<std::string> environment = {"HOME=" + home.string(), "XDG_DATA_HOME="};
  const fs::path control = UserFolder() / kControlFileName;
  {
    TmuxSession first(Quoted(Installed("bin/kesp")), {}, environment);
    ASSERT_TRUE(Shows(first.WaitFor("COLOR OR EGA"), "MONOCHROME"));
    EXPECT_EQ(ReadFile(control.string()), Shipped());
    first.SendKeys({"Down", "Enter"});  // MONOCHROME
    first.WaitFor("RETURN TO DOS");
    first.SendKeys({"Escape"});
    EXPECT_EQ(first.WaitForExit(), 0);
  }
  const std::string chosen = Shipped().substr(0, 8 * kRecordLength) + MakeControlRecord(MonitorType::Monochrome);
  EXPECT_EQ(ReadFile(control.string()), chosen);
  TmuxSession second(Quoted(Installed("bin/kesp")), {}, environment);
  second.WaitFor("COLOR OR EGA");
  EXPECT_EQ(ReadFile(control.string()), chosen);
  second.SendKeys({"Escape"});
  EXPECT_EQ(second.WaitForExit(), 0);
  EXPECT_EQ(ReadFile(control.string()), chosen);
}

}  // namespace
}  // namespace kesp::test

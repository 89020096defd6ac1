// The package installed into a prefix of its own: the files in place, the
// manual page, the installed tutorial in a real terminal, and the launcher
// with the user's folder it makes and keeps.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/control_file.h"
#include "package/usage.h"
#include "tests/install/installed_files.h"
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

class InstalledPackage : public testing::Test {
 protected:
  void SetUp() override {
    const CommandResult install = RunCommand({"cmake", "--install", KESP_BUILD_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    fs::create_directory(home);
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

TEST_F(InstalledPackage, TheManualPageFormatsCleanlyAndSaysWhatTheHelpSays) {
  const fs::path manuals = Installed("share/man");
  const CommandResult lint =
      RunCommand({"groff", "-man", "-Tutf8", "-ww", "-z", "man1/kesp.1"}, {.directory = manuals});
  EXPECT_EQ(lint.status, 0);
  EXPECT_EQ(lint.err, "");

  // Plain text: no overstriking for bold or underline.
  const std::vector<std::string> render = {"groff", "-man", "-Tutf8", "-P-cbou"};
  auto rendered = [&](const std::string& page) {
    std::vector<std::string> command = render;
    command.push_back(page);
    return RunCommand(command, {.directory = manuals});
  };
  const CommandResult page = rendered("man1/kesp.1");
  ASSERT_EQ(page.status, 0) << page.err;
  const std::string text = Words(page.out);
  std::vector<std::string> said;
  for (const std::string_view paragraph : usage::Description()) said.emplace_back(paragraph);
  for (const usage::Section& section : usage::Sections()) {
    said.emplace_back(section.manualHeading);
    for (const std::string_view paragraph : section.paragraphs) said.emplace_back(paragraph);
    for (const usage::Entry& entry : section.entries) {
      said.emplace_back(entry.term);
      said.emplace_back(entry.meaning);
    }
  }
  for (const std::string& words : said) EXPECT_NE(text.find(Words(words)), std::string::npos) << words;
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

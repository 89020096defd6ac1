// The prerequisites installer against stand-ins for dpkg-query, apt-get, id
// and sudo: which packages each need asks for, and how they get installed
// or, where they cannot be, the lines it gives the user.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/command.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

namespace fs = std::filesystem;

// The stand-ins: every package is installed but those of FAKE_MISSING, the
// user is FAKE_UID, and apt-get and a password-less sudo write what they
// were asked into FAKE_LOG.
const struct {
  const char* name;
  // The body of a small sh script, steered by the FAKE_ variables that Run sets. dpkg-query puts
  // blanks around the list and around its third argument, so only whole package names match.
  // apt-get logs before it tests FAKE_APT_FAILS, so a failing call is still recorded. sudo drops
  // its first argument, logs a line of its own and then runs the rest, which puts its line ahead
  // of that of the apt-get it starts.
  const char* script;
} kStandIns[] = {
    {"dpkg-query", "case \" $FAKE_MISSING \" in *\" $3 \"*) exit 1 ;; esac; echo installed"},
    {"id", "echo \"$FAKE_UID\""},
    {"apt-get", "echo \"apt-get $*\" >>\"$FAKE_LOG\"; [ -z \"$FAKE_APT_FAILS\" ]"},
    {"sudo", "[ \"$FAKE_SUDO\" = nopasswd ] || exit 1; shift; echo sudo >>\"$FAKE_LOG\"; exec \"$@\""},
};
// The real tools the installer uses besides them.
const char* kRealTools[] = {"dirname", "mkdir", "tail", "env", "true"};

struct Machine {
  std::string uid = "0";
  std::string sudo = "none";  // none, nopasswd, password
  // Package names separated by blanks, the form the dpkg-query script matches.
  std::string missing = {};
  bool aptFails = false;
  std::vector<std::string> commands = {};  // further commands on PATH
};

struct Case {
  const char* what;
  Machine machine;
  std::vector<std::string> needs;
  int status;
  std::string calls;                  // what apt-get and sudo were asked, in order
  // Only the beginning is compared, so more output may follow.
  std::string out;                    // standard output
  // When there are none, standard error has to be empty.
  std::vector<std::string> errLines;  // lines that standard error holds
};

class PrerequisitesTest : public testing::Test {
 protected:
  CommandResult Run(const Case& each) {
    const fs::path bin = dir.path() / "bin";
    // All cases share one temporary directory; without this, the npm of one case would still be on
    // PATH in the next.
    fs::remove_all(bin);
    fs::create_directory(bin);
    for (const auto& standIn : kStandIns) {
      // Leaving the file out makes sudo a command that is not found, unlike the password case,
      // where it exists but exits with 1.
      if (std::string(standIn.name) == "sudo" && each.machine.sudo == "none") continue;
      const fs::path path = bin / standIn.name;
      WriteFile(path.string(), std::string("#!/bin/sh\n") + standIn.script + "\n");
      // The shell finds the script by name but can run it only with execute permission.
      fs::permissions(path, fs::perms::owner_all);
    }
    for (const std::string& name : each.machine.commands) {
      WriteFile((bin / name).string(), "#!/bin/sh\n");
      fs::permissions(bin / name, fs::perms::owner_all);
    }
    for (const char* tool : kRealTools) {
      for (const char* folder : {"/usr/bin/", "/bin/"}) {
        // Where both folders hold the tool the first one wins, as create_symlink throws when the
        // name already exists.
        if (fs::exists(std::string(folder) + tool) && !fs::exists(bin / tool))
          fs::create_symlink(std::string(folder) + tool, bin / tool);
      }
    }
    // The scripts append to the log, so the lines of the case before would otherwise be counted
    // again.
    fs::remove(log);
    std::vector<std::string> command = {"/bin/sh", KESP_SOURCE_DIR "/tools/prerequisites.sh", "make it",
                                        (dir.path() / "apt.log").string()};
    command.insert(command.end(), each.needs.begin(), each.needs.end());
    // PATH names bin alone, so the host's own apt-get or sudo is not found by name.
    return RunCommand(
        command, {.environment = {"PATH=" + bin.string(), "FAKE_LOG=" + log.string(), "FAKE_UID=" + each.machine.uid,
                                  "FAKE_SUDO=" + each.machine.sudo, "FAKE_MISSING=" + each.machine.missing,
                                  std::string("FAKE_APT_FAILS=") + (each.machine.aptFails ? "1" : "")}});
  }

  TempDir dir;
  fs::path log = dir.path() / "calls.log";
};

const std::string kInstall = "apt-get install -y --no-install-recommends ";
const std::string kSaysItInstalls = "make it: installing the Debian packages it needs: ";

TEST_F(PrerequisitesTest, InstallsWhatTheNeedsAskForOrGivesTheLinesToRun) {
  // Fields left out keep Machine's defaults: root, no sudo, nothing missing. In the password-less
  // case three sudo lines go with two apt-get lines, because the first sudo call runs something
  // that logs nothing. When apt-get fails only its update is logged, as the installer does not go
  // on to the install.
  const Case cases[] = {
      {"all there", {.missing = ""}, {"run", "test"}, 0, "", "", {}},
      {"a test package is not a need of run", {.missing = "tmux"}, {"run"}, 0, "", "", {}},
      {"as root",
       {.missing = "cmake tmux"},
       {"run", "test"},
       0,
       "apt-get update\n" + kInstall + "cmake tmux\n",
       kSaysItInstalls + "cmake tmux\n",
       {}},
      {"through a password-less sudo",
       {.uid = "1000", .sudo = "nopasswd", .missing = "g++"},
       {"run"},
       0,
       "sudo\nsudo\napt-get update\nsudo\n" + kInstall + "g++\n",
       kSaysItInstalls + "g++\n",
       {}},
      {"sudo wants a password",
       {.uid = "1000", .sudo = "password", .missing = "cmake libgtest-dev"},
       {"run", "test"},
       1,
       "",
       "",
       {"make it needs these Debian packages, which are not installed: cmake libgtest-dev", "  sudo apt-get update",
        "  sudo apt-get install cmake libgtest-dev"}},
      {"no sudo at all",
       {.uid = "1000", .sudo = "none", .missing = "cmake"},
       {"run"},
       1,
       "",
       "",
       {"  apt-get update", "  apt-get install cmake"}},
      {"a command on PATH stands for its package",
       {.missing = "npm tmux", .commands = {"npm"}},
       {"web", "test"},
       0,
       "apt-get update\n" + kInstall + "tmux\n",
       kSaysItInstalls + "tmux\n",
       {}},
      {"apt-get fails",
       {.missing = "cmake", .aptFails = true},
       {"run"},
       1,
       "apt-get update\n",
       kSaysItInstalls + "cmake\n",
       {"make it: installing cmake failed"}},
  };
  for (const Case& each : cases) {
    const CommandResult result = Run(each);
    EXPECT_EQ(result.status, each.status) << each.what << "\n" << result.err;
    // No log file means that neither apt-get nor a password-less sudo was called.
    EXPECT_EQ(fs::exists(log) ? ReadFile(log.string()) : "", each.calls) << each.what;
    EXPECT_TRUE(result.out.starts_with(each.out)) << each.what << "\n" << result.out;
    for (const std::string& line : each.errLines) {
      // The newline put before both strings lets a line match only where a line of the output
      // starts, the first one included.
      EXPECT_NE(("\n" + result.err).find("\n" + line), std::string::npos) << each.what << "\n" << result.err;
    }
    if (each.errLines.empty()) {
      EXPECT_EQ(result.err, "") << each.what;
    }
  }
}

}  // namespace
}  // namespace kesp::test

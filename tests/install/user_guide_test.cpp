// The guide for users made from the README's parts for users
// (cmake/user_guide.cmake), and the checks the installed guide is held to,
// each against a small README or guide of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/install/user_guide_checks.h"
#include "tests/support/command.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

namespace fs = std::filesystem;

// The guide the build makes from `readme`: the script's result, and the
// guide's text where it made one.
struct Made {
  CommandResult run;
  std::string text;
};

Made MakeGuide(const std::string& readme) {
  WriteFile("README.md", readme);
  const CommandResult run = RunCommand(
      {"cmake", "-DREADME=README.md", "-DPAGE=" KESP_SOURCE_DIR "/cmake/user_guide.html.in", "-DGUIDE=guide",
       "-DCMARK=cmark-gfm", "-P", KESP_SOURCE_DIR "/cmake/user_guide.cmake"});
  return {run, fs::exists("guide/README.md") ? ReadFile("guide/README.md") : ""};
}

TEST(UserGuide, IsTheReadmesPartsForUsersWithoutTheirMarks) {
  TempDir dir;
  const Made made = MakeGuide(
      "<!-- guide -->\n# Title\n\nFor users.\n\n## Set-up\n\n<!-- not in the guide -->\n    make run\n\n"
      "<!-- guide -->\nThe command is `kesp`.\n\n<!-- not in the guide -->\n## Contributing\n\nSee the source.\n");
  ASSERT_EQ(made.run.status, 0) << made.run.err;
  EXPECT_EQ(made.text, "# Title\n\nFor users.\n\n## Set-up\n\nThe command is `kesp`.\n");
  const std::string page = ReadFile("guide/README.html");
  EXPECT_NE(page.find("<title>Title</title>"), std::string::npos) << page;
  EXPECT_NE(page.find("<p>The command is <code>kesp</code>.</p>"), std::string::npos) << page;
}

TEST(UserGuide, AReadmeWhosePartsAreNotAllMarkedMakesNone) {
  const struct {
    const char* readme;
    const char* why;
  } cases[] = {
      {"# Title\n<!-- guide -->\nText.\n", "it must begin with"},
      {"<!-- guide -->\n# Title\n<!-- guide -->\nText.\n", "two marks for users in a row"},
      {"<!-- guide -->\n# Title\n<!-- a guide -->\nText.\n", "a comment in a part for users"},
  };
  for (const auto& each : cases) {
    TempDir dir;
    const Made made = MakeGuide(each.readme);
    EXPECT_NE(made.run.status, 0) << each.readme;
    EXPECT_NE(made.run.err.find(each.why), std::string::npos) << made.run.err;
    EXPECT_FALSE(fs::exists("guide/README.html")) << each.readme;
  }
}

// The checks find each fault a guide can have, and take what a guide for
// users may say: prose about making something, addresses elsewhere, places
// in the guide itself and the files installed beside it.
TEST(UserGuide, TheChecksFindBuildCommandsLinksToWhatIsNotInstalledAndSectionsLeftOut) {
  TempDir dir;
  fs::create_directories("doc/docs");
  WriteFile("doc/docs/title.png", "a picture");
  WriteFile("doc/README.md",
            "# Title\n\n![The title](docs/title.png) ![Gone](docs/gone.png)\n\n"
            "Make it 80 x 25 (see Set-up), or make the window taller; [the maker](https://example.invalid/),\n"
            "[keys](#keys), [how to help](CONTRIBUTING.md), see Contributing.\n\n"
            "    make install\n\nClone it with `git clone` first.\n");
  ASSERT_EQ(RunCommand({"gzip", "-9n", "doc/README.md"}).status, 0);
  WriteFile("doc/README.html", "<img src=\"docs/title.png\"><a href=\"../../etc/passwd\">x</a>");
  const std::string readme = "# Title\n\n## Set-up\n\n## Contributing\n";
  EXPECT_EQ(UserGuideFaults("doc", readme), (std::vector<std::string>{
                                                "a command for building from the source:     make install",
                                                "a command for building from the source: git clone",
                                                "a link to a file that is not installed: ../../etc/passwd",
                                                "a link to a file that is not installed: CONTRIBUTING.md",
                                                "a link to a file that is not installed: docs/gone.png",
                                                "a reference to \"Contributing\", which the guide leaves out",
                                                "a reference to \"Set-up\", which the guide leaves out",
                                            }));
}

}  // namespace
}  // namespace kesp::test

// The Debian package, made by CPack from the build's install rules: lintian
// finds nothing wrong with it, and it holds the installed files, its
// documents as Debian has them and the control fields it declares.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "package/command_line/usage.h"
#include "tests/install/installed_files.h"
#include "tests/support/command.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_lines.h"

namespace kesp::test {
namespace {

namespace fs = std::filesystem;

// The files of `dpkg-deb -c`, relative to /usr (its directories left out,
// a link without its target).
std::set<std::string> PackagedFiles(const std::string& listing) {
  std::set<std::string> files;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    const std::size_t start = line.find("./");
    const std::string path = line.substr(start, line.find(" -> ") - start);
    if (!path.ends_with('/')) files.insert(path.substr(path.find("usr/") + 4));
  }
  return files;
}

class DebianPackage : public testing::Test {
 protected:
  void SetUp() override {
    const CommandResult made = RunCommand(
        {"cpack", "-G", "DEB", "--config", KESP_BUILD_DIR "/CPackConfig.cmake", "-B", dir.path().string()});
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().extension() == ".deb") debs.push_back(entry.path());
    }
    ASSERT_EQ(debs.size(), 1u) << made.out;
  }

  const fs::path& Deb() const { return debs.front(); }
  std::string Field(const std::string& name) const {
    return RunCommand({"dpkg-deb", "--field", Deb().string(), name}).out;
  }

  TempDir dir;
  std::vector<fs::path> debs;
};

TEST_F(DebianPackage, LintianReportsNoErrorAndNoWarning) {
  const CommandResult lintian = RunCommand({"lintian", "--fail-on", "error,warning", Deb().string()});
  EXPECT_EQ(lintian.status, 0) << lintian.out << lintian.err;
  for (const std::string& line : Lines(lintian.out)) {
    EXPECT_FALSE(line.starts_with("E:") || line.starts_with("W:")) << line;
  }
}

// Installed-Size, in KiB, is what the package's files take once unpacked,
// its links counted as links: within 5 % of their apparent size as du counts
// it, which no file system's block size changes.
TEST_F(DebianPackage, ItsInstalledSizeIsWhatItUnpacksTo) {
  const fs::path tree = dir.path() / "unpacked";
  ASSERT_EQ(RunCommand({"dpkg-deb", "--extract", Deb().string(), tree.string()}).status, 0);
  const CommandResult du = RunCommand({"du", "--summarize", "--apparent-size", "--block-size=1K", tree.string()});
  ASSERT_EQ(du.status, 0) << du.err;
  const double unpacked = std::stod(du.out);
  const double declared = std::stod(Field("Installed-Size"));
  EXPECT_NEAR(declared, unpacked, unpacked * 0.05) << "Installed-Size " << declared << " KiB, unpacked " << unpacked
                                                   << " KiB";
}

TEST_F(DebianPackage, DeclaresItsDependenciesAndAWrappedDescription) {
  EXPECT_TRUE(Deb().filename().string().starts_with("kesp_" + std::string(usage::Version()) + "_")) << Deb();
  EXPECT_EQ(Field("Package"), "kesp\n");
  EXPECT_EQ(Field("Version"), std::string(usage::Version()) + "\n");
  EXPECT_EQ(Field("Section"), "misc\n");
  // The C++ runtime is linked in; the C library and terminfo's are not, and
  // libharu, loaded when a PDF is printed, is recommended only; CUPS's
  // client, for printing through lp, is suggested.
  const std::string depends = Field("Depends");
  for (const char* library : {"libc6", "libtinfo6"}) EXPECT_NE(depends.find(library), std::string::npos) << depends;
  EXPECT_EQ(depends.find("libhpdf"), std::string::npos) << depends;
  EXPECT_TRUE(Field("Recommends").starts_with("libhpdf")) << Field("Recommends");
  EXPECT_EQ(Field("Suggests"), "cups-client\n");
  const std::vector<std::string> description = Lines(Field("Description"));
  ASSERT_GT(description.size(), 2u);
  EXPECT_EQ(description.front(), "construction cost-estimating demonstration package for the terminal");
  for (const std::string& line : description) EXPECT_LE(line.size(), 80u) << line;
}

TEST_F(DebianPackage, HoldsTheInstalledFilesWithTheCopyrightAndTheChangelogAsDebianHasThem) {
  const CommandResult contents = RunCommand({"dpkg-deb", "--contents", Deb().string()});
  ASSERT_EQ(contents.status, 0) << contents.err;
  EXPECT_EQ(PackagedFiles(contents.out), kInstalledFiles) << contents.out;
  const fs::path tree = dir.path() / "tree";
  ASSERT_EQ(RunCommand({"dpkg-deb", "--extract", Deb().string(), tree.string()}).status, 0);
  const fs::path documents = tree / "usr/share/doc/kesp";

  // The machine-readable copyright, the licence's text in it line by line.
  const std::string copyright = ReadFile((documents / "copyright").string());
  EXPECT_TRUE(copyright.starts_with("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
  const std::string notice = "Copyright (c) ";
  for (const std::string& line : Lines(ReadFile(KESP_SOURCE_DIR "/LICENSE"))) {
    if (line.starts_with(notice)) {
      const std::string files = "\nFiles: *\nCopyright: " + line.substr(notice.size()) + "\nLicense: Expat\n";
      EXPECT_NE(copyright.find(files), std::string::npos) << copyright;
    } else if (!line.empty() && line != "MIT License") {
      EXPECT_NE(copyright.find("\n " + line + "\n"), std::string::npos) << line;
    }
  }

  // The changelog, the guide's text and the manual page, compressed at the
  // most with neither name nor time stamp (gzip -9n), so that every build
  // makes the same bytes.
  for (const char* compressed :
       {"usr/share/doc/kesp/changelog.gz", "usr/share/doc/kesp/README.md.gz", "usr/share/man/man1/kesp.1.gz"}) {
    const std::string bytes = ReadFile((tree / compressed).string());
    ASSERT_GT(bytes.size(), 10u) << compressed;
    EXPECT_EQ(bytes.substr(0, 3), "\x1f\x8b\x08") << compressed;
    EXPECT_EQ(bytes[3] & 0x08, 0) << compressed << ": a file name is kept";
    EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0')) << compressed << ": a time stamp is kept";
    EXPECT_EQ(bytes[8], '\x02') << compressed << ": not compressed at the most";
  }
  const CommandResult changelog = RunCommand({"gzip", "-dc", (documents / "changelog.gz").string()});
  EXPECT_EQ(changelog.out, ReadFile(KESP_SOURCE_DIR "/package/terminal/debian/changelog"));
  EXPECT_TRUE(changelog.out.starts_with("kesp (" + std::string(usage::Version()) + ") ")) << changelog.out;
}

}  // namespace
}  // namespace kesp::test

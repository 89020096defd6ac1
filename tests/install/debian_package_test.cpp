// The Debian package, made by CPack from the build's install rules: what it
// holds and what it declares.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "package/usage.h"
#include "tests/install/installed_files.h"
#include "tests/support/command.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

namespace fs = std::filesystem;

// The files of `dpkg-deb -c`, relative to /usr (its directories left out).
std::set<std::string> PackagedFiles(const std::string& listing) {
  std::set<std::string> files;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    const std::string path = line.substr(line.find("./"), line.find(" -> ") - line.find("./"));  // a link without its target
    if (!path.ends_with('/')) files.insert(path.substr(path.find("usr/") + 4));
  }
  return files;
}

std::string Field(const fs::path& deb, const std::string& name) {
  return RunCommand({"dpkg-deb", "--field", deb.string(), name}).out;
}

TEST(DebianPackage, HoldsTheInstalledFilesUnderUsrAndDeclaresItsDependencies) {
  TempDir dir;
  const CommandResult made =
      RunCommand({"cpack", "-G", "DEB", "--config", KESP_BUILD_DIR "/CPackConfig.cmake", "-B", dir.path().string()});
  ASSERT_EQ(made.status, 0) << made.out << made.err;
  std::vector<fs::path> debs;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().extension() == ".deb") debs.push_back(entry.path());
  }
  ASSERT_EQ(debs.size(), 1u) << made.out;
  const fs::path& deb = debs.front();
  EXPECT_TRUE(deb.filename().string().starts_with("kesp_" + std::string(usage::Version()) + "_")) << deb;

  const CommandResult contents = RunCommand({"dpkg-deb", "--contents", deb.string()});
  ASSERT_EQ(contents.status, 0) << contents.err;
  EXPECT_EQ(PackagedFiles(contents.out), kInstalledFiles) << contents.out;
  EXPECT_EQ(Field(deb, "Package"), "kesp\n");
  EXPECT_EQ(Field(deb, "Version"), std::string(usage::Version()) + "\n");
  const std::string depends = Field(deb, "Depends");
  // The C++ runtime is linked in; the C library and terminfo's are not, and
  // libharu, loaded when a PDF is printed, is recommended only.
  for (const char* library : {"libc6", "libtinfo6"}) EXPECT_NE(depends.find(library), std::string::npos) << depends;
  EXPECT_EQ(depends.find("libhpdf"), std::string::npos) << depends;
  EXPECT_EQ(Field(deb, "Recommends").rfind("libhpdf", 0), 0u);
}

}  // namespace
}  // namespace kesp::test

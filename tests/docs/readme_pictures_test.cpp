// The README's pictures against the package: the text each was made from,
// kept in docs/, is what the package shows now, and the README shows each
// picture. A change to a screen or a printout that a picture shows fails
// here until `make pictures` has made the picture again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/readme_pictures.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The first line where `kept` and `now` differ, both ways, or empty.
std::string FirstDifference(const std::string& kept, const std::string& now) {
  std::istringstream keptLines(kept);
  std::istringstream nowLines(now);
  std::string a;
  std::string b;
  for (int line = 1;; ++line) {
    const bool moreKept = static_cast<bool>(std::getline(keptLines, a));
    const bool moreNow = static_cast<bool>(std::getline(nowLines, b));
    if (!moreKept && !moreNow) return {};
    if (moreKept != moreNow || a != b) {
      return "line " + std::to_string(line) + ":\n  kept: " + (moreKept ? a : "(none)") + "\n  now:  " + (moreNow ? b : "(none)");
    }
  }
}

TEST(ReadmePictures, EachIsMadeFromWhatThePackageShowsNow) {
  const fs::path docs = KESP_SOURCE_DIR "/docs";
  for (const ReadmePicture& picture : ReadmePictures()) {
    TempDir folder;
    const std::string difference = FirstDifference(Read(docs / TextFileName(picture)), PictureText(picture));
    EXPECT_EQ(difference, "") << "docs/" << TextFileName(picture) << " is not what the package shows now, so neither is "
                              << "docs/" << picture.name << ".png: make pictures makes them again";
  }
}

TEST(ReadmePictures, TheReadmeShowsEachPicture) {
  const std::string readme = Read(KESP_SOURCE_DIR "/README.md");
  std::vector<std::string> names = {"phone"};  // the browser edition, from its page
  for (const ReadmePicture& picture : ReadmePictures()) names.push_back(picture.name);
  for (const std::string& name : names) {
    const std::string file = "docs/" + name + ".png";
    EXPECT_TRUE(fs::is_regular_file(KESP_SOURCE_DIR "/" + file)) << file;
    EXPECT_NE(readme.find("](" + file + ")"), std::string::npos) << file;
  }
  // The text of what the phone's picture shows, which the browser tests hold the page against.
  EXPECT_TRUE(fs::is_regular_file(KESP_SOURCE_DIR "/docs/phone.page"));
}

}  // namespace
}  // namespace kesp::test

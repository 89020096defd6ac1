#pragma once
// What the installed guide for users must hold to: no command that builds
// the package from its source, no link to a file that is not installed, and
// no reference to a section of the README that the guide leaves out.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace kesp::test {

// The guide in `documents` (share/doc/kesp/ of an installation): its text,
// README.md.gz unpacked, and its page, README.html.
struct UserGuide {
  std::string text;
  std::string page;
};
UserGuide ReadUserGuide(const std::filesystem::path& documents);

// The targets of the guide's links and pictures, in its text and its page,
// as they are written.
std::set<std::string> LinkTargets(const UserGuide& guide);

// What is wrong with the guide in `documents`, one line a fault; `readme` is
// the README it was made from, whose sections it may leave out.
std::vector<std::string> UserGuideFaults(const std::filesystem::path& documents, const std::string& readme);

}  // namespace kesp::test

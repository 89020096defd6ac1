#pragma once
// The README's pictures of the terminal edition, each made from what a run
// of the package on the headless console ends on: the cells of its screen,
// or the lines of the report it printed. docs/ keeps that text beside the
// picture made from it, and a test holds it against the package as it is.
#include <string>
#include <vector>

#include "screen/key.h"

namespace kesp::test {

struct ReadmePicture {
  enum class Kind { Screen, Printout };
  std::string name;   // docs/<name>.png
  std::string shows;  // what it shows, the first line of its text
  Kind kind;
  std::string first;  // the program the run starts at
  std::vector<Key> keys;
};

const std::vector<ReadmePicture>& ReadmePictures();

// The file in docs/ that keeps the picture's text: <name>.cells for a
// screen, <name>.lines for a printout.
std::string TextFileName(const ReadmePicture& picture);

// What the package shows for `picture` now, as docs/ keeps it: for a screen
// its cells (tests/support/cells_text.h); for a printout the lines of the
// first report printed, as glyphs in UTF-8. The run is in the current
// folder, with the shipped control file put there first.
std::string PictureText(const ReadmePicture& picture);

}  // namespace kesp::test

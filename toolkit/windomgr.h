#pragma once
// Pop-up windows over whatever is on the screen, ten levels deep, each with
// the saved cells underneath it so that closing puts the screen back exactly.
#include <array>
#include <vector>

#include "screen/text_screen.h"

namespace kesp {

class WINDOMGR {
 public:
  static constexpr int kLevels = 10;
  static constexpr int kOpen = 1;
  static constexpr int kClose = 0;
  static constexpr int kRepaint = 2;  // any other action repaints

  explicit WINDOMGR(TextScreen& screen) : screen_(screen) {}

  // level 0 is automatic (a new top level on open, the top level otherwise);
  // a level outside 0 to 10 is refused, as an eleventh open is: nothing is
  // saved, drawn or restored and the count stays.
  // On close and repaint a rectangle of four zeros means the one stored at
  // open; otherwise the saved cells go to the given rectangle of the same
  // size. A frame attribute of 0 means no frame.
  void operator()(int level, int action, int top, int left, int bottom, int right, int frameAttribute);

  int Depth() const { return depth_; }

 private:
  struct Level {
    ScreenRegion region{0, 0, 0, 0};
    std::vector<Cell> saved;  // held exactly between open and close
  };

  TextScreen& screen_;
  int depth_ = 0;
  std::array<Level, kLevels + 1> levels_{};  // levels 1 to 10
};

}  // namespace kesp

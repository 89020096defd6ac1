#pragma once
// Pop-up windows over whatever is on the screen, ten levels deep, each with
// the saved cells underneath it so that closing puts the screen back exactly.
#include <array>
#include <optional>
#include <vector>

#include "screen/text_screen.h"

namespace kesp {

// What a WINDOMGR request does; any value but Open and Close repaints.
enum class WindowAction : int { Close = 0, Open = 1, Repaint = 2 };

class WINDOMGR {
 public:
  static constexpr int kLevels = 10;
  static constexpr int kAutomatic = 0;  // the level: a new top level on open, the top level otherwise
  static constexpr int kNoFrame = 0;

  explicit WINDOMGR(TextScreen& screen) : screen_(screen) {}

  // How the programs use it: a window opened as the new top level, blanked
  // and framed in `frameAttribute` (kNoFrame: none), and the top level closed
  // again, what it covered back on the screen.
  void Open(const ScreenRegion& region, int frameAttribute) {
    Request(kAutomatic, WindowAction::Open, region, frameAttribute);
  }
  void Close() { Request(kAutomatic, WindowAction::Close, std::nullopt, kNoFrame); }

  // The whole request, explicit levels and repaints included. A level
  // outside 0 to 10 is refused, as an eleventh open is, and so is an open
  // without a region: nothing is saved, drawn or restored and the count
  // stays. On close and repaint the saved cells go back onto the region
  // stored at open, or onto `region` when there is one (it has the size of
  // the stored one). The frame attribute counts only on open.
  void Request(int level, WindowAction action, std::optional<ScreenRegion> region, int frameAttribute);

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

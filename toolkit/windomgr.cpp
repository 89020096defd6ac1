/*
 * Keeps a stack of pop-up windows in which opening saves the cells a region covers before painting
 * over them, and closing or repainting writes them back from the same level's entry.
 */
#include "toolkit/windomgr.h"

namespace kesp {
namespace {
constexpr int kBlankAttribute = 7;
}  // namespace

void WINDOMGR::Request(int level, WindowAction action, std::optional<ScreenRegion> region, int frameAttribute) {
  if (level < 0 || level > kLevels) return;  // no such level: refused like an eleventh open
  if (action == WindowAction::Open && !region) return;
  const int depthBefore = depth_;
  int l = level;
  if (action == WindowAction::Open) ++depth_;
  // At depth 2, an automatic open gives depth 3 and level 3; an explicit level above the depth
  // raises the depth to it.
  if (depth_ < l) {
    depth_ = l;
  } else if (l == kAutomatic) {
    l = depth_;
  }
  if (depth_ < 1 || depth_ > kLevels) {
    depth_ = depthBefore;  // a refused request leaves the count as it was
    return;
  }
  Level& entry = levels_[static_cast<std::size_t>(l)];

  if (action == WindowAction::Open) {
    entry.region = *region;
    entry.saved.assign(static_cast<std::size_t>(RegionCells(entry.region)) + 1, 0);
    // Must come before the painting, or the blanks would be saved instead.
    screen_.SaveRegion(entry.region, entry.saved);
    screen_.PaintRegion(entry.region, kBlankAttribute);
    if (frameAttribute != kNoFrame) screen_.DrawBox(entry.region, BoxStyle::Double, frameAttribute);
    return;
  }

  if (!entry.saved.empty()) screen_.RestoreRegion(region.value_or(entry.region), entry.saved);
  if (action == WindowAction::Close) {
    entry.saved = {};
    --depth_;
  }
}

}  // namespace kesp

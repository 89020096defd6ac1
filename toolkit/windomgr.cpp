/*
 * Keeps a stack of saved regions: open pushes one, close restores and pops it, repaint restores
 * and keeps it. The level and count are settled before the screen is touched, so a refusal only
 * has to put the count back.
 */
#include "toolkit/windomgr.h"

namespace kesp {
namespace {
constexpr int kBlankAttribute = 7;
constexpr int kDoubleLine = 2;
}  // namespace

void WINDOMGR::operator()(int level, WindowAction action, const ScreenRegion& region, int frameAttribute) {
  if (level < 0 || level > kLevels) return;  // no such level: refused like an eleventh open
  const int depthBefore = depth_;
  int l = level;
  if (action == WindowAction::Open) ++depth_;
  // An automatic open at depth 2 makes the depth 3 and uses level 3. An explicit level above the
  // count raises the count to it.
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
    const ScreenRegion& r = region;
    entry.region = r;
    entry.saved.assign(static_cast<std::size_t>(RegionCells(r.top, r.left, r.bottom, r.right)) + 1, 0);
    // Saving must come before painting, or the blanks would be what closing brings back.
    screen_.SaveRegion(r.top, r.left, r.bottom, r.right, entry.saved, kActivePage);
    screen_.PaintRegion(r.top, r.left, r.bottom, r.right, kBlankAttribute, kActivePage);
    if (frameAttribute != kNoFrame)
      screen_.DrawBox(r.top, r.left, r.bottom, r.right, kDoubleLine, frameAttribute, kActivePage);
    return;
  }

  // A level that holds no saved cells has nothing to restore.
  if (!entry.saved.empty()) {
    const bool stored = region.top == 0 || region.left == 0 || region.bottom == 0 || region.right == 0;
    const ScreenRegion& r = stored ? entry.region : region;
    screen_.RestoreRegion(r.top, r.left, r.bottom, r.right, entry.saved, kActivePage);
  }
  if (action == WindowAction::Close) {
    entry.saved = {};
    --depth_;
  }
}

}  // namespace kesp

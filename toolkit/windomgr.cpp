#include "toolkit/windomgr.h"

namespace kesp {
namespace {
constexpr int kBlankAttribute = 7;
constexpr int kDoubleLine = 2;
}  // namespace

void WINDOMGR::operator()(int level, int action, int top, int left, int bottom, int right, int frameAttribute) {
  if (level < 0 || level > kLevels) return;  // no such level: refused like an eleventh open
  const int depthBefore = depth_;
  int l = level;
  if (action == kOpen) ++depth_;
  if (depth_ < l) {
    depth_ = l;
  } else if (l == 0) {
    l = depth_;
  }
  if (depth_ < 1 || depth_ > kLevels) {
    depth_ = depthBefore;  // a refused request leaves the count as it was
    return;
  }
  Level& entry = levels_[static_cast<std::size_t>(l)];

  if (action == kOpen) {
    const int cells = RegionCells(top, left, bottom, right);
    entry.region = {top, left, bottom, right};
    entry.saved.assign(static_cast<std::size_t>(cells) + 1, 0);
    screen_.SaveRegion(top, left, bottom, right, entry.saved, kActivePage);
    screen_.PaintRegion(top, left, bottom, right, kBlankAttribute, kActivePage);
    if (frameAttribute != 0) screen_.DrawBox(top, left, bottom, right, kDoubleLine, frameAttribute, kActivePage);
    return;
  }

  if (!entry.saved.empty()) {
    const bool stored = top == 0 || left == 0 || bottom == 0 || right == 0;
    const ScreenRegion r = stored ? entry.region : ScreenRegion{top, left, bottom, right};
    screen_.RestoreRegion(r.top, r.left, r.bottom, r.right, entry.saved, kActivePage);
  }
  if (action == kClose) {
    entry.saved = {};
    --depth_;
  }
}

}  // namespace kesp

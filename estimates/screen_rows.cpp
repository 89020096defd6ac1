/*
 * Makes a screen image from the stored texts, which outlive the call that uses them.
 */
#include "estimates/screen_rows.h"

namespace kesp {

ScreenImage ScreenRows::Image() const {
  std::vector<TextAt> texts;
  texts.reserve(placed_.size());
  for (const Placed& p : placed_) texts.push_back({p.row, p.col, p.text});
  return MakeScreenImage(texts);
}

}  // namespace kesp

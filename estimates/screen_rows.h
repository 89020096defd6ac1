#pragma once
// Builds a screen image from texts made at run time (formatted rows) beside
// fixed ones, keeping each text alive until the image is made.
#include <span>
#include <string>
#include <vector>

#include "common/canned_screen.h"

namespace kesp {

class ScreenRows {
 public:
  void Add(int row, int col, std::string text) { placed_.push_back({row, col, std::move(text)}); }
  void Add(std::span<const TextAt> texts) {
    for (const TextAt& t : texts) Add(t.row, t.col, std::string(t.text));
  }
  ScreenImage Image() const;

 private:
  struct Placed {
    int row, col;
    std::string text;
  };
  std::vector<Placed> placed_;
};

}  // namespace kesp

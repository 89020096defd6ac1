#pragma once
// A canned estimate screen as data: the picture, its frame, the one element
// some screens highlight, and the help window that explains it.
#include <optional>
#include <string>

#include "framework/canned_screen.h"

namespace kesp::estimates {

enum class ScreenFrame { None, Plain, WithSeparator };

// Written over the picture in the help windows' text attribute: one line
// from character `start` of `text`, `width` cells from (row, column).
struct Highlight {
  int row, column;
  std::string text;
  int start, width;
};

struct EstimateScreen {
  ScreenImage image;
  ScreenFrame frame;
  std::optional<Highlight> highlight;
  TextWindow help;  // laid out by HelpWindowAt
};

// Estimate entry.
EstimateScreen HeaderEntryScreen();
EstimateScreen DetailEntryScreen();
// The cost item scan.
EstimateScreen CostItemContentsScreen();
EstimateScreen CostItemListScreen();
// The estimate displays and the list of estimates.
EstimateScreen DetailDisplayScreen();
EstimateScreen SubdivisionDisplayScreen();
EstimateScreen DivisionDisplayScreen();
EstimateScreen EstimateListScreen();

}  // namespace kesp::estimates

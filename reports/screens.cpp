/*
 * Pairs each report with its request code and a window made of its explanation text and the print
 * prompt. The notice and the table of explanations are function-local statics, built on the first
 * call and shared by later ones, so the reference and the span handed out stay valid while the
 * program runs.
 */
#include "reports/screens.h"

namespace kesp::reports {
namespace {

constexpr std::string_view kDetailText[] = {
    "You may print the cost items which you have entered",
    "for an estimate.  The report prints one line for each",
    "cost item, in cost item order no matter in what order",
    "the items were entered.  Subtotals may be printed for",
    "each subdivision and, for commercial estimates, for",
    "each division as well.  The sample report shows the",
    "cost items of a house with subdivision subtotals.",
};

constexpr std::string_view kSubdivisionText[] = {
    "In the Tallyframe, Subdivisions are",
    "the totals of all the cost items whose codes begin",
    "with the same three characters.  For example, all",
    "cost items from CAB001 to CAB999 make up the CAB",
    "subdivision.  This report prints one line for each",
    "subdivision of the estimate and, for commercial",
    "estimates, a total for each division, taken from the",
    "first character of the cost item.",
};

constexpr std::string_view kDivisionText[] = {
    "This report is used for commercial estimates that",
    "are grouped into the 16 CSI divisions.  It may be",
    "run at any time while the estimate is being entered",
    "and shows the division totals of all the cost items",
    "entered so far.",
};

// These 54 characters and the two blanks in front fill the window's text width of 56 exactly, so a
// longer prompt does not fit.
constexpr std::string_view kPrintPrompt = "Press <ESC> to return or any key to begin printing .. ";

// The window over `frame` with the text, an empty line and the prompt.
TextWindow ExplanationWindow(ScreenRegion frame, std::span<const std::string_view> text) {
  // Only the views are copied; the characters stay in the string literals, which outlive the
  // window.
  std::vector<std::string_view> lines(text.begin(), text.end());
  lines.push_back("");
  lines.push_back(kPrintPrompt);
  return {frame, kExplanationColumn, kExplanationWidth, HelpText(lines, kExplanationWidth)};
}

}  // namespace

const ScreenImage& ReportNotice() {
  static const ScreenImage notice = ReportTitleImage("Press any key");
  return notice;
}

// Each frame's height follows from its text: the lines, the empty line, the prompt and two border
// rows. The detail text has 7 lines, so 7 + 2 + 2 = 11 rows, 13 to 23. Adding a line to a text
// means lowering its top by one.
std::span<const Explanation> Explanations() {
  // {request, report, {top, left, bottom, right} of the window, text}
  static const Explanation explanations[] = {
      {requests::PRS1, Report::Detail, ExplanationWindow({13, 20, 23, 77}, kDetailText)},
      {requests::PRS2, Report::Subdivision, ExplanationWindow({12, 20, 23, 77}, kSubdivisionText)},
      {requests::PRS3, Report::Division, ExplanationWindow({15, 19, 23, 77}, kDivisionText)},
  };
  return explanations;
}

}  // namespace kesp::reports

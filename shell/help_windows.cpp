/*
 * Builds the shell's help windows once and hands them out by name. Make turns a table row's frame,
 * text width, title and text into finished lines, adding the title block and the closing prompt
 * that the rows leave out. The first lookup through Window builds the whole table inside Windows;
 * later ones refer to the same table. Nothing here works out a frame's size from its text, so the
 * numbers in each row must agree with the lines Make produces.
 */
#include "shell/help_windows.h"

#include "screen/line_builder.h"
#include "shell/table_row.h"

namespace kesp::shell {
namespace {

// Make appends this to each window's text, so the table rows don't contain it.
constexpr std::string_view kClosingPrompt = "Press any key to remove window ...";

// The window over `frame`, its text starting right of the frame's left side.
HelpWindow Make(HelpWindowName name, ScreenRegion frame, int textWidth, HelpTitle title,
                std::vector<std::string_view> text, FollowUp followUp) {
  std::vector<std::string> lines;
  // A title takes up two rows, its own and a blank one; without it the text starts in the first
  // row inside the frame.
  if (!title.text.empty()) {
    // The blanks come before the title, so it starts one column after them: 19 blanks put the 16
    // characters of "Copy An Estimate" in columns 20 to 35 of 56.
    lines.push_back(LineBuilder().At(title.blanks + 1, title.text).PaddedTo(textWidth).Text());
    lines.push_back(std::string(static_cast<std::size_t>(textWidth), ' '));
  }
  // `text` is Make's own copy and can grow here. The blank row and the prompt are added before
  // HelpText runs, so they are laid out in the same way as the rest of the text.
  text.insert(text.end(), {"", kClosingPrompt});
  // Each finished string is moved, not copied, in behind the title rows already there.
  for (std::string& line : HelpText(text, textWidth)) lines.push_back(std::move(line));
  // The text begins one column right of the frame's left side, so the right side has to stand at
  // left + textWidth + 1: 10 + 56 + 1 = 67 for most of the windows.
  return {name, title, {frame, frame.left + 1, textWidth, std::move(lines)}, followUp};
}

// Frame rectangle (top, left, bottom, right), text width, title, text, follow-up.
const std::vector<HelpWindow>& Windows() {
  // Built at the first call and kept until the program ends. The rows stand in the order of
  // HelpWindowName. The rows inside a frame, bottom - top - 1, match the text plus two for the
  // title block, if there is one, and two for the blank row and prompt: CopyAnEstimate has 18 - 7
  // - 1 = 10 = 2 + 6 + 2. Adding or removing a text line therefore means moving the top or bottom
  // too.
  static const std::vector<HelpWindow> windows = {
      Make(HelpWindowName::General, {8, 12, 19, 68}, 55, {0, ""},
       {"Throughout the Tallyframe, Help Screens",
        "such as this one can be activated whenever you have",
        "a question about what is to be entered or what is",
        "being displayed on the screen.",
        "",
        "'Hot Keys' appear on the bottom line of your",
        "screen.  Each Hot Key pops up one of the sub-menus,",
        "or returns you to the operating system quickly."},
       FollowUp::MainMenu),
      Make(HelpWindowName::CopyAnEstimate, {7, 10, 18, 67}, 56, {19, "Copy An Estimate"},
       {"Estimates can be easily copied for  'what if'",
        "variations or to create new estimates from similar",
        "estimates.  Rule of Thumb estimate templates can be",
        "copied to create new estimates as well.  Estimates",
        "can also be archived to floppy diskettes, and restored",
        "to the hard drive whenever they are needed again."},
       FollowUp::EstimateMenu),
      Make(HelpWindowName::RuleOfThumbEstimate, {7, 10, 19, 67}, 56, {15, "Rule of Thumb Estimate"},
       {"This option prints or displays a 'Rule of Thumb'",
        "Residential estimate breakdown based on total",
        "construction cost for a good quality single family",
        "residence.  The breakdown uses the percentages",
        "published on page 214 of the Kappadex Residential",
        "Cost Book, Twelfth Edition, which is published by",
        "Halvern Building Cost Data, Inc."},
       FollowUp::EstimateMenu),
      Make(HelpWindowName::DeleteRangeOfCostItems, {7, 10, 21, 67}, 56, {13, "Delete Range Of Cost Items"},
       {"If you want to remove a range of cost items from the",
        "KPD Database, you can enter the first and last cost",
        "item numbers of the range, and all the cost items in",
        "between will be deleted.  The Tallyframe can hold",
        "over 32,000 cost items in its database, and about",
        "20,000 of them come with the KPD Database.  If there",
        "are cost items you rarely or never use, you can",
        "delete them with this option to make room for your",
        "own cost items."},
       FollowUp::ReEntry),
      Make(HelpWindowName::LoadKpdDatabase, {7, 10, 17, 67}, 56, {17, "Load KPD Database"},
       {"The Tallyframe is delivered with several",
        "diskettes containing the KPD Residential and",
        "Commercial Database.  This option loads the cost",
        "items from the diskettes onto your hard drive, ready",
        "to be used in your estimates."},
       FollowUp::ReEntry),
      Make(HelpWindowName::GlobalUpdateOfDatabase, {7, 10, 16, 67}, 56, {14, "Global Update Of Database"},
       {"The Tallyframe gives you the ability to",
        "change all or a range of the material, labor and",
        "other costs in the database by a plus or minus",
        "percentage, to keep your costs up to date."},
       FollowUp::ReEntry),
      Make(HelpWindowName::SetCompanyNameAndAddress, {9, 10, 18, 67}, 56, {14, "Set Company Name and Address"},
       {"The Tallyframe prints your company name",
        "at the end of each report, and shows it at the top",
        "of most screens.  Use this option to enter your",
        "company name and address."},
       FollowUp::ReEntry),
      Make(HelpWindowName::SetPrinterAndColor, {9, 10, 19, 66}, 55, {16, "Set Printer and Color"},
       {"If you have a color monitor, you may select the",
        "foreground, background, and border colors with this",
        "option.  This is also where you enter the printer",
        "control characters that switch your printer to",
        "condensed print."},
       FollowUp::ReEntry),
      Make(HelpWindowName::SetProfitPercent, {9, 10, 18, 67}, 56, {13, "Set G&A and Profit Percent"},
       {"At the end of each estimate, you can add the general",
        "and administrative percent and profit percent used",
        "by your company.  The same percentages are used for",
        "all estimates, and are maintained with this option."},
       FollowUp::ReEntry),
      Make(HelpWindowName::InitializeSystem, {9, 10, 20, 67}, 56, {17, "Initialize System"},
       {"When you first load the Tallyframe, sample",
        "information is included to help you learn how the",
        "system works.  Before you load the KPD Database",
        "disks, use this option to clear the sample",
        "information from the system, so that you can start",
        "with your own estimates."},
       FollowUp::ReEntry),
      Make(HelpWindowName::RebuildDataFiles, {10, 10, 18, 67}, 56, {19, "Rebuild Data Files"},
       {"The Tallyframe provides this utility to",
        "repair data files that have been damaged by a power",
        "failure or a hardware problem."},
       FollowUp::ReEntry),
  };
  return windows;
}

}  // namespace

// The reference leads into the static table, so a caller may hold on to it without copying the
// window.
const HelpWindow& Window(HelpWindowName name) { return TableRow(Windows(), name); }

// These are the lines as Make left them, title block and closing prompt included, not just the
// text given in the table. The reference is good for as long as `window` itself exists.
const std::vector<std::string>& HelpLines(const HelpWindow& window) { return window.window.lines; }

}  // namespace kesp::shell

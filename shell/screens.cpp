/*
 * Paints the framed screen behind the shell's menus and assembles the text of its help windows.
 * DrawShellScreen puts heading, frame and hot-key row on the console it is given; the menu prompt
 * is a separate call. MakeHelpWindow draws nothing: it returns finished lines, which Window and
 * HelpLines hand out from the table of help windows.
 */
#include "shell/screens.h"

#include "screen/box_characters.h"
#include "screen/line_builder.h"
#include "shell/table_row.h"
#include "toolkit/frame.h"

namespace kesp::shell {

namespace {

constexpr TextAt kHotKeyLabels[] = {
    {25, 3, "E=Estimate"}, {25, 15, "D=Display"}, {25, 27, "P=Print"}, {25, 37, "N=KPD Database"},
    {25, 53, "S=Set Up"},  {25, 63, "H=Help"},    {25, 71, "X=Exit"},
};

constexpr std::string_view kClosingPrompt = "Press any key to remove window ...";

// The start column that centres a text on column 40, halves to the even neighbour.
int CentredColumn(std::string_view text) { return RoundWhole(40 - static_cast<double>(text.size()) / 2); }

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Text of blanks alone gives an empty view; going on would make substr throw, as first is npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

const std::string_view kCompanyName = "    Your Company Name Here    ";

// Characters 24 and 25 are the up and down arrows.
const TextAt kMenuPrompt = {23, 3, "Use \x18 \x19 and Press Enter To Select - <ESC> Returns To Previous Menu"};

std::span<const TextAt> HotKeyLabels() { return kHotKeyLabels; }

void DrawMenuHeader(Console& console, std::string_view company, std::string_view title) {
  const std::string_view name = Trimmed(company);
  PrintAt(console, {2, CentredColumn(name), name});
  // A 25-character title gives 40 - 12.5 = 27.5, so it starts in column 28.
  PrintAt(console, {3, CentredColumn(title), title});
  PrintAt(console, {4, 2, box::HorizontalRun(kScreenColumns - 2)});
}

void DrawHotKeyLine(Console& console, const ConsoleColours& colours) {
  SetReverseColours(console, colours);
  for (const TextAt& label : HotKeyLabels()) PrintAt(console, label);
  SetConsoleColours(console, colours);
}

void DrawShellScreen(Console& console, const ConsoleColours& colours, std::string_view company,
                     std::string_view title) {
  DrawMenuHeader(console, company, title);
  // The frame comes before the labels, since its bottom line shares row 25 with them and would
  // overwrite them.
  FRAME(console, kWholeScreen);
  DrawHotKeyLine(console, colours);
  console.Announce(title);
}

void WriteMenuPrompt(Console& console) { PrintAt(console, kMenuPrompt); }

HelpWindow MakeHelpWindow(HelpWindowName name, ScreenRegion frame, int textWidth, HelpTitle title,
                          std::vector<std::string_view> text, FollowUp followUp) {
  std::vector<std::string> lines;
  if (!title.text.empty()) {
    // Columns count from 1, so 5 blanks put the title in column 6.
    lines.push_back(LineBuilder().At(title.blanks + 1, title.text).PaddedTo(textWidth).Text());
    lines.push_back(std::string(static_cast<std::size_t>(textWidth), ' '));
  }
  // Added before HelpText runs, so the blank row and prompt are laid out like the rest.
  text.insert(text.end(), {"", kClosingPrompt});
  for (std::string& line : HelpText(text, textWidth)) lines.push_back(std::move(line));
  // HelpTitle keeps only a view, so the title's characters must outlive the returned window.
  return {name, title, {frame, frame.left + 1, textWidth, std::move(lines), std::string(title.text)}, followUp};
}

const HelpWindow& Window(HelpWindowName name) { return TableRow(HelpWindows(), name); }

const std::vector<std::string>& HelpLines(const HelpWindow& window) { return window.window.lines; }

}  // namespace kesp::shell

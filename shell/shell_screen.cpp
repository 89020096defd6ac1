/*
 * Draws the screen that shell menus stand on: a centred heading, a frame and a row of hot-key
 * labels. DrawShellScreen runs these steps in order, and WriteMenuPrompt adds the prompt
 * separately. The fixed texts come from screen_texts.
 */
#include "shell/shell_screen.h"

#include "screen/box_characters.h"
#include "screen/text_at.h"
#include "shell/screen_texts.h"
#include "toolkit/frame.h"

namespace kesp::shell {
namespace {

// The start column that centres a text on column 40, halves to the even neighbour.
int CentredColumn(std::string_view text) { return RoundWhole(40 - static_cast<double>(text.size()) / 2); }

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Without this exit, a text of blanks alone would make substr throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void DrawMenuHeader(Console& console, std::string_view company, std::string_view title) {
  const std::string_view name = Trimmed(company);
  // Centring uses the trimmed length: 22 characters start at 40 - 11 = column 29.
  PrintAt(console, {2, CentredColumn(name), name});
  PrintAt(console, {3, CentredColumn(title), title});
  PrintAt(console, {4, 2, box::HorizontalRun(kScreenColumns - 2)});
}

void DrawHotKeyLine(Console& console, const ConsoleColours& colours) {
  SetReverseColours(console, colours);
  for (const TextAt& label : HotKeyLabels()) PrintAt(console, label);
  // Ends the reverse video, so later output has the normal colours.
  SetConsoleColours(console, colours);
}

void DrawShellScreen(Console& console, const ConsoleColours& colours, std::string_view company,
                     std::string_view title) {
  DrawMenuHeader(console, company, title);
  FRAME(console, 1, kScreenColumns, 1, kScreenRows);
  DrawHotKeyLine(console, colours);
}

void WriteMenuPrompt(Console& console) { PrintAt(console, kMenuPrompt); }

}  // namespace kesp::shell

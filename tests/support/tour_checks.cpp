/*
 * Reads a tour table whose steps may carry a fact after a bar, and pairs each fact with the keys
 * that lead to it. ReadCheckedTour splits the table into the text ReadTour takes and one entry of
 * `shows` per step; TourChecks joins the two by index. CellsShow then tests a fact against a
 * screen's cells.
 */
#include "tests/support/tour_checks.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "screen/cp437.h"
#include "tests/support/source_data.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

// "row col attribute "text"" or "end"; the attribute in hex, or "-" for any.
TourFact ReadFact(const std::string& shows) {
  if (shows == "end") return {.end = true};
  const std::size_t open = shows.find('"');
  // The last quote closes the text, so the text may hold quotes itself. With a single quote both
  // searches meet and the fact is refused.
  const std::size_t close = shows.rfind('"');
  if (open == std::string::npos || close == open) throw std::invalid_argument("no quoted text");
  std::istringstream fields(shows.substr(0, open));
  TourFact fact;
  std::string attribute;
  if (!(fields >> fact.row >> fact.col >> attribute)) throw std::invalid_argument("no row, column and attribute");
  // Read as hex: "1F" gives 31. With "-" the attribute stays unset and CellsShow accepts any.
  if (attribute != "-") fact.attribute = std::stoi(attribute, nullptr, 16);
  fact.text = shows.substr(open + 1, close - open - 1);
  return fact;
}

// The code page 437 characters of UTF-8 text.
std::string Cp437(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The mask keeps the lead's own bits, 0x0F for three bytes. E2 95 90 gives 2, then 0x95, then
    // 0x2550.
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    const std::optional<std::uint8_t> ch = UnicodeToCp437(point);
    if (!ch) throw std::invalid_argument("a character code page 437 lacks in \"" + text + "\"");
    out += static_cast<char>(*ch);
    i += length;
  }
  return out;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Whether a line of a tour table is a step: not blank, no comment, no chapter.
bool IsStep(std::string_view line) {
  // Must pick the same lines that ReadTour makes steps of, or the facts would slip to other steps
  // in TourChecks.
  line = Trimmed(line);
  return !line.empty() && !line.starts_with('#') && !line.starts_with("chapter ");
}

}  // namespace

CheckedTour ReadCheckedTour(std::string_view table) {
  std::string played;
  std::vector<std::string> shows;
  while (!table.empty()) {
    // Without a newline the rest of the table is the last line; the second min keeps remove_prefix
    // within the table.
    const std::size_t end = std::min(table.find('\n'), table.size());
    std::string_view line = table.substr(0, end);
    table.remove_prefix(std::min(end + 1, table.size()));
    if (IsStep(line)) {
      const std::size_t bar = line.find('|');
      // A step without a bar still adds an empty entry, which keeps `shows` level with the steps.
      shows.emplace_back(bar == std::string_view::npos ? "" : Trimmed(line.substr(bar + 1)));
      line = line.substr(0, bar);
    }
    played.append(line).append("\n");
  }
  return {ReadTour(played), shows};
}

std::vector<TourCheck> TourChecks() {
  const CheckedTour checked = ReadCheckedTour(ReadFile(SourceDataFile("tour-steps.txt").string()));
  std::vector<TourCheck> checks;
  std::vector<Key> keys;
  for (std::size_t i = 0; i < checked.tour.steps.size(); ++i) {
    const TourStep& step = checked.tour.steps[i];
    if (step.key) keys.push_back(*step.key);
    // The key stays in `keys`, so the next check gets the keys of all steps since the last fact;
    // the exchange below then empties the list.
    if (checked.shows[i].empty()) continue;
    try {
      checks.push_back({std::exchange(keys, {}), ReadFact(checked.shows[i])});
    } catch (const std::exception& error) {
      throw std::invalid_argument("the tour's step " + std::to_string(i + 1) + ": " + error.what());
    }
  }
  return checks;
}

bool CellsShow(const std::array<Cell, kScreenCells>& cells, const TourFact& fact) {
  // Converted first so that one byte stands for one cell.
  const std::string text = Cp437(fact.text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int col = fact.col + static_cast<int>(i);
    // A text that runs past the right edge fails here instead of being compared with the next row.
    if (fact.row < 1 || fact.row > kScreenRows || col < 1 || col > kScreenColumns) return false;
    const Cell cell = cells[static_cast<std::size_t>((fact.row - 1) * kScreenColumns + col - 1)];
    if (CellChar(cell) != static_cast<std::uint8_t>(text[i])) return false;
    if (fact.attribute && CellAttr(cell) != *fact.attribute) return false;
  }
  return true;
}

}  // namespace kesp::test

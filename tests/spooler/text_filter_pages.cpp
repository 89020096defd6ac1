/*
 * Reads a printed page back as text from the positions of its glyphs, since the trace gives glyph
 * numbers that need a key to become characters. A key page with a known line of characters teaches
 * which number stands for which character and where the first column and line lie. Lines then puts
 * each glyph of another page into that grid of columns and lines.
 */
#include "tests/spooler/text_filter_pages.h"

#include <cmath>
#include <regex>
#include <stdexcept>

#include "tests/spooler/background_process.h"
#include "tests/support/command.h"

namespace kesp::test {
namespace {

struct PlacedGlyph {
  int glyph;
  double x, y;  // the glyph's origin, in points from the page's bottom left
};

// The glyphs of a page as mutool's trace device draws them.
std::vector<PlacedGlyph> Glyphs(const std::filesystem::path& document, int page) {
  const CommandResult trace = RunCommand({"mutool", "draw", "-F", "trace", document.string(), std::to_string(page)},
                                         {.environment = {PathWithSystemCommands()}});
  if (trace.status != 0) throw std::runtime_error("mutool cannot read " + document.string() + ": " + trace.err);
  // The three groups are the glyph number, x and y, read in that order below.
  static const std::regex kGlyph(R"re(<g [^>]*glyph="(\d+)" x="([-0-9.e]+)" y="([-0-9.e]+)")re");
  std::vector<PlacedGlyph> glyphs;
  for (auto match = std::sregex_iterator(trace.out.begin(), trace.out.end(), kGlyph); match != std::sregex_iterator();
       ++match)
    glyphs.push_back({std::stoi((*match)[1]), std::stod((*match)[2]), std::stod((*match)[3])});
  return glyphs;
}

// Every printable character once, after one that is no blank, so that the
// filter draws the blank too and the first glyph stands in the first column.
std::string KeyCharacters() {
  // This makes 96 characters: "!" in column 0, the blank in column 1, then "!" again in column 2
  // and so on to "~" in column 95.
  std::string characters = "!";
  for (char c = ' '; c <= '~'; ++c) characters += c;
  return characters;
}

}  // namespace

const std::string TextFilterPages::kKey = KeyCharacters() + "\n";

// A point is 1/72 inch, so 17 characters an inch make columns of about 4.24 points, and 8 lines an
// inch make lines of 9 points.
TextFilterPages::TextFilterPages(const std::filesystem::path& key, double cpi, double lpi)
    : columnWidth_(72 / cpi), lineHeight_(72 / lpi) {
  const std::vector<PlacedGlyph> glyphs = Glyphs(key, 1);
  if (glyphs.empty()) throw std::runtime_error("the key page shows nothing");
  left_ = glyphs.front().x;
  top_ = glyphs.front().y;
  const std::string characters = KeyCharacters();
  for (const PlacedGlyph& placed : glyphs) {
    const auto column = static_cast<std::size_t>(std::lround((placed.x - left_) / columnWidth_));
    // A glyph left of the first one gives a negative column, which becomes a huge size_t and is
    // refused here as well.
    if (column >= characters.size() || std::lround((top_ - placed.y) / lineHeight_) != 0)
      throw std::runtime_error("the key page is not one line of " + std::to_string(characters.size()) + " columns");
    characters_[placed.glyph] = characters[column];
  }
}

std::vector<std::string> TextFilterPages::Lines(const std::filesystem::path& document, int page) const {
  std::vector<std::string> lines;
  for (const PlacedGlyph& placed : Glyphs(document, page)) {
    const auto line = static_cast<std::size_t>(std::lround((top_ - placed.y) / lineHeight_));
    const auto column = static_cast<std::size_t>(std::lround((placed.x - left_) / columnWidth_));
    if (lines.size() <= line) lines.resize(line + 1);
    // Columns skipped by the filter are filled with blanks.
    if (lines[line].size() <= column) lines[line].resize(column + 1, ' ');
    const auto found = characters_.find(placed.glyph);
    // A glyph that the key did not show becomes "?".
    lines[line][column] = found != characters_.end() ? found->second : '?';
  }
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace kesp::test

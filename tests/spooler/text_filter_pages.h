#pragma once
// Reading back the pages that CUPS's text filter (texttopdf) made of plain
// text. Its PDF names glyphs of the font it embeds, not characters: it has
// no map to Unicode, so pdftotext reads nothing sensible from it. A key page
// printed through the same queue with the same options, every printable
// character in a known order, tells each glyph's character and where the
// filter puts the first column and the first line; mutool's trace gives each
// glyph and its place.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kesp::test {

class TextFilterPages {
 public:
  // What the key page's document holds, as a print job.
  static const std::string kKey;

  // `key`: the document the printer received for kKey, set at `cpi`
  // characters and `lpi` lines an inch.
  TextFilterPages(const std::filesystem::path& key, double cpi, double lpi);

  // The lines of page `page` (1-based) of `document`, each without its
  // trailing blanks, and without the empty lines after the last text.
  std::vector<std::string> Lines(const std::filesystem::path& document, int page) const;

 private:
  std::map<int, char> characters_;  // by glyph number
  double left_ = 0, top_ = 0;       // where the first column and line stand
  double columnWidth_, lineHeight_;
};

}  // namespace kesp::test

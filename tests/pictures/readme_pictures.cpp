// Writes what the README's pictures of the terminal edition are made from,
// a step of `make pictures`:
//
//   build/bin/readme_pictures DOCS OUT
//
// For each picture, the text of what the package shows (tests/support/
// readme_pictures.h) into DOCS, and from that text, read back, what
// tools/readme_pictures.mjs turns into its PNG: a page that draws the
// screen's cells in the PC's colours (OUT/<name>.html), or the printed
// report as the PDF printer prints it (OUT/<name>.pdf).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "screen/attribute_look.h"
#include "screen/console.h"
#include "screen/pc_colours.h"
#include "tests/support/cells_text.h"
#include "tests/support/readme_pictures.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_lines.h"
#if KESP_PDF
#include "base/pdf_printer/pdf_printer.h"
#endif

namespace kesp::test {
namespace {

namespace fs = std::filesystem;

std::string Colour(int pcColour) {
  const Rgb rgb = kPcColours[static_cast<std::size_t>(pcColour)];
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text;
}

std::string Escaped(const std::string& glyph) {
  if (glyph == "<") return "&lt;";
  if (glyph == ">") return "&gt;";
  if (glyph == "&") return "&amp;";
  return glyph;
}

// The page of a screen's cells: a 12 x 24 px cell each, its glyph in DejaVu
// Sans Mono, the border colour around the screen, as the browser edition
// draws it.
std::string ScreenPage(const ScreenCells& screen) {
  std::string page =
      "<!doctype html>\n<meta charset=\"utf-8\">\n<style>\n"
      "@font-face { font-family: \"KESP Mono\"; src: local(\"DejaVu Sans Mono\"); }\n"
      "body { margin: 0; }\n"
      "#frame { display: inline-block; padding: 16px; background: " + Colour(screen.border) + "; }\n"
      ".row { height: 24px; white-space: pre; }\n"
      ".row > span { display: inline-block; width: 12px; height: 24px; vertical-align: top;\n"
      "  font: 20.7px/24px \"KESP Mono\", monospace; font-kerning: none; font-variant-ligatures: none; }\n";
  for (int attribute = 0; attribute < 256; ++attribute) {
    const AttributeLook look = ColourLook(static_cast<std::uint8_t>(attribute));
    page += ".a" + std::to_string(attribute) + " { color: " +
            Colour(look.invisible ? look.background : look.foreground) + "; background: " + Colour(look.background) +
            (look.BoldFace() ? "; font-weight: bold" : "") + "; }\n";
  }
  page += "</style>\n<div id=\"frame\">\n";
  for (int row = 0; row < kScreenRows; ++row) {
    page += "<div class=\"row\">";
    for (int col = 0; col < kScreenColumns; ++col) {
      const Cell cell = screen.cells[static_cast<std::size_t>(row * kScreenColumns + col)];
      page += "<span class=\"a" + std::to_string(CellAttr(cell)) + "\">" + Escaped(GlyphUtf8(CellChar(cell))) +
              "</span>";
    }
    page += "</div>\n";
  }
  return page + "</div>\n";
}

#if KESP_PDF
// The report on the PDF printer's default paper, as a run prints it.
void PrintPdf(const std::vector<std::string>& text, const fs::path& path) {
  std::unique_ptr<Printer> printer = pdf::PdfPrinter(path.string(), pdf::DefaultPaper(), "Tallyframe demonstration package");
  PrintJob job{132, {}};
  for (std::size_t i = 2; i < text.size(); ++i) job.lines.push_back(Cp437Text(text[i]));
  printer->Print(job, kJobStart);
  printer->FinishRun();
}
#endif

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace
}  // namespace kesp::test

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace kesp::test;
  if (argc != 3) {
    std::fputs("usage: readme_pictures DOCS OUT\n", stderr);
    return 2;
  }
  const fs::path docs = fs::absolute(argv[1]);
  const fs::path out = fs::absolute(argv[2]);
  fs::create_directories(out);
  for (const ReadmePicture& picture : ReadmePictures()) {
    const fs::path kept = docs / TextFileName(picture);
    {
      TempDir folder;
      Write(kept, PictureText(picture));
    }
    if (picture.kind == ReadmePicture::Kind::Screen) {
      Write(out / (picture.name + ".html"), ScreenPage(ReadCellsText(Read(kept))));
    } else {
#if KESP_PDF
      PrintPdf(Lines(Read(kept)), out / (picture.name + ".pdf"));
#else
      std::fprintf(stderr, "readme_pictures: %s needs the PDF printer, which this build leaves out\n", picture.name.c_str());
      return 1;
#endif
    }
    std::printf("%s\n", kept.string().c_str());
  }
  return 0;
}

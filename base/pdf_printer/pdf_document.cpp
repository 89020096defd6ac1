/*
 * Builds a PDF in memory through libharu and returns its bytes. For each printed page a sheet is
 * added, its paper drawn, then its lines set as text over that. Calls between start and save are
 * not checked one by one: the error handler records into a Failure owned by the build, which is
 * examined once after saving, so a document with any reported error is thrown away whole.
 */
#include "base/pdf_printer/pdf_document.h"


#include <cstdint>
#include <cstdio>
#include <memory>
#include <type_traits>

#include "base/pdf_printer/libharu.h"
#include "base/pdf_printer/paper_drawing.h"
#include "base/printer_failure.h"
#include "screen/cp437.h"

namespace kesp::pdf {
namespace {

// Where a baseline stands above the bottom of its line's cell, at 12 pt:
// Courier's ascender and descender then sit evenly in the cell.
constexpr double kBaselineRaise = 3;

// The first failure libharu reports; the rest of a failed document is not used.
struct Failure {
  HPDF_STATUS error = HPDF_OK;
  HPDF_STATUS detail = HPDF_OK;
};

void NoteFailure(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
  auto* failure = static_cast<Failure*>(data);
  // Later errors often only follow from the first, so the first is kept as the cause.
  if (failure->error != HPDF_OK) return;
  failure->error = error;
  failure->detail = detail;
}

// A line in the font's WinAnsi encoding: the characters that code page 437
// shares with it, a question mark for those it lacks (the box characters).
std::string WinAnsiText(const std::string& line) {
  std::string text;
  text.reserve(line.size());
  for (const char ch : line) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(ch));
    // In these two ranges a WinAnsi byte equals its Unicode value: 0x82 is U+00E9 and becomes byte
    // 0xE9, while 0xC4 is U+2500 and becomes a question mark.
    const bool shared = (glyph >= 0x20 && glyph < 0x7F) || (glyph >= 0xA0 && glyph <= 0xFF);
    text += shared ? static_cast<char>(glyph) : '?';
  }
  return text;
}

void AddPage(HPDF_Doc document, HPDF_Font courier, const Paper& paper, const PrintedPage& lines) {
  const Libharu& haru = Haru();
  const HPDF_Page page = haru.AddPage(document);
  haru.Page_SetWidth(page, static_cast<HPDF_REAL>(paper.width));
  haru.Page_SetHeight(page, static_cast<HPDF_REAL>(paper.height));
  DrawPaper(page, paper);

  const TextGeometry text = TextGeometryOn(paper);
  // Text is painted in the fill colour, which drawing the paper may have left green or grey.
  haru.Page_SetGrayFill(page, 0);
  haru.Page_BeginText(page);
  haru.Page_SetFontAndSize(page, courier, static_cast<HPDF_REAL>(text.FontSize()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const double baseline = text.top - static_cast<double>(i + 1) * text.LinePitch() + kBaselineRaise * text.scale;
    haru.Page_TextOut(page, static_cast<HPDF_REAL>(text.left), static_cast<HPDF_REAL>(baseline),
                      WinAnsiText(lines[i]).c_str());
  }
  haru.Page_EndText(page);
}

std::string Saved(HPDF_Doc document) {
  const Libharu& haru = Haru();
  if (haru.SaveToStream(document) != HPDF_OK) return {};
  // Goes in as the room in the buffer and comes back as the bytes read, hence the resize.
  HPDF_UINT32 size = haru.GetStreamSize(document);
  std::string bytes(size, '\0');
  haru.ResetStream(document);
  if (haru.ReadFromStream(document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size) != HPDF_OK) return {};
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::string PdfDocument(const Paper& paper, const std::string& title, const std::vector<PrintedPage>& pages) {
  const Libharu& haru = Haru();
  Failure failure;
  // Declared after the failure so that it is freed first: the handler holds a pointer to it.
  const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(haru.Free)> document(
      haru.New(NoteFailure, &failure), haru.Free);
  if (!document) throw DestinationFault(error_number::kDeviceFault, "cannot start a PDF document");

  haru.SetCompressionMode(document.get(), HPDF_COMP_ALL);
  haru.SetInfoAttr(document.get(), HPDF_INFO_TITLE, title.c_str());
  const HPDF_Font courier = haru.GetFont(document.get(), "Courier", "WinAnsiEncoding");
  for (const PrintedPage& page : pages) AddPage(document.get(), courier, paper, page);
  std::string bytes = Saved(document.get());

  if (failure.error != HPDF_OK || bytes.empty()) {
    char code[48];
    std::snprintf(code, sizeof code, "libharu error 0x%04X, detail %u", static_cast<unsigned>(failure.error),
                  static_cast<unsigned>(failure.detail));
    throw DestinationFault(error_number::kDeviceFault, std::string("cannot make the PDF document: ") + code);
  }
  return bytes;
}

}  // namespace kesp::pdf

/*
 * Turns pages of code page 437 text into the bytes of one PDF, built in memory with libharu.
 * PdfDocument adds the pages in order and saves once at the end. libharu reports trouble through
 * NoteFailure, which only records it, so the calls run on and the outcome is checked once, after
 * saving.
 */
#include "common/pdf/pdf_document.h"

#include <hpdf.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <type_traits>

#include "common/pdf/paper_drawing.h"
#include "common/run_time_error.h"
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
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(ch));
    // Codes 0x80 to 0x9F are left out because WinAnsi holds other characters there than Unicode.
    // Byte 0x82 becomes U+00E9 and is kept as 0xE9, while 0xC4 becomes U+2500 and prints as a
    // question mark.
    const bool shared = (glyph >= 0x20 && glyph < 0x7F) || (glyph >= 0xA0 && glyph <= 0xFF);
    text += shared ? static_cast<char>(glyph) : '?';
  }
  return text;
}

void AddPage(HPDF_Doc document, HPDF_Font courier, const Paper& paper, const PrintedPage& lines) {
  const HPDF_Page page = HPDF_AddPage(document);
  HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(paper.width));
  HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(paper.height));
  DrawPaper(page, paper);

  const TextGeometry text = TextGeometryOn(paper);
  HPDF_Page_SetGrayFill(page, 0);
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, courier, static_cast<HPDF_REAL>(text.FontSize()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line draws nothing but still counts in i, and so keeps its height on the page.
    if (lines[i].empty()) continue;
    // PDF heights grow upwards from the bottom edge: the first line's cell ends one pitch below
    // the top, and its baseline stands 3 * scale above that.
    const double baseline = text.top - static_cast<double>(i + 1) * text.LinePitch() + kBaselineRaise * text.scale;
    HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(text.left), static_cast<HPDF_REAL>(baseline),
                      WinAnsiText(lines[i]).c_str());
  }
  HPDF_Page_EndText(page);
}

std::string Saved(HPDF_Doc document) {
  // An empty result stands for failure, which the caller can tell apart because a PDF is never
  // empty.
  if (HPDF_SaveToStream(document) != HPDF_OK) return {};
  HPDF_UINT32 size = HPDF_GetStreamSize(document);
  std::string bytes(size, '\0');
  HPDF_ResetStream(document);
  if (HPDF_ReadFromStream(document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size) != HPDF_OK) return {};
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::string PdfDocument(const Paper& paper, const std::string& title, const std::vector<PrintedPage>& pages) {
  // Declared before the document, which holds its address, so that it outlives the call to
  // HPDF_Free.
  Failure failure;
  const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> document(
      HPDF_New(NoteFailure, &failure), HPDF_Free);
  if (!document) throw RunTimeError(error_number::kDeviceFault, "cannot start a PDF document");

  HPDF_SetCompressionMode(document.get(), HPDF_COMP_ALL);
  HPDF_SetInfoAttr(document.get(), HPDF_INFO_TITLE, title.c_str());
  const HPDF_Font courier = HPDF_GetFont(document.get(), "Courier", "WinAnsiEncoding");
  for (const PrintedPage& page : pages) AddPage(document.get(), courier, paper, page);
  std::string bytes = Saved(document.get());

  if (failure.error != HPDF_OK || bytes.empty()) {
    // The longest message takes 16 + 8 + 9 + 10 characters and the final NUL, 44 in all.
    char code[48];
    std::snprintf(code, sizeof code, "libharu error 0x%04X, detail %u", static_cast<unsigned>(failure.error),
                  static_cast<unsigned>(failure.detail));
    throw RunTimeError(error_number::kDeviceFault, std::string("cannot make the PDF document: ") + code);
  }
  return bytes;
}

}  // namespace kesp::pdf

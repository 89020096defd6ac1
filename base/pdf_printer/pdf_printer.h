#pragma once
// The printer that writes a PDF document: a page for each form feed, and a
// new page after 66 lines as on fanfold paper. The file is rewritten whole
// after every page, so that whenever it is opened it holds every page this
// printer has printed, and the first page printed replaces what was there.
#include <memory>
#include <string>
#include <string_view>

#include "base/pdf_printer/paper.h"
#include "base/printer.h"

namespace kesp::pdf {

// Whether a KESP_PRINTER path names a PDF document: it ends in ".pdf", in any case.
bool IsPdfPath(std::string_view path);

std::unique_ptr<Printer> PdfPrinter(std::string path, const Paper& paper, std::string title);

// Why KESP_PAPER cannot work (it names no paper), or empty.
std::string PaperSettingFault();

// The printer for `path` on the paper KESP_PAPER names (the default paper
// when it is unset), the document titled with the package and today's date.
std::unique_ptr<Printer> ConfiguredPdfPrinter(std::string path);

}  // namespace kesp::pdf

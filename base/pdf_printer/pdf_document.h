#pragma once
// A whole PDF document of printed pages, each page the lines printed on it.
#include <string>
#include <vector>

#include "base/pdf_printer/paper.h"

namespace kesp::pdf {

using PrintedPage = std::vector<std::string>;  // at most kLinesPerPage lines of code page 437 text

// The document's bytes: every page on `paper`, its lines in the standard
// Courier face (no font embedded) as selectable text. Throws DestinationFault
// (device fault) when the document cannot be made.
std::string PdfDocument(const Paper& paper, const std::string& title, const std::vector<PrintedPage>& pages);

}  // namespace kesp::pdf

#pragma once
// The paper itself under the text: the green bands and the tractor margins.
#include <hpdf.h>

#include "base/pdf_printer/paper.h"

namespace kesp::pdf {

void DrawPaper(HPDF_Page page, const Paper& paper);

}  // namespace kesp::pdf

#include "base/pdf_printer/paper_drawing.h"

#include "base/pdf_printer/libharu.h"

namespace kesp::pdf {
namespace {

struct Colour {
  float red, green, blue;
};

// Light green bands three lines deep, the first at the top of the sheet,
// alternating with white, from one tractor margin to the other.
constexpr Colour kBandGreen{0.85f, 0.94f, 0.85f};
constexpr int kLinesPerBand = 3;

// The margins' holes, 5/32 inch across, every half inch a quarter inch in from
// the edge, and the perforation that tears each margin off; all drawn faintly.
constexpr double kHoleRadius = 5.625;
constexpr double kHolePitch = 36;
constexpr double kHoleInset = 18;
constexpr float kHoleEdgeGrey = 0.78f;
constexpr float kHoleInsideGrey = 0.95f;
constexpr float kPerforationGrey = 0.82f;
constexpr HPDF_REAL kLineWidth = 0.5f;
constexpr HPDF_UINT16 kPerforationDash[] = {2, 2};

void DrawBands(HPDF_Page page, const Paper& paper) {
  const Libharu& haru = Haru();
  const double bandHeight = kLinesPerBand * kFullLinePitch;
  haru.Page_SetRGBFill(page, kBandGreen.red, kBandGreen.green, kBandGreen.blue);
  for (double top = paper.height; top > 0; top -= 2 * bandHeight) {
    haru.Page_Rectangle(page, kTractorMarginWidth, top - bandHeight, paper.width - 2 * kTractorMarginWidth, bandHeight);
  }
  haru.Page_Fill(page);
}

void DrawTractorMargins(HPDF_Page page, const Paper& paper) {
  const Libharu& haru = Haru();
  haru.Page_SetLineWidth(page, kLineWidth);
  haru.Page_SetGrayStroke(page, kHoleEdgeGrey);
  haru.Page_SetGrayFill(page, kHoleInsideGrey);
  for (const double x : {kHoleInset, paper.width - kHoleInset}) {
    for (double y = paper.height - kHoleInset; y > 0; y -= kHolePitch) {
      haru.Page_Circle(page, x, y, kHoleRadius);
      haru.Page_FillStroke(page);
    }
  }
  haru.Page_SetGrayStroke(page, kPerforationGrey);
  haru.Page_SetDash(page, kPerforationDash, 2, 0);
  for (const double x : {kTractorMarginWidth, paper.width - kTractorMarginWidth}) {
    haru.Page_MoveTo(page, x, 0);
    haru.Page_LineTo(page, x, paper.height);
  }
  haru.Page_Stroke(page);
  haru.Page_SetDash(page, nullptr, 0, 0);
}

}  // namespace

void DrawPaper(HPDF_Page page, const Paper& paper) {
  if (paper.greenBands) DrawBands(page, paper);
  if (paper.tractorFeed) DrawTractorMargins(page, paper);
}

}  // namespace kesp::pdf

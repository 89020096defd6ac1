#include "tests/fuzz/control_record_oracle.h"

#include <cmath>
#include <cstdint>

#include "tests/fuzz/fuzz_check.h"

namespace kesp::fuzz {
namespace {

// The fields by 1-based position and width, in record order.
struct FieldSpan {
  int position, width;
};
constexpr FieldSpan kForeground{1, 2}, kBackground{3, 2}, kBorder{5, 2};
constexpr FieldSpan kSchemeFields[6] = {{7, 2}, {9, 2}, {11, 2}, {13, 3}, {16, 3}, {19, 3}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number of a field's few characters.
double LeadingNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  // The digits as one whole number, and how many of them follow the point.
  std::int64_t digits = 0;
  int decimals = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) digits = digits * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++decimals) digits = digits * 10 + (text[i] - '0');
  }
  const double value = static_cast<double>(digits) / std::pow(10.0, decimals);
  return negative ? -value : value;
}

double FieldValue(std::string_view record, FieldSpan span) {
  return LeadingNumber(record.substr(span.position - 1, span.width));
}

// A field's number rounded, halves to the even neighbour.
int Rounded(std::string_view record, FieldSpan span) {
  return static_cast<int>(std::nearbyint(FieldValue(record, span)));
}

}  // namespace

void CheckControlFields(std::string_view record, const ControlFields& fields) {
  Check(fields.colours.Foreground == Rounded(record, kForeground), "Foreground is its field's number rounded");
  Check(fields.colours.Background == Rounded(record, kBackground), "Background is its field's number rounded");
  Check(fields.colours.Border == Rounded(record, kBorder), "Border is its field's number rounded");
  const ColourScheme& s = fields.scheme;
  const int scheme[6] = {s.TitleColour,     s.HighlightColour, s.SpareColour,
                         s.WindowFrameAttr, s.WindowTextAttr,  s.ScreenTextAttr};
  for (int i = 0; i < 6; ++i)
    Check(scheme[i] == Rounded(record, kSchemeFields[i]), "a scheme value is its field's number rounded");
}

}  // namespace kesp::fuzz

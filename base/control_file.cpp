#include "base/control_file.h"

#include <cctype>
#include <cstdint>

namespace kesp {
namespace {

// Records count from 1, so record 9 starts at 8 * 37 = 296.
constexpr std::uint64_t RecordOffset(int record) { return static_cast<std::uint64_t>(record - 1) * kRecordLength; }

// The record's nine fields: (position, width), 1-based.
struct FieldPosition {
  int position, width;
};
constexpr FieldPosition kFields[9] = {{1, 2}, {3, 2}, {5, 2}, {7, 2}, {9, 2}, {11, 2}, {13, 3}, {16, 3}, {19, 3}};

double Field(std::string_view record, int index) {
  // The record must reach at least to the character before the field, or substr throws; a field
  // cut short gives the number its remaining characters make.
  const FieldPosition f = kFields[index];
  return DecimalValue(record.substr(f.position - 1, f.width));
}

}  // namespace

ControlRecord MakeControlRecord(MonitorType type) {
  const bool colour = type == MonitorType::Colour;
  // The 21 digits, 13 blanks, one letter and two line-end characters add up to kRecordLength, 37.
  ControlRecord record = colour ? "150104121403071112031" : "150104121403007112007";
  record += std::string(13, ' ');
  record += colour ? 'C' : 'M';
  record += "\r\n";
  return record;
}

double DecimalValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) value = value * 10 + (text[i++] - '0');
  if (i < text.size() && text[i] == '.') {
    // For "12.5" the loop adds 5 * 0.1 to 12; each further digit weighs a tenth of the one before
    // it.
    double scale = 0.1;
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, scale /= 10)
      value += (text[i] - '0') * scale;
  }
  return negative ? -value : value;
}

// The colours are rounded as they are read, as every use takes them. Only
// the pause prompt's test of a background above 8 could tell a number from
// its rounding, and not on anything a two-character field spells: whole
// numbers, and .1 to .9.
ControlFields ParseControlRecord(std::string_view record) {
  const auto whole = [record](int index) { return RoundWhole(Field(record, index)); };
  return {{whole(0), whole(1), whole(2)}, {whole(3), whole(4), whole(5), whole(6), whole(7), whole(8)}};
}

ControlFields ReadControlRecord(Console& console, LocalFiles& files) {
  const std::unique_ptr<LocalFile> file = files.Open(kControlFileName, FileAccess::Read);
  ControlFields fields = ParseControlRecord(file->Read(RecordOffset(kColourRecord), kRecordLength));
  if (console.Monochrome()) fields.colours = {7, 0, 0};
  SetConsoleColours(console, fields.colours);
  return fields;
}

std::optional<MonitorType> ReadyMadeMonitorType(LocalFiles& files) {
  const std::string record = files.Open(kControlFileName, FileAccess::Read)->Read(RecordOffset(kColourRecord), kRecordLength);
  for (const MonitorType type : {MonitorType::Colour, MonitorType::Monochrome}) {
    if (record == MakeControlRecord(type)) return type;
  }
  return std::nullopt;
}

void WriteControlRecord(LocalFiles& files, MonitorType type) {
  const std::unique_ptr<LocalFile> file = files.Open(kControlFileName, FileAccess::Update);
  // A file of 100 bytes gets 196 blanks, which bring it to offset 296; a file that already reaches
  // there gets none.
  const std::uint64_t size = file->Size();
  // The records before the colour record that the file does not hold yet become blanks.
  if (size < RecordOffset(kColourRecord))
    file->Write(size, std::string(static_cast<std::size_t>(RecordOffset(kColourRecord) - size), ' '));
  file->Write(RecordOffset(kColourRecord), MakeControlRecord(type));
}

}  // namespace kesp

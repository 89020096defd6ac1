/*
 * Turns the colour record of the control file into console colours and writes ready-made records
 * back. Reading passes the raw bytes to ParseControlRecord, which cuts them up by kFields and
 * converts each piece with DecimalValue. WriteControlRecord stores what MakeControlRecord builds
 * and ReadyMadeMonitorType compares against it, so both depend on its exact bytes.
 */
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

ControlFields ParseControlRecord(std::string_view record) {
  ControlFields fields;
  fields.colours = {Field(record, 0), Field(record, 1), Field(record, 2)};
  fields.scheme = {RoundWhole(Field(record, 3)), RoundWhole(Field(record, 4)), RoundWhole(Field(record, 5)),
                   RoundWhole(Field(record, 6)), RoundWhole(Field(record, 7)), RoundWhole(Field(record, 8))};
  return fields;
}

int MakeTextAttribute(double fg, double bg) { return ColourAttribute(RoundWhole(fg), RoundWhole(bg)); }

void ReadControlRecord(Console& console, LocalFiles& files, ConsoleColours& chained, ColourScheme& scheme,
                       CurrentFileName& fileName) {
  // Set before the file is opened, so that the name is already in place when Open or Read throws.
  fileName = {":TOLBCNTL", ".FIL"};
  const std::unique_ptr<LocalFile> file = files.Open(kControlFileName, FileAccess::Read);
  const ControlFields fields = ParseControlRecord(file->Read(RecordOffset(kColourRecord), kRecordLength));
  chained = fields.colours;
  // The override replaces only the three chained colours; the scheme still comes from the record.
  if (console.Monochrome()) chained = {7, 0, 0};
  scheme = fields.scheme;
  SetConsoleColours(console, chained);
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

/*
 * Keeps a record of colours in a file of fixed-length records. WriteControlRecord stores the
 * preset for a monitor type; ReadControlRecord passes the stored digits through
 * ParseControlRecord, Field and DecimalValue and sets the console from them. Both hold the file
 * open through ControlFile for one call only. A missing file is created, and its absent record
 * reads as zeros.
 */
#include "common/control_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>

#include "common/run_time_error.h"

namespace kesp {
namespace {

// Records count from 1, so record 1 starts at byte 0; the cast comes first so that the product is
// computed in off_t.
constexpr off_t RecordOffset(int record) { return static_cast<off_t>(record - 1) * kRecordLength; }

// An open control file that is closed however the routine is left.
class ControlFile {
 public:
  explicit ControlFile(int flags) {
    // O_NONBLOCK so that a FIFO of that name cannot hang the open.
    fd_ = ::open(kControlFileName, flags | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      // A directory of that name is no control file.
      throw RunTimeError(errno == EISDIR ? error_number::kDeviceIoError : FileErrorNumber(errno),
                         "cannot open TOLBCNTL.FIL");
    }
    struct stat info {};
    // A throw from here leaves the destructor unrun, so the descriptor has to be closed by hand
    // first.
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd_);
      throw RunTimeError(error_number::kDeviceIoError, "TOLBCNTL.FIL is not a regular file");
    }
  }
  ~ControlFile() { ::close(fd_); }
  ControlFile(const ControlFile&) = delete;
  ControlFile& operator=(const ControlFile&) = delete;

  // The record's bytes; what lies beyond the end of the file reads as NUL.
  std::string Read(int record) const {
    std::string bytes(kRecordLength, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::pread(fd_, bytes.data() + got, bytes.size() - got, RecordOffset(record) + got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw RunTimeError(FileErrorNumber(errno), "cannot read TOLBCNTL.FIL");
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    return bytes;
  }

  void WriteAt(off_t offset, std::string_view bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw RunTimeError(FileErrorNumber(errno), "cannot write TOLBCNTL.FIL");
      done += static_cast<std::size_t>(n);
    }
  }

  off_t Size() const {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) throw RunTimeError(FileErrorNumber(errno), "cannot read TOLBCNTL.FIL");
    return info.st_size;
  }

 private:
  int fd_ = -1;
};

// The record's nine fields: (position, width), 1-based.
struct FieldPosition {
  int position, width;
};
// Six two-character fields fill columns 1 to 12, and three three-character ones columns 13 to 21.
constexpr FieldPosition kFields[9] = {{1, 2}, {3, 2}, {5, 2}, {7, 2}, {9, 2}, {11, 2}, {13, 3}, {16, 3}, {19, 3}};

// For the last field the record must hold at least 18 bytes, since substr throws when asked to
// start beyond the end.
double Field(std::string_view record, int index) {
  const FieldPosition f = kFields[index];
  return DecimalValue(record.substr(f.position - 1, f.width));
}

}  // namespace

// The 21 digits parse back as the nine fields: for colour 15, 1, 4, 12, 14, 3, 71, 112 and 31.
// Thirteen blanks put the letter in column 35, and CR LF makes 37 bytes.
ControlRecord MakeControlRecord(MonitorType type) {
  const bool colour = type == MonitorType::Colour;
  ControlRecord record = colour ? "150104121403071112031" : "150104121403007112007";
  record += std::string(13, ' ');
  record += colour ? 'C' : 'M';
  record += "\r\n";
  return record;
}

// Reads as far as the text makes a number and ignores the rest: " 7" gives 7, "-1.5" gives -(1 + 5
// * 0.1), and blanks or NULs give 0 rather than an error.
double DecimalValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) value = value * 10 + (text[i++] - '0');
  if (i < text.size() && text[i] == '.') {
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

void ReadControlRecord(Console& console, ConsoleColours& chained, ColourScheme& scheme,
                       CurrentFileName& fileName) {
  // Set before the open, so the caller has the name even when opening throws.
  fileName = {":TOLBCNTL", ".FIL"};
  // Opened for reading alone when it exists, so that a read-only file still serves.
  const bool exists = ::access(kControlFileName, F_OK) == 0;
  const ControlFile file(exists ? O_RDONLY : O_RDWR);
  const ControlFields fields = ParseControlRecord(file.Read(kColourRecord));
  chained = fields.colours;
  // A monochrome console overrides the stored colours but not the scheme, and this has to come
  // before SetConsoleColours applies them.
  if (console.Monochrome()) chained = {7, 0, 0};
  scheme = fields.scheme;
  SetConsoleColours(console, chained);
}

void WriteControlRecord(MonitorType type) {
  const ControlFile file(O_RDWR);
  // Writing past the end would leave NULs in the gap, so blanks go in first. Nothing is truncated,
  // so records after the colour record survive.
  const off_t size = file.Size();
  // The records before the colour record that the file does not hold yet become blanks.
  if (size < RecordOffset(kColourRecord))
    file.WriteAt(size, std::string(static_cast<std::size_t>(RecordOffset(kColourRecord) - size), ' '));
  file.WriteAt(RecordOffset(kColourRecord), MakeControlRecord(type));
}

}  // namespace kesp

// The control file reader on arbitrary file contents: the input is written as
// TOLBCNTL.FIL in a directory of the target's own and read from there through
// ReadControlRecord on a colour and on a monochrome console. The colours and
// the scheme come from record 9 (NUL where the file ends first), the
// monochrome console's colours are overridden, and the file is left as it was.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "base/control_file.h"
#include "base/local_file.h"
#include "base/posix_files/posix_files.h"
#include "screen/headless_backend.h"
#include "tests/fuzz/control_record_oracle.h"
#include "tests/fuzz/fuzz_check.h"

namespace kesp::fuzz {
namespace {

std::filesystem::path workDirectory;

void RemoveWorkDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(workDirectory, ignored);
}

// A directory of the target's own, made on the first input. The working
// directory stays as it is: libFuzzer reads its corpus and writes what it
// finds by the paths it was given, relative ones among them.
const std::filesystem::path& WorkDirectory() {
  if (workDirectory.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kesp-fuzz-XXXXXX").string();
    Check(::mkdtemp(pattern.data()) != nullptr, "a directory of the target's own");
    workDirectory = pattern;
    std::atexit(RemoveWorkDirectory);
  }
  return workDirectory;
}

std::string ControlFilePath() { return (WorkDirectory() / kControlFileName).string(); }

// The files of the work directory, as the package's are those of its working directory.
class WorkDirectoryFiles final : public LocalFiles {
 public:
  std::unique_ptr<LocalFile> Open(std::string_view name, FileAccess access) override {
    return files_.Open((WorkDirectory() / name).string(), access);
  }

 private:
  PosixFiles files_;
};

void WriteWholeFile(const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(ControlFilePath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  Check(fd >= 0, "the control file can be written");
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    Check(n > 0, "the control file can be written");
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

std::string ReadWholeFile() {
  std::string bytes;
  const int fd = ::open(ControlFilePath().c_str(), O_RDONLY | O_CLOEXEC);
  Check(fd >= 0, "the control file is still there");
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return bytes;
}

// Record 9 as the reader sees it.
std::string ColourRecord(std::string_view file) {
  const std::size_t offset = static_cast<std::size_t>(kColourRecord - 1) * kRecordLength;
  std::string record(file.substr(std::min(offset, file.size()), kRecordLength));
  record.resize(kRecordLength, '\0');
  return record;
}

void ReadAndCheck(std::string_view record, bool monochrome) {
  HeadlessBackend backend(monochrome);
  Console console(backend);
  WorkDirectoryFiles files;
  ControlFields fields = ReadControlRecord(console, files);
  const ConsoleColours chained = fields.colours;
  if (monochrome) {
    Check(chained.Foreground == 7 && chained.Background == 0 && chained.Border == 0,
          "a monochrome console reads 7, 0, 0");
    fields.colours = ParseControlRecord(record).colours;  // there only the scheme comes from the file
  }
  CheckControlFields(record, fields);
  Check(console.Foreground() == chained.Foreground && console.Background() == chained.Background &&
            console.Border() == chained.Border,
        "the console takes the colours read");
}

}  // namespace
}  // namespace kesp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kesp::fuzz;
  WriteWholeFile(data, size);
  const std::string file(reinterpret_cast<const char*>(data), size);
  const std::string record = ColourRecord(file);
  ReadAndCheck(record, false);
  ReadAndCheck(record, true);
  Check(ReadWholeFile() == file, "reading leaves the file as it was");
  return 0;
}

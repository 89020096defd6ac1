#include "base/file_printer/printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "base/posix_files/regular_file.h"
#include "base/printer_failure.h"
#include "screen/escaped_text.h"

namespace kesp {
namespace {

constexpr int kAppend = O_WRONLY | O_APPEND | O_CREAT;
constexpr std::chrono::milliseconds kReaderCheckInterval{10};

// That the printer cannot be opened, and why.
DestinationFault CannotOpen(const std::string& why) { return DestinationFault(error_number::kDeviceFault, why); }

// A FIFO opens for writing only while it has a reader (without one the open
// fails with ENXIO, which a device without its hardware gives as well).
bool IsFifo(const std::string& path) {
  struct stat found {};
  return ::stat(path.c_str(), &found) == 0 && S_ISFIFO(found.st_mode);
}

// The named path opened, asked again until a FIFO has a reader.
int OpenNamed(const std::string& path, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const int fd = ::open(path.c_str(), kAppend | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd >= 0) return fd;
    if (errno == EINTR) continue;
    if (errno != ENXIO || !IsFifo(path)) throw CannotOpen(std::strerror(errno));
    if (std::chrono::steady_clock::now() >= deadline) {
      throw DestinationFault(error_number::kDeviceTimeout,
                             "a FIFO with no reader for " + Milliseconds(timeout));
    }
    std::this_thread::sleep_for(kReaderCheckInterval);
  }
}

}  // namespace

OpenedPrinterFile OpenPrinterFile(const std::string& path, PrinterPath kind, std::chrono::milliseconds timeout) {
  if (kind != PrinterPath::Named) {
    const RegularFile file = OpenRegularFile(path.c_str(), kind == PrinterPath::Fresh ? kAppend | O_TRUNC : kAppend);
    if (file.fd < 0) throw CannotOpen(FailureText(file));
    return {file.fd, OpenedPrinterFile::Kind::File};
  }
  const int fd = OpenNamed(path, timeout);
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    const int error = errno;
    ::close(fd);
    throw CannotOpen(std::strerror(error));
  }
  if (S_ISREG(opened.st_mode)) return {fd, OpenedPrinterFile::Kind::File};
  if (S_ISFIFO(opened.st_mode)) return {fd, OpenedPrinterFile::Kind::Fifo};
  if (S_ISCHR(opened.st_mode)) return {fd, OpenedPrinterFile::Kind::Device};
  // A socket takes no lines, and a block device is a disk.
  ::close(fd);
  throw CannotOpen("not a file, character device or FIFO");
}

std::string PrinterPlace(const std::string& path) {
  if (path.starts_with('/')) return Escaped(path);
  char folder[4096];
  return ::getcwd(folder, sizeof folder) == nullptr ? Escaped(path) : Escaped(path) + " in " + Escaped(folder);
}

PrinterNames FilePrinterNames(const std::string& path) {
  const std::string place = PrinterPlace(path);
  return {"to " + place, "printer " + place};
}

}  // namespace kesp

#include "base/file_printer/printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "base/posix_files/regular_file.h"
#include "base/run_time_error.h"

namespace kesp {
namespace {

constexpr int kAppend = O_WRONLY | O_APPEND | O_CREAT;
constexpr std::chrono::milliseconds kReaderCheckInterval{10};

RunTimeError CannotOpen(const std::string& path, const std::string& why) {
  return RunTimeError(error_number::kDeviceFault, "cannot open printer " + path + ": " + why);
}

// A FIFO opens for writing only while it has a reader: asked again until one comes.
int OpenFifo(const std::string& path, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) return fd;
    if (errno != ENXIO && errno != EINTR) throw CannotOpen(path, std::strerror(errno));
    if (std::chrono::steady_clock::now() >= deadline) {
      throw RunTimeError(error_number::kDeviceTimeout, "printer FIFO " + path + " has no reader");
    }
    std::this_thread::sleep_for(kReaderCheckInterval);
  }
}

}  // namespace

OpenedPrinterFile OpenPrinterFile(const std::string& path, PrinterPath kind, std::chrono::milliseconds timeout) {
  if (kind == PrinterPath::Default) {
    const RegularFile file = OpenRegularFile(path.c_str(), kAppend);
    if (file.fd < 0) throw CannotOpen(path, FailureText(file));
    return {file.fd, false};
  }
  struct stat found {};
  const bool exists = ::stat(path.c_str(), &found) == 0;
  if (exists && S_ISFIFO(found.st_mode)) return {OpenFifo(path, timeout), false};
  // A directory or socket takes no lines, and a block device is a disk.
  if (exists && !S_ISREG(found.st_mode) && !S_ISCHR(found.st_mode)) {
    throw CannotOpen(path, "not a file, character device or FIFO");
  }
  const int fd = ::open(path.c_str(), kAppend | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) throw CannotOpen(path, std::strerror(errno));
  return {fd, exists && S_ISCHR(found.st_mode)};
}

}  // namespace kesp

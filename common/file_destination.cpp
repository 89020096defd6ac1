#include "common/file_destination.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "common/run_time_error.h"

namespace kesp {

int FileDestination::Open() {
  // A directory, FIFO or socket would hang or swallow the output: only a
  // regular file (made if missing) or a character device will do.
  struct stat status {};
  const bool exists = ::stat(path_.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode) && !S_ISCHR(status.st_mode)) {
    throw RunTimeError(error_number::kDeviceIoError, "printer destination " + path_ + " is not a file or device");
  }
  isDevice_ = exists && S_ISCHR(status.st_mode);
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  // Whatever keeps it from opening (permission, a missing folder, a port with
  // no printer) is for the user to put right and retry.
  if (fd < 0) {
    throw RunTimeError(error_number::kDeviceFault, "cannot open printer " + path_ + ": " + std::strerror(errno));
  }
  return fd;
}

int FileDestination::WriteFailureNumber(int errnoValue) const {
  // A printer port reports paper out as "no space".
  if (isDevice_ && errnoValue == ENOSPC) return error_number::kOutOfPaper;
  return error_number::kDeviceFault;
}

std::unique_ptr<Printer> FilePrinter(std::string path, std::chrono::milliseconds timeout) {
  return std::make_unique<DescriptorPrinter>(std::make_unique<FileDestination>(std::move(path)), timeout);
}

}  // namespace kesp

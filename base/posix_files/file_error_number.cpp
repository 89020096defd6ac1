#include "base/posix_files/file_error_number.h"

#include <cerrno>

#include "base/run_time_error.h"

namespace kesp {

int FileErrorNumber(int errnoValue) {
  switch (errnoValue) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EAGAIN:  // a lock held by another process
      return error_number::kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return error_number::kDiskFull;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ENOENT:  // the directory itself has gone
      return error_number::kDiskNotReady;
    case EMEDIUMTYPE:
      return error_number::kDiskMediaError;
    default:
      return error_number::kDeviceIoError;
  }
}

}  // namespace kesp

#include "base/posix_files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kesp {

RegularFile OpenRegularFile(const char* name, int flags) {
  // Opened first and checked on the descriptor, so that nothing swapped in
  // between a look and the open is used: the open refuses a link, never
  // waits on a FIFO (non-blocking) and never makes a terminal the
  // controlling one; fstat refuses whatever else is not a regular file.
  const int fd = ::open(name, flags | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return {-1, errno == ELOOP ? 0 : errno};
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return {};
  }
  return {fd, 0};
}

std::string FailureText(const RegularFile& file) {
  return file.error == 0 ? "not a regular file" : std::strerror(file.error);
}

}  // namespace kesp

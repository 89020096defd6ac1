/*
 * Gives access to one file at byte offsets through a descriptor that lives as long as the object.
 * The offset travels with each pread and pwrite, so there is no shared position for one call to
 * disturb for the next.
 */
#include "common/local_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/posix/file_error_number.h"
#include "common/posix/regular_file.h"
#include "common/run_time_error.h"

namespace kesp {

LocalFile::LocalFile(std::string name, Access access) : name_(std::move(name)) {
  struct stat found {};
  // lstat looks at the name itself, so even a link to nothing counts as existing.
  const bool exists = ::lstat(name_.c_str(), &found) == 0;
  const RegularFile file = OpenRegularFile(name_.c_str(), access == Access::Read && exists ? O_RDONLY : O_RDWR | O_CREAT);
  if (file.fd < 0) {
    // A negative descriptor with error 0 carries no system error to translate, so it becomes a
    // device I/O error.
    throw RunTimeError(file.error == 0 ? error_number::kDeviceIoError : FileErrorNumber(file.error),
                       "cannot open " + name_ + ": " + FailureText(file));
  }
  handle_ = file.fd;
}

LocalFile::~LocalFile() { ::close(handle_); }

std::string LocalFile::Read(std::uint64_t offset, std::size_t length) const {
  std::string bytes(length, '\0');
  std::size_t got = 0;
  // A short read is continued from where it stopped, and an interrupted one is repeated.
  while (got < length) {
    const ssize_t n = ::pread(handle_, bytes.data() + got, length - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw RunTimeError(FileErrorNumber(errno), "cannot read " + name_);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return bytes;
}

void LocalFile::Write(std::uint64_t offset, std::string_view bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(handle_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw RunTimeError(FileErrorNumber(errno), "cannot write " + name_);
    done += static_cast<std::size_t>(n);
  }
}

std::uint64_t LocalFile::Size() const {
  struct stat info {};
  if (::fstat(handle_, &info) != 0) throw RunTimeError(FileErrorNumber(errno), "cannot read " + name_);
  return static_cast<std::uint64_t>(info.st_size);
}

}  // namespace kesp

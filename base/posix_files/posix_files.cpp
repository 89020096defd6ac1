/*
 * Serves byte ranges of regular files through a descriptor held open for the object's life.
 * PosixFiles::Open obtains the descriptor and hands it to a PosixFile, which closes it on
 * destruction. Reads and writes carry their own offsets and share no file position, so they can
 * come in any order.
 */
#include "base/posix_files/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/posix_files/file_error_number.h"
#include "base/posix_files/regular_file.h"
#include "base/run_time_error.h"

namespace kesp {
namespace {

class PosixFile final : public LocalFile {
 public:
  PosixFile(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  ~PosixFile() override { ::close(handle_); }
  PosixFile(const PosixFile&) = delete;
  // A copy would close the same descriptor a second time.
  PosixFile& operator=(const PosixFile&) = delete;

  std::string Read(std::uint64_t offset, std::size_t length) const override;
  void Write(std::uint64_t offset, std::string_view bytes) const override;
  std::uint64_t Size() const override;

 private:
  std::string name_;
  int handle_;
};

// The result has the full length whatever the file holds; bytes past its end stay zero. Reading
// 100 bytes at offset 450 of a 500-byte file gives 50 from the file and 50 zeros.
std::string PosixFile::Read(std::uint64_t offset, std::size_t length) const {
  std::string bytes(length, '\0');
  std::size_t got = 0;
  while (got < length) {
    const ssize_t n = ::pread(handle_, bytes.data() + got, length - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw RunTimeError(FileErrorNumber(errno), "cannot read " + name_);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return bytes;
}

void PosixFile::Write(std::uint64_t offset, std::string_view bytes) const {
  std::size_t done = 0;
  // pwrite may take only part of the bytes, so the loop goes on from where it stopped.
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(handle_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw RunTimeError(FileErrorNumber(errno), "cannot write " + name_);
    done += static_cast<std::size_t>(n);
  }
}

std::uint64_t PosixFile::Size() const {
  struct stat info {};
  if (::fstat(handle_, &info) != 0) throw RunTimeError(FileErrorNumber(errno), "cannot read " + name_);
  return static_cast<std::uint64_t>(info.st_size);
}

}  // namespace

std::unique_ptr<LocalFile> PosixFiles::Open(std::string_view name, FileAccess access) {
  const std::string path(name);
  // Read-only where it exists, so that a read-only file still serves; made
  // where it does not.
  RegularFile file = access == FileAccess::Read ? OpenRegularFile(path.c_str(), O_RDONLY) : RegularFile{-1, ENOENT};
  // Access other than Read starts with ENOENT and so comes straight here. A read-only open that
  // failed otherwise, say with EACCES, creates nothing.
  if (file.fd < 0 && file.error == ENOENT) file = OpenRegularFile(path.c_str(), O_RDWR | O_CREAT);
  if (file.fd < 0) {
    throw RunTimeError(file.error == 0 ? error_number::kDeviceIoError : FileErrorNumber(file.error),
                       "cannot open " + path + ": " + FailureText(file));
  }
  return std::make_unique<PosixFile>(path, file.fd);
}

}  // namespace kesp

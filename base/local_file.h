#pragma once
// The files of the current directory, named without a path, read and written
// at byte offsets. Only a regular file of that name is used: a symbolic link,
// directory, FIFO or device of that name is a device I/O error (57), never
// followed, never created through and never waited on. Other failures carry
// the error number of the system's error. The platform supplies them (the
// back end in base/posix_files/ for POSIX files).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kesp {

// An open file; closed when it goes.
class LocalFile {
 public:
  virtual ~LocalFile() = default;
  // `length` bytes from `offset`; what lies beyond the end of the file reads as NUL.
  virtual std::string Read(std::uint64_t offset, std::size_t length) const = 0;
  virtual void Write(std::uint64_t offset, std::string_view bytes) const = 0;
  virtual std::uint64_t Size() const = 0;
};

enum class FileAccess {
  Read,    // read-only when the file exists, so that a read-only file still serves
  Update,  // read and write
};

class LocalFiles {
 public:
  virtual ~LocalFiles() = default;
  // Opens `name`, creating an empty file when there is none.
  virtual std::unique_ptr<LocalFile> Open(std::string_view name, FileAccess access) = 0;
};

}  // namespace kesp

#pragma once
// A file of the current directory, named without a path, read and written at
// byte offsets. Only a regular file of that name is used: a symbolic link,
// directory, FIFO or device of that name is a device I/O error (57), never
// followed, never created through and never waited on. Other failures carry
// the error number of the system's error. The platform supplies the
// implementation (common/posix/ for POSIX files).
#include <cstdint>
#include <string>
#include <string_view>

namespace kesp {

class LocalFile {
 public:
  enum class Access {
    Read,    // read-only when the file exists, so that a read-only file still serves
    Update,  // read and write
  };
  // Opens `name`, creating an empty file when there is none.
  LocalFile(std::string name, Access access);
  ~LocalFile();
  LocalFile(const LocalFile&) = delete;
  LocalFile& operator=(const LocalFile&) = delete;

  // `length` bytes from `offset`; what lies beyond the end of the file reads as NUL.
  std::string Read(std::uint64_t offset, std::size_t length) const;
  void Write(std::uint64_t offset, std::string_view bytes) const;
  std::uint64_t Size() const;

 private:
  std::string name_;
  int handle_ = -1;
};

}  // namespace kesp

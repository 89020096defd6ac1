#include "base/pdf_printer/file_replacement.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/printer_failure.h"

namespace kesp::pdf {
namespace {

constexpr int kMostLinks = 40;  // as many as the system itself follows

[[noreturn]] void Fail(const std::string& what, const std::string& path, int errnoValue) {
  throw DestinationFault(error_number::kDeviceFault, what + " " + path + ": " + std::strerror(errnoValue));
}

// The file that `path` finally names, through any chain of symbolic links.
std::string LinkTarget(std::string path) {
  for (int links = 0;; ++links) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    if (links == kMostLinks) Fail("cannot follow", path, ELOOP);
    std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) Fail("cannot follow", path, errno);
    target.resize(static_cast<std::size_t>(length));
    path = (std::filesystem::path(path).parent_path() / target).string();
  }
}

// The permissions of the file to be replaced, or those the umask leaves a new one.
mode_t NewFileMode(const std::string& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The name pattern of the new file for mkostemp: hidden, beside `target`.
std::string ReplacementPattern(const std::filesystem::path& target) {
  std::string name = ".";  // appended to: "." + name makes GCC warn of an overlap that cannot happen
  name += target.filename().string();
  name += ".XXXXXX";
  return (target.parent_path() / name).string();
}

// The new file, written beside the one it replaces; removed unless it took its place.
class ReplacementFile {
 public:
  explicit ReplacementFile(const std::filesystem::path& target)
      : path_(ReplacementPattern(target)),
        fd_(::mkostemp(path_.data(), O_CLOEXEC)) {
    if (fd_ < 0) Fail("cannot make a file beside", target.string(), errno);
  }
  ~ReplacementFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!inPlace_) ::unlink(path_.c_str());
  }
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  void Write(const std::string& bytes, mode_t mode) {
    if (::fchmod(fd_, mode) != 0) Fail("cannot set the permissions of", path_, errno);
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) Fail("cannot write", path_, errno);
      done += static_cast<std::size_t>(written);
    }
    // On the disk before it takes the old one's place, so that a crash
    // leaves the old document or the new one, never an empty file.
    if (::fsync(fd_) != 0) Fail("cannot write", path_, errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail("cannot write", path_, errno);  // a file system that reports late
  }

  void RenameOver(const std::string& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) Fail("cannot replace", target, errno);
    inPlace_ = true;
  }

 private:
  std::string path_;
  int fd_;
  bool inPlace_ = false;
};

}  // namespace

void ReplaceFile(const std::string& path, const std::string& bytes) {
  const std::string target = LinkTarget(path);
  struct stat status {};
  const bool exists = ::stat(target.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    throw DestinationFault(error_number::kDeviceFault, target + " is not a file");
  }
  // A file the user may not write is not theirs to replace, though its folder would let it be.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) Fail("may not write", target, errno);
  ReplacementFile replacement{std::filesystem::path(target)};
  replacement.Write(bytes, NewFileMode(target));
  replacement.RenameOver(target);
}

}  // namespace kesp::pdf

#pragma once
// What the spooler tests' servers share: a folder of their own and free
// ports on the loopback interface.
#include <filesystem>

namespace kesp::test {

// A fresh folder under /tmp that every user may traverse (0755), as the
// scheduler's backends and filters run as the user lp when the tests run as
// root; removed with all it holds at the end. /tmp rather than TMPDIR, which
// may lie in a folder that lp cannot enter.
class OpenFolder {
 public:
  OpenFolder();
  ~OpenFolder();
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A port of 127.0.0.1 that nothing listens on now.
int FreeLoopbackPort();

// Whether something accepts connections on 127.0.0.1 at `port`.
bool Answers(int port);

}  // namespace kesp::test

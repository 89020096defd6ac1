#include "base/command_printer/descendants.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <string_view>

#include "base/decimal_text.h"

namespace kesp {
namespace {

std::atomic<bool> adopted{false};

// The most processes one look at the tree sees; the rest are found in the
// next, once those have gone.
constexpr std::size_t kMostProcesses = 256;
// Where the kernel gives no descriptor to wait on a process's end, how often
// the children are looked at again.
constexpr long kLookAgainMilliseconds = 10;

struct Processes {
  pid_t pids[kMostProcesses];
  std::size_t count = 0;

  bool Holds(pid_t pid) const { return std::find(pids, pids + count, pid) != pids + count; }
  void Add(pid_t pid) {
    if (count < kMostProcesses && !Holds(pid)) pids[count++] = pid;
  }
};

// A /proc path built in place.
class ProcPath {
 public:
  ProcPath& Text(std::string_view text) {
    for (const char c : text.substr(0, sizeof path_ - 1 - used_)) path_[used_++] = c;
    path_[used_] = '\0';
    return *this;
  }
  ProcPath& Number(pid_t pid) { return Text(DecimalText(static_cast<std::size_t>(pid)).View()); }
  const char* Path() const { return path_; }

 private:
  char path_[96] = {};
  std::size_t used_ = 0;
};

// Adds the process ids that the file at `path` lists ("12 34 ").
void AddListed(const char* path, Processes& into) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  char buffer[1024];
  long pid = -1;
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t at = 0; at < got; ++at) {
      const char c = buffer[at];
      if (c >= '0' && c <= '9') {
        pid = (pid < 0 ? 0 : pid * 10) + (c - '0');
      } else if (pid >= 0) {
        into.Add(static_cast<pid_t>(pid));
        pid = -1;
      }
    }
  }
  if (pid >= 0) into.Add(static_cast<pid_t>(pid));
  ::close(fd);
}

// Adds the children of process `pid`: those of each of its threads, which is
// where the kernel lists a child (an orphan that it gives a subreaper among them).
void AddChildren(pid_t pid, Processes& into) {
  ProcPath tasks;
  tasks.Text("/proc/").Number(pid).Text("/task");
  const int fd = ::open(tasks.Path(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  alignas(dirent64) char entries[2048];
  for (ssize_t got; (got = ::getdents64(fd, entries, sizeof entries)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
      at += entry->d_reclen;
      if (entry->d_name[0] == '.') continue;
      ProcPath children = tasks;
      AddListed(children.Text("/").Text(entry->d_name).Text("/children").Path(), into);
    }
  }
  ::close(fd);
}

// This process's children first, then theirs, and so on down.
struct Descendants {
  Processes all;
  std::size_t children = 0;  // the first of `all`, the ones this process reaps
};

Descendants Living() {
  Descendants found;
  AddChildren(::getpid(), found.all);
  found.children = found.all.count;
  for (std::size_t next = 0; next < found.all.count; ++next) AddChildren(found.all.pids[next], found.all);
  return found;
}

long Milliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

// Waits up to `milliseconds` for one of this process's children to end
// (a grandchild's end makes its own children this process's).
void AwaitAChildsEnd(const Descendants& found, long milliseconds) {
  pollfd ends[kMostProcesses];
  nfds_t watched = 0;
  for (std::size_t child = 0; child < found.children; ++child) {
    const long fd = ::syscall(SYS_pidfd_open, found.all.pids[child], 0);
    if (fd >= 0) ends[watched++] = {static_cast<int>(fd), POLLIN, 0};
  }
  const bool allWatched = watched == found.children;
  ::poll(ends, watched, static_cast<int>(allWatched ? milliseconds : std::min(milliseconds, kLookAgainMilliseconds)));
  for (nfds_t end = 0; end < watched; ++end) ::close(ends[end].fd);
}

void ReapEnded(const Descendants& found) {
  for (std::size_t child = 0; child < found.children; ++child) {
    while (::waitpid(found.all.pids[child], nullptr, WNOHANG) < 0 && errno == EINTR) {
    }
  }
}

}  // namespace

void AdoptEveryDescendant() {
  ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
  adopted.store(true);
}

void EndEveryDescendant() noexcept {
  if (!adopted.load()) return;
  const int savedErrno = errno;
  const long grace = kDescendantGrace.count();
  const long start = Milliseconds();
  Processes terminated;
  for (;;) {
    const Descendants found = Living();
    const long elapsed = Milliseconds() - start;
    if (found.all.count == 0 || elapsed >= 2 * grace) break;
    const bool late = elapsed >= grace;
    for (std::size_t next = 0; next < found.all.count; ++next) {
      const pid_t pid = found.all.pids[next];
      if (late) {
        ::kill(pid, SIGKILL);
      } else if (!terminated.Holds(pid)) {
        ::kill(pid, SIGTERM);
        ::kill(pid, SIGCONT);
        terminated.Add(pid);
      }
    }
    AwaitAChildsEnd(found, (late ? 2 * grace : grace) - elapsed);
    ReapEnded(found);
  }
  errno = savedErrno;
}

}  // namespace kesp

#pragma once
// What a printer has to say once the run is over: each distinct failure (a
// file's path and the system's message, a command's status and the last of
// its standard error, ...), and what a command wrote on its standard error
// as it printed, with how many times, in the order first said. The last few
// are kept ready to be written by a signal handler, without allocating or
// locking, as the owed lines are.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kesp {

class PrinterNotices {
 public:
  // What a signal handler can say: the notices said most recently.
  static constexpr std::size_t kAtASignal = 8;
  // The most of one notice that a signal handler says (a notice is cut there).
  static constexpr std::size_t kMostBytesAtASignal = 6 * 1024;

  PrinterNotices();
  PrinterNotices(const PrinterNotices&) = delete;
  PrinterNotices& operator=(const PrinterNotices&) = delete;

  // `printer` ("printer command lp") said `reason` ("ended with status 1")
  // once more; `standardError` is what a command wrote there, or empty.
  void Add(std::string_view printer, std::string_view reason, std::string_view standardError);

  // A line for each distinct notice, in the order first said, its count
  // when it was said more than once, and a command's standard error after
  // it, each of its lines indented, every control character escaped:
  // "printer command lp: ended with status 1 (3 times); its standard error
  // ended:\n  lp: ...".
  std::vector<std::string> Lines() const;

  // The lines of the kAtASignal notices said last, in the order first said;
  // readable at any moment, by a signal handler too.
  struct Snapshot {
    const std::string_view* lines;
    std::size_t count;
  };
  Snapshot Now() const noexcept;

 private:
  struct Notice {
    std::string head;  // the printer and why, escaped
    std::string tail;  // the standard error's lines, escaped and indented, or empty
    std::size_t times = 1;
    std::size_t lastSaid = 0;  // when it was said last, counted in notices
  };
  static std::string LineOf(const Notice& notice);
  void Publish();

  std::vector<Notice> notices_;
  std::size_t said_ = 0;
  // Two copies of what a handler may say: the one it may be reading is never
  // the one being written. Their bytes are allocated before they are needed.
  struct Copy {
    std::unique_ptr<char[]> bytes;
    std::string_view lines[kAtASignal];
    std::size_t count = 0;
  };
  Copy copies_[2];
  std::atomic<int> current_{0};
};

}  // namespace kesp
